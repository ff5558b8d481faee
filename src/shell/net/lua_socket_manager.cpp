/*
 * Passes payloads both ways without looking into them: Send forwards to NetControl, and
 * ReceiveForLua raises a script event.
 */
#include "shell/net/lua_socket_manager.h"

#include "shell/events/host_dispatcher.h"
#include "shell/net/net_control.h"

namespace Net::LuaSocket {

// The object has no fields, so it keeps nothing between calls.
LuaSocketManager& LuaSocketManager::Instance() { return engine::State<LuaSocketManager>(); }

void LuaSocketManager::Send(const std::shared_ptr<engine::Bytes>& payload) const {
  NetControl::Instance()->Send(payload);
}

void LuaSocketManager::ReceiveForLua(const std::shared_ptr<engine::Bytes>& payload) const {
  // The payload travels as the event's first parameter, and the scripts have run by the time this
  // returns.
  GameEvent::HostDispatcher::DispatchToLua(HostEvent::C2L_PROTO_TO_LUA, payload);
}

}  // namespace Net::LuaSocket
