/*
 * Listens on a loopback TCP port and serves clients in turn on one background thread. Accept hands
 * each connection to Talk, which checks the confirmation bytes, sends a seed in the clear, then
 * loops over frames: unscramble, Answer, SendFrame. Only what the client sends is scrambled;
 * replies go out plain. Each wait also watches the stop token, so destruction can end the thread
 * at any point.
 */
#include "game_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <random>

#include "engine/core/errors.h"
#include "sample.pb.h"

namespace serve {
namespace {

constexpr int kPollMilliseconds = 20;

std::string LittleEndian(std::uint32_t number, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

unsigned ReadShort(std::string_view bytes) {
  return static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8;
}

bool WaitForInput(int socket, const std::stop_token& stop) {
  pollfd watched{socket, POLLIN, 0};
  while (!stop.stop_requested()) {
    if (poll(&watched, 1, kPollMilliseconds) > 0) return true;
  }
  return false;
}

/// Nothing once the client has left or the server stops.
std::optional<std::string> Receive(int client, std::size_t count, const std::stop_token& stop) {
  std::string bytes(count, '\0');
  for (std::size_t held = 0; held < count;) {
    // A stop request counts as 0 bytes, just like a closed connection, so both end the loop. One
    // recv may bring only part of `count`.
    const ssize_t read = WaitForInput(client, stop) ? recv(client, &bytes[held], count - held, 0) : 0;
    if (read <= 0) return std::nullopt;
    held += read;
  }
  return bytes;
}

void SendFrame(int client, const std::string& payload) {
  // The length leaves out the two-byte message number that starts each payload: the six-byte seed
  // message is announced as 4. A payload must therefore hold at least two bytes.
  const std::string frame = LittleEndian(payload.size() - 2, 2) + payload;
  send(client, frame.data(), frame.size(), MSG_NOSIGNAL);
}

class Unscrambler {
 public:
  Unscrambler(std::int32_t seed, const Wire& wire) {
    for (std::uint8_t& entry : table_) {
      entry = static_cast<std::uint8_t>(seed);
      // The multiplier is unsigned, so the sum wraps instead of overflowing; the right shift still
      // works on the signed seed and keeps its sign.
      seed = static_cast<std::int32_t>(seed * wire.multiplier + (seed >> (wire.shift & 31)));
    }
  }

  std::string operator()(std::string bytes) {
    // The counter rises before use, so the first byte takes entry 1, and entry 0 comes after 255.
    // It carries on from call to call, so bytes must be passed in exactly the order they arrived.
    for (char& byte : bytes) byte = static_cast<char>(byte ^ table_[++counter_]);
    return bytes;
  }

 private:
  std::array<std::uint8_t, 256> table_;
  std::uint8_t counter_ = 0;
};

}  // namespace

GameServer::GameServer(Wire wire, std::string payUrl)
    : wire_(std::move(wire)), payUrl_(std::move(payUrl)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // Port 0 lets the system choose; getsockname then writes the chosen port back into `address`.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 || getsockname(listener_, generic, &size) != 0) {
    throw engine::IoError("the game server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

GameServer::~GameServer() {
  // Assigning an empty thread requests a stop and joins, so Accept is done with the listener
  // before it closes.
  thread_ = {};
  close(listener_);
}

void GameServer::Accept(const std::stop_token& stop) const {
  while (WaitForInput(listener_, stop)) {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Talk(client, stop);
    close(client);
  }
}

void GameServer::Talk(int client, const std::stop_token& stop) const {
  if (Receive(client, wire_.confirmation.size(), stop) != wire_.confirmation) return;
  // The shift keeps the seed from being negative and the last bit keeps it from being 0, which
  // would fill the table with zeros. For example, 6 becomes 3.
  const auto seed = static_cast<std::int32_t>(std::random_device()() >> 1 | 1);
  SendFrame(client, LittleEndian(0, 2) + LittleEndian(seed, 4));

  Unscrambler unscramble(seed, wire_);
  while (const auto header = Receive(client, 2, stop)) {
    const auto payload = Receive(client, ReadShort(unscramble(*header)) + 2, stop);
    if (!payload) return;
    if (const std::string answer = Answer(unscramble(*payload)); !answer.empty()) SendFrame(client, answer);
  }
}

std::string GameServer::Answer(const std::string& request) const {
  sample::Login login;
  if (ReadShort(request) != sample::LOGIN || !login.ParseFromString(request.substr(2))) return {};

  sample::Welcome welcome;
  welcome.set_uid(9'007'199'254'740'993);  // More than a Lua number holds exactly, as real ids often are.
  welcome.set_name(login.user_id().substr(0, 64));
  welcome.set_server_sign("local");
  welcome.set_pay_url(payUrl_);
  return LittleEndian(sample::WELCOME, 2) + welcome.SerializeAsString();
}

}  // namespace serve
