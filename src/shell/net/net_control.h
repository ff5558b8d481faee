#pragma once

#include "foundation/singleton/singleton_component.h"
#include "shell/net/net_app_layer.h"

namespace Net {

/// The one connection to the game server. The scripts hear of it through four events:
///
///   NOTICE_NET_CONNECT_RESULT      an attempt has an outcome; one that times out or has an unknown host has none
///   SOCKET_CONNECT_SUCCESS_TO_LUA  the server's seed has come, so payloads can be sent
///   C2L_PROTO_TO_LUA               a payload has come
///   NOTICE_NET_DISCONNECT_TO_LUA   the connection was lost, as opposed to closed
class NetControl : public GameBase::SingletonExt::SingletonComponent<NetControl> {
 public:
  enum class ConnectState { Disconnect, Connecting, Listening };

  /// Takes over a connection or an attempt that there is, on the socket that it has: a connection goes on unread, as
  /// the attempt on it fails, until the time-out closes it without an event; an attempt still under way has its
  /// outcome reported as this one's.
  void ConnectServer(const std::string& host, int port);
  /// Sends one frame. While an attempt has no connection yet, this ends it as a lost one.
  void Send(const std::shared_ptr<engine::Bytes>& bytes);
  void DisconnectServer();
  void ReturnLogin() { DisconnectServer(); }

  void ConnectCallback(ConnectResultEnum result);
  /// Forgets a loss that is yet to be reported, and that the seed has been.
  void Reset() { _canSendDisconnectEvent = _isSendConnectSuccessEvent = false; }

  ConnectState curConnectState = ConnectState::Disconnect;
  /// Seconds of real time that an attempt may take.
  int SOCKET_CONNECT_TIME_OUT = 6;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  NetAppLayer& app() { return engine::Require(_netAppLayer); }
  void Listen();
  void LoseConnection();

  std::optional<NetAppLayer> _netAppLayer;
  float _startConnectTime = 0;
  bool _canSendDisconnectEvent = false;
  bool _isSendConnectSuccessEvent = false;
};

}  // namespace Net
