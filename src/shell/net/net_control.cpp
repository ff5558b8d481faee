/*
 * Drives one connection through three states, with the frame update as its clock. ConnectServer
 * starts an attempt, ConnectCallback turns its outcome into Listening or Disconnect, and while
 * listening a frame first drains the arrived payloads and then looks for a loss or the seed. A
 * loss is only noted when it is found; a later update raises the event for it.
 */
#include "shell/net/net_control.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "shell/events/host_dispatcher.h"

namespace Net {

using GameEvent::HostDispatcher::DispatchToLua;

void NetControl::OnCreate() {
  SingletonComponent::OnCreate();
  _netAppLayer.emplace(node());
}

void NetControl::ConnectServer(const std::string& host, int port) {
  Reset();
  app().SetConnectBack({this, &NetControl::ConnectCallback});
  curConnectState = ConnectState::Connecting;
  _startConnectTime = engine::Time().realTime();
  app().ConnectServer(host, port);
}

void NetControl::ConnectCallback(ConnectResultEnum result) {
  const std::string name = engine::ToText(result);
  engine::LogInfo("connect result = " + name);
  // Cleared before the event goes out: a handler that calls ConnectServer installs a new callback,
  // which clearing afterwards would wipe.
  app().SetConnectBack(nullptr);
  curConnectState = result == ConnectResultEnum::Succ ? ConnectState::Listening : ConnectState::Disconnect;
  if (result == ConnectResultEnum::FailConnectSocket) app().Close(false);
  DispatchToLua(HostEvent::NOTICE_NET_CONNECT_RESULT, name);
}

void NetControl::Send(const std::shared_ptr<engine::Bytes>& bytes) {
  if (!app().Send(bytes) && curConnectState != ConnectState::Disconnect) LoseConnection();
}

void NetControl::DisconnectServer() {
  // The exchange makes a repeated call harmless, since the second one finds Disconnect and closes
  // nothing.
  if (std::exchange(curConnectState, ConnectState::Disconnect) != ConnectState::Disconnect) app().Close(false);
}

void NetControl::LoseConnection() {
  DisconnectServer();
  _canSendDisconnectEvent = true;
}

// Each flag changes before its event is raised, because the handler may begin the next attempt.
void NetControl::OnUpdate() {
  switch (curConnectState) {
    case ConnectState::Disconnect:
      if (std::exchange(_canSendDisconnectEvent, false)) DispatchToLua(HostEvent::NOTICE_NET_DISCONNECT_TO_LUA);
      break;
    case ConnectState::Connecting:
      if (engine::Time().realTime() - _startConnectTime > SOCKET_CONNECT_TIME_OUT) DisconnectServer();
      break;
    case ConnectState::Listening: Listen(); break;
  }
}

void NetControl::Listen() {
  // Read before the connection is checked, so that payloads taken in this pass reach the scripts
  // ahead of a loss.
  app().ProcessToc();
  if (curConnectState != ConnectState::Listening) return;  // A payload's handler has disconnected or reconnected.
  if (!app().IsConnected()) return LoseConnection();
  // The seed is tested first; otherwise the flag would be spent on a frame without one.
  if (app().IsInitSeed() && !std::exchange(_isSendConnectSuccessEvent, true)) {
    DispatchToLua(HostEvent::SOCKET_CONNECT_SUCCESS_TO_LUA);
  }
}

}  // namespace Net
