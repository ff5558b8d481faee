#pragma once

#include <future>
#include <string>
#include <vector>

namespace engine {

struct IpAddress {
  std::string text;  ///< In numbers: "127.0.0.1", "::1".
  bool isV6 = false;
};

/// Blocks until it knows at least one address of `host`. Throws an IoError.
std::vector<IpAddress> ResolveHost(const std::string& host);

/// ResolveHost on a thread of its own. Neither making nor destroying one waits, and an address in numbers is done at
/// once.
class NameLookup {
 public:
  explicit NameLookup(const std::string& host);

  bool isDone() const;
  /// Once, when it is done. Throws an IoError.
  std::vector<IpAddress> TakeAddresses() { return addresses_.get(); }

 private:
  std::future<std::vector<IpAddress>> addresses_;
};

}  // namespace engine
