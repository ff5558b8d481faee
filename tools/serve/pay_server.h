#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace serve {

/// The sample's pay server, on a free port of the loopback address. It accepts every Alipay order of a client that
/// knows the access value, and prints each confirmation. No money is involved.
class PayServer {
 public:
  explicit PayServer(const std::string& accessValue);
  ~PayServer();

  /// The base address, to which a client adds the endpoint's name.
  const std::string& url() const { return url_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string url_;
  std::jthread thread_;
};

}  // namespace serve
