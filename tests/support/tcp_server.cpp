/*
 * Gives a test the server side of a TCP connection through plain blocking sockets. The constructor
 * listens on a port that the system picks; Accept then makes one connection current, and Read,
 * Write, Close and Reset act on it. A descriptor of -1 means that there is no connection.
 */
#include "support/tcp_server.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace testing_support {
namespace {

template <class T>
void SetOption(int socket, int level, int option, const T& value) {
  setsockopt(socket, level, option, &value, sizeof value);
}

}  // namespace

TcpServer::TcpServer(const char* host) {
  const addrinfo wanted{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
  addrinfo* address = nullptr;
  // AI_NUMERICHOST rules out a name lookup. Port "0" lets the system choose, and getsockname below
  // tells which port it was.
  if (getaddrinfo(host, "0", &wanted, &address) != 0) throw std::runtime_error("not an address");
  listener_ = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The result is kept until the address has been freed, and only then thrown on.
  const bool listening = bind(listener_, address->ai_addr, address->ai_addrlen) == 0 && listen(listener_, 8) == 0;
  getsockname(listener_, address->ai_addr, &address->ai_addrlen);
  port_ = ntohs(reinterpret_cast<sockaddr_in*>(address->ai_addr)->sin_port);  // IPv6 has it in the same place.
  freeaddrinfo(address);
  if (!listening) throw std::runtime_error("cannot listen");

  // Connections inherit these.
  SetOption(listener_, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = 10});
  // Small writes go out at once instead of waiting to be joined with later ones.
  SetOption(listener_, IPPROTO_TCP, TCP_NODELAY, 1);
}

TcpServer::~TcpServer() {
  Close();
  close(listener_);
}

void TcpServer::Accept() {
  Close();
  // The listener's receive timeout holds for accepting too, so this fails after 10 seconds without
  // a client.
  connection_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection_ < 0) throw std::runtime_error("nobody connected");
}

bool TcpServer::IsCalled() const {
  pollfd listening{.fd = listener_, .events = POLLIN};
  // A listening socket is readable when a connection is pending; the timeout of 0 makes this
  // return at once.
  return poll(&listening, 1, 0) > 0;
}

std::string TcpServer::Read(std::size_t count) const {
  std::string bytes(count, '\0');
  // An error gives -1, which becomes 0 and so an empty string.
  bytes.resize(std::max<ssize_t>(recv(connection_, bytes.data(), count, MSG_WAITALL), 0));
  return bytes;
}

void TcpServer::Write(std::string_view bytes) const {
  // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that ends the process.
  if (send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("cannot send");
}

void TcpServer::Close() {
  // Setting -1 makes a second Close do nothing, so the descriptor is not closed twice.
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void TcpServer::Reset() {
  // Lingering for 0 seconds makes close drop unsent data and send a reset.
  SetOption(connection_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  Close();
}

}  // namespace testing_support
