/*
 * Answers HTTP or HTTPS requests from handlers that the test registers by path. The constructor
 * binds a port, works out the origin from it and starts a listener thread; the library then calls
 * Running::Answer, which records the request, looks up its handler and has Fill turn the result
 * into a response. The test and the server's threads share the handlers and the recorded requests,
 * both under one mutex. The destructor has to stop the server before it joins the listener.
 */
#include "support/http_server.h"

#include <httplib.h>

#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

#include "support/process.h"

namespace testing_support {
namespace {

std::unique_ptr<httplib::Server> NewSecureServer(const std::string& host, const TemporaryFolder& folder) {
  const std::string certificate = folder / "certificate.pem";
  const std::string key = folder / "key.pem";
  // The host goes in as an IP entry because clients check an address against those, not against
  // the common name. With -nodes the key is left unencrypted, so the server can load it without a
  // passphrase.
  RunProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
              "subjectAltName=IP:" + host, "-keyout", key, "-out", certificate});
  return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

void Fill(httplib::Response& response, const HttpAnswer& answer) {
  constexpr const char* kType = "application/octet-stream";
  response.status = answer.status;
  for (const auto& [name, value] : answer.headers) response.set_header(name, value);
  if (answer.chunked) {
    // The library calls the provider after Fill has returned, so the lambda holds its own copy of
    // the answer.
    response.set_chunked_content_provider(kType, [answer](std::size_t, httplib::DataSink& sink) {
      sink.write(answer.body.data(), answer.body.size());
      sink.done();
      return true;
    });
  } else if (answer.breakAfter < answer.body.size()) {
    // The full length is announced, but returning false makes the library give up the connection
    // early. With a body of 10 bytes and breakAfter 4, the client is promised 10 and gets 4. The
    // default, npos, is never below the size, so it leads to the plain answer.
    response.set_content_provider(answer.body.size(), kType,
                                  [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.breakAfter);
                                    return false;
                                  });
  } else {
    response.set_content(answer.body, kType);
  }
}

}  // namespace

struct HttpServer::Running {
  void Answer(const httplib::Request& in, httplib::Response& out) {
    // The library would cut the answer to the range by itself.
    const_cast<httplib::Request&>(in).ranges.clear();
    const HttpRequest request{in.method, in.path, in.target, in.body, {in.headers.begin(), in.headers.end()}};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // An unknown path adds an empty handler here, which becomes the 404 below. The handler is
    // copied so that it can run after the unlock: it may then block, or call Handle itself,
    // without holding up other requests.
    const Handler handler = handlers[request.path];
    lock.unlock();
    Fill(out, handler ? handler(request) : HttpAnswer{.status = 404});
  }

  // Members are destroyed from the last to the first, so the thread goes before the server it
  // runs, and the folder with the certificate goes last.
  TemporaryFolder folder;
  std::string origin;
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<HttpRequest> requests;
  std::unique_ptr<httplib::Server> server;
  std::jthread listener;
};

HttpServer::HttpServer(const HttpServerOptions& options) : running_(std::make_unique<Running>()) {
  // Writing to a connection that the client has closed would otherwise end the whole test process.
  // The setting is process-wide and stays after the server is gone.
  std::signal(SIGPIPE, SIG_IGN);
  running_->server =
      options.secure ? NewSecureServer(options.host, running_->folder) : std::make_unique<httplib::Server>();
  httplib::Server& server = *running_->server;
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { running_->Answer(in, out); };
  // A connection that is kept open would hold up the server's end.
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);

  const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
  // A free port is already bound by bind_to_any_port, which gives a negative number on failure; a
  // chosen port is bound only here.
  if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
    throw std::runtime_error("cannot listen on " + options.host);
  }
  running_->origin = (options.secure ? "https://" : "http://") + options.host + ":" + std::to_string(port);
  // The port is bound before the thread starts, so the origin is already known. The loop below
  // waits until the server runs, so a caller can connect as soon as the constructor returns.
  running_->listener = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  // Stopping makes listen_after_bind return; joining first would wait forever.
  running_->server->stop();
  running_->listener.join();
}

std::string HttpServer::Url(const std::string& path) const { return running_->origin + path; }

std::string HttpServer::certificateFile() const { return running_->folder / "certificate.pem"; }

void HttpServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(running_->mutex);
  running_->handlers[path] = std::move(handler);
}

void HttpServer::Serve(const std::string& path, std::string body, int status) {
  Handle(path, [answer = HttpAnswer{std::move(body), status}](const HttpRequest&) { return answer; });
}

std::vector<HttpRequest> HttpServer::TakeRequests() {
  const std::lock_guard lock(running_->mutex);
  return std::exchange(running_->requests, {});
}

}  // namespace testing_support
