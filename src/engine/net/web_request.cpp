/*
 * Send starts requests, and Client polls the running ones in the Messages phase. Network requests
 * hold a Transfer in a shared pool, while file addresses hold none and are read on their first
 * poll. Every ending goes through Finish, which fills in the result and lets go of the Transfer.
 */
#include "engine/net/web_request.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/device/paths.h"
#include "engine/net/transfer.h"
#include "engine/world/world.h"

namespace engine {

/// Moves the running requests on, once a frame.
class WebRequest::Client {
 public:
  Client() {
    World::Current().Schedule(Phase::Messages, [this] { Poll(); });
  }

  /// Made on first use, since a run that reads only files has no need of it.
  const std::shared_ptr<TransferPool>& pool() { return pool_ ? pool_ : pool_ = std::make_shared<TransferPool>(); }

  std::vector<std::weak_ptr<WebRequest>> running;

 private:
  void Poll() {
    // The pool moves first, so a transfer that completes here is seen by its request in the same
    // frame.
    if (pool_ && !running.empty()) pool_->Advance();
    // The lock keeps a request alive through its own poll. Finished, aborted and abandoned ones
    // all leave the list here.
    std::erase_if(running, [](const std::weak_ptr<WebRequest>& held) {
      const auto request = held.lock();
      if (request) request->Poll();
      return !request || request->isDone();
    });
  }

  std::shared_ptr<TransferPool> pool_;
};

std::shared_ptr<WebRequest> WebRequest::Send(const HttpQuery& query) {
  auto request = std::make_shared<WebRequest>(query.url);
  Client& client = State<Client>();
  try {
    if (!Paths::IsFileAddress(query.url)) request->transfer_ = std::make_unique<Transfer>(client.pool(), query);
  } catch (const ArgumentError& refusal) {
    // The refusal waits in error_ for the first poll, so the caller gets a request that is not
    // done yet.
    request->error_ = refusal.what();
  }
  client.running.push_back(request);
  return request;
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

float WebRequest::progress() const {
  if (!transfer_) return Operation::progress();
  const auto length = static_cast<float>(transfer_->head().contentLength.value_or(0));
  // 50 bytes of 200 give 0.25. The cap holds when more arrives than was announced.
  return length > 0 ? std::min(static_cast<float>(downloadedBytes()) / length, 1.f) : 0;
}

std::size_t WebRequest::downloadedBytes() const { return (transfer_ ? transfer_->received : bytes_).size(); }

std::string WebRequest::text() const { return RepairUtf8(WithoutByteOrderMark(bytes_)); }

void WebRequest::Abort() {
  if (!done_) Fail("Request aborted");
}

void WebRequest::Poll() {
  if (done_) return;
  if (!error_.empty()) return Fail(error_);
  if (!transfer_) return ReadLocalFile();
  if (!transfer_->done()) return;
  if (!transfer_->failure().empty()) return Fail(transfer_->failure());
  // Finish takes its arguments by value, so they outlive the Transfer that it destroys.
  Finish(transfer_->head().status, std::move(transfer_->received));
}

void WebRequest::ReadLocalFile() try {
  const std::string path = Paths::Resolve(url_);
  // A device or a pipe might never end.
  if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) return Fail("No such file: " + path);
  Finish(200, ReadFile(path));
} catch (const IoError& error) {
  Fail(error.what());
}

void WebRequest::Finish(int status, std::string bytes) {
  done_ = true;
  status_ = status;
  bytes_ = std::move(bytes);
  if (status >= 400) error_ = fmt::format("HTTP status {}", status);
  transfer_.reset();
}

void WebRequest::Fail(std::string error) {
  error_ = std::move(error);
  // Status 0 is what isNetworkError looks for, and Finish leaves the error text alone for it.
  Finish(0, {});
}

}  // namespace engine
