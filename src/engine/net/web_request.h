#pragma once

#include <memory>

#include "engine/net/http.h"
#include "engine/world/operation.h"

namespace engine {

class Transfer;

/// A request to an http(s) server, or for a file address (see Paths). Requests run side by side and finish in the
/// Messages phase of a later frame; a file always takes exactly one frame. One that nobody holds is abandoned.
///
///   const auto request = WebRequest::Get(url);
///   co_await request;
///   if (request->error().empty()) Show(request->text());
class WebRequest final : public Operation {
 public:
  /// A bad address or header does not throw: the request fails.
  static std::shared_ptr<WebRequest> Send(const HttpQuery& query);
  static std::shared_ptr<WebRequest> Get(std::string url) { return Send({.url = std::move(url)}); }
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, HttpHeaders headers = {}) {
    return Send({.url = std::move(url), .body = std::move(body), .headers = std::move(headers)});
  }

  explicit WebRequest(std::string url);
  ~WebRequest() override;

  const std::string& url() const { return url_; }
  bool isDone() const override { return done_; }
  /// Of the download; it stays 0 until the end when the server names no length.
  float progress() const override;
  std::size_t downloadedBytes() const;

  /// The answer's status. 0 without an answer, and 200 for a file that was read.
  int status() const { return status_; }
  /// Whether it ended without a whole answer.
  bool isNetworkError() const { return done_ && status_ == 0; }
  /// Says what went wrong, a status of 400 or more included. Otherwise empty.
  const std::string& error() const { return error_; }
  /// The body, once it is done.
  const std::string& bytes() const { return bytes_; }
  /// The body as UTF-8, repaired and without a byte-order mark.
  std::string text() const;

  /// Ends it at once as a network error, unless it is done.
  void Abort();

 private:
  class Client;

  void Poll();
  void ReadLocalFile();
  void Finish(int status, std::string bytes);
  void Fail(std::string error);

  std::string url_;
  std::unique_ptr<Transfer> transfer_;
  std::string error_;
  std::string bytes_;
  int status_ = 0;
  bool done_ = false;
};

}  // namespace engine
