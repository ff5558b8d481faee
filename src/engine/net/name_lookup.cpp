#include "engine/net/name_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <thread>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"

namespace engine {
namespace {

bool IsInNumbers(const std::string& host) {
  in6_addr address;
  return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

}  // namespace

std::vector<IpAddress> ResolveHost(const std::string& host) {
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int problem = getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
    throw IoError("cannot resolve " + host + ": " + gai_strerror(problem));
  }
  const ScopeExit release([found] { freeaddrinfo(found); });

  std::vector<IpAddress> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST] = {};
    getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    addresses.push_back({text, entry->ai_family == AF_INET6});
  }
  return addresses;
}

NameLookup::NameLookup(const std::string& host) {
  std::packaged_task task([host] { return ResolveHost(host); });
  addresses_ = task.get_future();
  if (IsInNumbers(host)) {
    task();
  } else {
    // A look-up cannot be cancelled, so one that nobody wants any more is left to end by itself.
    std::thread(std::move(task)).detach();
  }
}

bool NameLookup::isDone() const { return addresses_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace engine
