#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct HttpRequest {
  std::string method;
  std::string path;
  std::string target;  ///< The path with its query, as it was sent.
  std::string body;
  std::map<std::string, std::string> headers;

  /// Empty when there is none.
  std::string header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

struct HttpAnswer {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  /// Sent in chunks, without a length.
  bool chunked = false;
  /// The connection is dropped after this many bytes of the body.
  std::size_t breakAfter = std::string::npos;
};

struct HttpServerOptions {
  /// Any address of 127.0.0.0/8.
  std::string host = "127.0.0.1";
  /// 0 for any free one.
  int port = 0;
  /// With a certificate for `host` that it signs itself.
  bool secure = false;
};

/// A real HTTP server on loopback that records what it is asked. An unknown path gets status 404. A "Range" header is
/// left to the handler.
class HttpServer {
 public:
  /// Runs on one of the server's threads, and may block.
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  explicit HttpServer(const HttpServerOptions& options = {});
  ~HttpServer();

  /// "http://127.0.0.1:41234" and `path`.
  std::string Url(const std::string& path = "") const;
  /// The PEM file that makes a secure server trusted, as the setting "net.caFile".
  std::string certificateFile() const;

  // These replace an earlier answer to that path, for GET and POST alike.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, std::string body, int status = 200);

  /// The requests since the last call.
  std::vector<HttpRequest> TakeRequests();

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace testing_support
