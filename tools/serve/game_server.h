#pragma once

#include <cstdint>
#include <string>
#include <thread>

namespace serve {

/// What the client and the server must agree on (see docs/protocol.md).
struct Wire {
  std::string confirmation;
  std::uint32_t multiplier;
  int shift;
};

/// The sample's game server, on a free port of the loopback address. It welcomes whoever logs in, one client at a time.
class GameServer {
 public:
  GameServer(Wire wire, std::string payUrl);
  ~GameServer();

  int port() const { return port_; }

 private:
  void Accept(const std::stop_token& stop) const;
  void Talk(int client, const std::stop_token& stop) const;
  /// The payload that answers `request`; empty for none.
  std::string Answer(const std::string& request) const;

  Wire wire_;
  std::string payUrl_;
  int listener_;
  int port_;
  std::jthread thread_;
};

}  // namespace serve
