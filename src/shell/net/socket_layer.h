#pragma once

#include <deque>
#include <optional>

#include "engine/core/callback.h"
#include "engine/net/tcp_socket.h"

namespace Net {

using ConnectSocketDelegate = engine::Callback<void(bool connected)>;

/// The TCP socket of the game-server connection. Only a send ever waits, and for half a second at most. Whatever is
/// pending for an attempt is dropped when that attempt is closed.
class SocketLayer {
 public:
  /// Starts to connect. Without a socket, it makes one for the host's addresses in turn; a socket that there is
  /// connects again as it is, which fails while it is connected or connecting. An attempt that cannot begin, as with
  /// an unknown host or on such a socket, has no outcome.
  void Connect(const std::string& host, int port);
  /// Called from Update with an attempt's outcome.
  void SetConnectSocketCallback(ConnectSocketDelegate callback) { connectSocketDelegate = std::move(callback); }
  /// The step of each frame: it moves a connect on, closes after a failed send, and looks for the peer every 2 seconds.
  void Update();
  void Close();

  /// A failure is logged, and the next Update closes the socket.
  void SendBytes(std::string_view buffer);
  /// Leaves what does not go at once to later frames. Does nothing unless connected.
  void SendBytesAsync(std::string_view buffer) { SendBytesAsync(buffer, 0, buffer.size()); }
  void SendBytesAsync(std::string_view buffer, std::size_t offset, std::size_t size);
  /// Takes what has arrived, and gives that count. Throws a SocketError.
  std::size_t Receive(std::span<char> buffer) { return Connected() ? client->Receive(buffer) : 0; }

  /// What was true when the socket was last used.
  bool Connected() const { return client && client->connected(); }
  /// Whether the peer is still there, or has left bytes to read.
  bool CheckIsConnected() const;
  /// Whether a send of no bytes succeeds.
  bool IsSocketConnected();

 private:
  void AdvanceConnect();
  void ConnectToNextAddress();
  void ConnectAgain(const engine::IpAddress& address);
  void ConnectCallback(bool connected);
  void SendAsync();
  void SendCallback(const engine::SocketError& error);
  void WatchPeer();

  std::optional<engine::NameLookup> lookup;
  std::deque<engine::IpAddress> untried;
  std::optional<engine::TcpSocket> client;
  bool connecting = false;
  std::string serverHost;
  int serverPort = 0;
  ConnectSocketDelegate connectSocketDelegate;
  std::string unsent;
  bool sendException = false;
  float _checkIsConnectTime = 0;
};

}  // namespace Net
