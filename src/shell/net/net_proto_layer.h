#pragma once

#include <array>
#include <cstdint>

#include "engine/world/component.h"
#include "shell/net/socket_layer.h"

namespace Net {

/// How a connect ended. The scripts get the member's name.
enum class ConnectResultEnum { Succ, FailCanReconnect, FailCanNotReconnect, FailConnectSocket };
using ConnectDelegate = engine::Callback<void(ConnectResultEnum)>;

/// The wire protocol of docs/protocol.md: the handshake, scrambled frames out, and whole payloads in to the scripts.
class NetProtoLayer : public engine::Component {
 public:
  static constexpr std::size_t BUFFER_SIZE = 65536;
  static constexpr std::size_t DIC_SIZE = 256;

  NetProtoLayer() { _clientSocket.SetConnectSocketCallback({this, &NetProtoLayer::ConnectSocketBack}); }

  /// Starts afresh: nothing of an earlier connection carries over.
  void ConnectServer(const std::string& host, int port);
  void SetConnectBack(ConnectDelegate callback) { _connectSocketBack = std::move(callback); }
  void ConnectBackHandle(ConnectResultEnum result) const { _connectSocketBack(result); }
  void Close(bool resetConnect);

  bool IsConnected() const { return _clientSocket.Connected(); }
  bool IsSocketConnected() { return _clientSocket.IsSocketConnected(); }
  bool IsInitSeed() const { return _seed > 0; }
  void ResetSeed() { _seed = 0; }

  /// Before the seed is known, and for a payload that no header can describe, there is an error line and nothing goes.
  void Send(std::string_view payload);
  /// Reads all that has arrived. A frame that is too long for the buffer closes the socket.
  void RecvAll();

 private:
  void OnUpdate() override { _clientSocket.Update(); }

  void ConnectSocketBack(bool connected);
  engine::Routine ConfirmKeepConnect();
  void InitRandDic(int seed);
  char XSwap(char byte) { return static_cast<char>(byte ^ dic[++_index]); }

  std::string_view held() const { return {_recvBuf.data() + _recvStart, _recvLen}; }
  bool ReadMore();
  void DeliverWholeFrames();
  void TakeSeed(std::string_view payload);

  SocketLayer _clientSocket;
  ConnectDelegate _connectSocketBack;

  /// Frames are taken from the front by moving `_recvStart`, so that the rest is shifted once a read.
  std::array<char, BUFFER_SIZE> _recvBuf;
  std::size_t _recvStart = 0;
  std::size_t _recvLen = 0;

  int _seed = 0;
  std::uint8_t _index = 0;
  std::array<std::uint8_t, DIC_SIZE> dic{};
};

}  // namespace Net
