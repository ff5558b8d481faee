/*
 * Answers JSON posts to one HTTP endpoint from a background thread. The handler compares the
 * CLEARANCE header before the body is parsed; Answer then either makes up an order or prints the
 * outcome the client reports. No order is remembered between requests.
 */
#include "pay_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace serve {
namespace {

using engine::Json;

enum Code { kAccepted = 1000, kMalformed = 1001, kNoAccess = 1002 };

Json Answer(const std::string& body) try {
  const Json request = engine::ParseJson(body);
  const Json& content = request.at("interContent");
  if (request.at("interName") == 1) {
    // An index of "7" gives "order-7" and "prepaid-order-7". A missing field or one of the wrong
    // type throws, which ends as kMalformed.
    const std::string order = "order-" + content.at("comInfor").at("comIndex").get<std::string>();
    return {{"code", kAccepted}, {"content", {{"orderId", order}, {"prepay_id", "prepaid-" + order}}}};
  }
  const Json& order = content.at("orderInfor");
  fmt::print("pay server: {} of user {} {}\n", order.at("orderId").dump(), content.at("uid").dump(),
             order.at("orderOption") == 1 ? "is paid" : "has failed");
  std::fflush(stdout);
  return {{"code", kAccepted}};
} catch (const std::exception&) {
  return {{"code", kMalformed}};
}

}  // namespace

PayServer::PayServer(const std::string& accessValue) : server_(std::make_unique<httplib::Server>()) {
  server_->Post("/heskappalipay", [accessValue](const httplib::Request& request, httplib::Response& response) {
    const bool allowed = request.get_header_value("CLEARANCE") == accessValue;
    response.set_content((allowed ? Answer(request.body) : Json{{"code", kNoAccess}}).dump(), "application/json");
  });
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port < 0) throw engine::IoError("the pay server cannot listen");
  url_ = fmt::format("http://127.0.0.1:{}/", port);

  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

// Stopping makes listen_after_bind return. The members then go in reverse order, so the thread is
// joined before the server it uses is freed.
PayServer::~PayServer() { server_->stop(); }

}  // namespace serve
