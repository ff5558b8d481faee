#pragma once

#include "engine/core/bytes.h"

namespace Net::LuaSocket {

/// Carries payloads between the scripts and the game-server connection.
class LuaSocketManager : public engine::Object {
 public:
  static LuaSocketManager& Instance();

  /// Throws a NullReferenceError when there is no NetControl.
  void Send(const std::shared_ptr<engine::Bytes>& payload) const;
  /// Raises C2L_PROTO_TO_LUA.
  void ReceiveForLua(const std::shared_ptr<engine::Bytes>& payload) const;
};

}  // namespace Net::LuaSocket
