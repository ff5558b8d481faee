#pragma once

#include <string>
#include <string_view>

namespace testing_support {

/// The server's end of one TCP connection at a time, on loopback. It has no thread: the test drives it.
class TcpServer {
 public:
  explicit TcpServer(const char* host = "127.0.0.1");
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;
  ~TcpServer();

  int port() const { return port_; }

  /// Takes the next connection in place of the present one. Throws when none comes.
  void Accept();
  /// Whether a connection has come that is yet to be taken.
  bool IsCalled() const;
  /// Waits for exactly `count` bytes; gives fewer when the client leaves or is silent for seconds.
  std::string Read(std::size_t count) const;
  void Write(std::string_view bytes) const;
  void Close();
  /// Closes with a reset.
  void Reset();

 private:
  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
