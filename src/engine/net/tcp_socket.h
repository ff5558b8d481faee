#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/net/name_lookup.h"

namespace engine {

struct SocketError : IoError {
  /// From an `errno` value.
  explicit SocketError(int code);

  int code;
};

/// What a socket is given before it connects. A number of 0 or less leaves the system's own.
struct TcpOptions {
  /// Keep-alive is always on. The system counts these in whole seconds, and takes at least one.
  int keepAliveIdleMilliseconds = 0;
  int keepAliveIntervalMilliseconds = 0;
  /// Given to the system too, though no call here waits on it: Send and Receive keep to their own rules.
  int sendTimeOutMilliseconds = 0;
  int receiveTimeOutMilliseconds = 0;
};

/// One TCP connection, which is closed when this is destroyed. No call waits unless it is given a time to, and none
/// raises SIGPIPE. Failures throw a SocketError.
class TcpSocket {
 public:
  static constexpr int kForever = -1;

  /// Begins to connect, with keep-alive on. Throws a RangeError for a number that is no port.
  TcpSocket(const IpAddress& address, int port, const TcpOptions& options = {});
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket();

  /// Begins to connect once more, as it is: a socket that is connected, or connecting, throws a SocketError and goes on
  /// as before.
  void ConnectAgain(const IpAddress& address, int port);
  /// Whether the connect has succeeded; nothing while it is still under way.
  std::optional<bool> PollConnect(int waitMilliseconds = 0);
  /// What was true when it was last used: a failed send or receive clears it, but the peer's leaving does not.
  bool connected() const { return connected_; }
  /// Whether the peer has left and all that it sent has been read, waiting that long for news at most.
  bool HasEnded(int waitMilliseconds = 0) const;
  /// "127.0.0.1:80", "[::1]:80".
  const std::string& remoteEndPoint() const { return remoteEndPoint_; }

  /// Sends all of `bytes`, or throws when the time is up.
  void Send(std::string_view bytes, int waitMilliseconds);
  /// Sends what there is room for, and gives that count.
  std::size_t SendSome(std::string_view bytes);
  /// Takes what has arrived, and gives that count.
  std::size_t Receive(std::span<char> buffer);

 private:
  std::size_t Available() const;
  bool Poll(short event, int waitMilliseconds) const;
  [[noreturn]] void Fail(int code);
  bool SetOptions(const TcpOptions& options) const;

  int descriptor_ = -1;
  std::string remoteEndPoint_;
  bool refused_ = false;
  bool connected_ = false;
};

}  // namespace engine
