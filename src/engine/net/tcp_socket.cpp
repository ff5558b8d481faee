#include "engine/net/tcp_socket.h"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <system_error>

namespace engine {
namespace {

bool WouldBlock(int code) { return code == EAGAIN || code == EINTR; }

template <class T>
bool SetOption(int socket, int level, int option, const T& value) {
  return setsockopt(socket, level, option, &value, sizeof value) == 0;
}

/// Whole seconds, rounded up.
int Seconds(int milliseconds) { return std::max(1, (milliseconds + 999) / 1000); }

timeval TimeValue(int milliseconds) { return {.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000}; }

/// True when the option is to be left alone, or has been set.
bool SetIfGiven(int socket, int level, int option, int milliseconds, auto convert) {
  return milliseconds <= 0 || SetOption(socket, level, option, convert(milliseconds));
}

/// Where a socket connects to. Throws a RangeError for a number that is no port.
struct Peer {
  Peer(const IpAddress& address, int port);

  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> info{nullptr, &freeaddrinfo};
  std::string endPoint;
};

Peer::Peer(const IpAddress& address, int port) {
  if (port < 0 || port > 0xFFFF) throw RangeError(fmt::format("{} is not a port", port));
  const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.text.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) throw SocketError(EINVAL);
  info.reset(found);
  endPoint = address.isV6 ? fmt::format("[{}]:{}", address.text, port) : fmt::format("{}:{}", address.text, port);
}

}  // namespace

SocketError::SocketError(int code) : IoError(std::generic_category().message(code)), code(code) {}

TcpSocket::TcpSocket(const IpAddress& address, int port, const TcpOptions& options) {
  const Peer peer(address, port);
  remoteEndPoint_ = peer.endPoint;
  descriptor_ = socket(peer.info->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  refused_ = descriptor_ < 0 || !SetOptions(options) ||
             (connect(descriptor_, peer.info->ai_addr, peer.info->ai_addrlen) != 0 && errno != EINPROGRESS);
}

void TcpSocket::ConnectAgain(const IpAddress& address, int port) {
  const Peer peer(address, port);
  // The system takes a connect after one that has finished unseen as that one's end, as though it had begun anew.
  if (PollConnect().value_or(false)) throw SocketError(EISCONN);
  if (connect(descriptor_, peer.info->ai_addr, peer.info->ai_addrlen) != 0 && errno != EINPROGRESS) {
    throw SocketError(errno);
  }
  remoteEndPoint_ = peer.endPoint;
  refused_ = connected_ = false;
}

bool TcpSocket::SetOptions(const TcpOptions& options) const {
  return SetOption(descriptor_, SOL_SOCKET, SO_KEEPALIVE, 1) &&
         SetIfGiven(descriptor_, IPPROTO_TCP, TCP_KEEPIDLE, options.keepAliveIdleMilliseconds, Seconds) &&
         SetIfGiven(descriptor_, IPPROTO_TCP, TCP_KEEPINTVL, options.keepAliveIntervalMilliseconds, Seconds) &&
         SetIfGiven(descriptor_, SOL_SOCKET, SO_SNDTIMEO, options.sendTimeOutMilliseconds, TimeValue) &&
         SetIfGiven(descriptor_, SOL_SOCKET, SO_RCVTIMEO, options.receiveTimeOutMilliseconds, TimeValue);
}

TcpSocket::~TcpSocket() {
  if (descriptor_ < 0) return;
  shutdown(descriptor_, SHUT_RDWR);
  close(descriptor_);
}

std::optional<bool> TcpSocket::PollConnect(int waitMilliseconds) {
  if (refused_ || connected_) return connected_;
  if (!Poll(POLLOUT, waitMilliseconds)) return std::nullopt;
  int problem = 0;
  socklen_t size = sizeof problem;
  refused_ = getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &problem, &size) != 0 || problem != 0;
  return connected_ = !refused_;
}

bool TcpSocket::HasEnded(int waitMilliseconds) const { return Poll(POLLIN, waitMilliseconds) && Available() == 0; }

void TcpSocket::Send(std::string_view bytes, int waitMilliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
  while (bytes.remove_prefix(SendSome(bytes)), !bytes.empty()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (waitMilliseconds != kForever && left <= 0) Fail(ETIMEDOUT);
    Poll(POLLOUT, waitMilliseconds == kForever ? kForever : static_cast<int>(left));
  }
}

std::size_t TcpSocket::SendSome(std::string_view bytes) {
  const ssize_t count = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count < 0 && !WouldBlock(errno)) Fail(errno);
  return count < 0 ? 0 : count;
}

std::size_t TcpSocket::Receive(std::span<char> buffer) {
  if (Available() == 0) return 0;
  const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), 0);
  if (count < 0 && !WouldBlock(errno)) Fail(errno);
  return count < 0 ? 0 : count;
}

std::size_t TcpSocket::Available() const {
  int count = 0;
  return ioctl(descriptor_, FIONREAD, &count) == 0 ? count : 0;
}

bool TcpSocket::Poll(short event, int waitMilliseconds) const {
  pollfd watched{.fd = descriptor_, .events = event};
  return poll(&watched, 1, waitMilliseconds) > 0;
}

void TcpSocket::Fail(int code) {
  connected_ = false;
  refused_ = true;
  throw SocketError(code);
}

}  // namespace engine
