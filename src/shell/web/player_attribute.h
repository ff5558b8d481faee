#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Game::Player {

/// Holds the player's IP address.
class PlayerAttribute : public engine::Object {
 public:
  static PlayerAttribute& Instance();

  const std::string& PlayerIpAddress() const { return _playerIpAddress; }
  /// Does nothing.
  void GetIpAddress() {}
  /// Takes the member "ip" of an object, or of the objects in a list. Throws a CastError when it is no text.
  void ParseJsonData(const engine::Json& node);

 private:
  std::string _playerIpAddress;
};

}  // namespace Game::Player
