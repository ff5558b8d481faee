#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

// An "https://" server must show a trusted certificate for its name. Redirects are followed to http(s) only, and never
// from https to http. A request with headers or a body of its own follows none to another origin (scheme, host and
// port), whatever the status from 300 to 399 that sends it there: it fails instead. A 301, 302 or 303 that it follows
// asks for the new address without the body.
namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The setting "net.caFile": a file of certificates to trust. Main thread only.
std::string TrustedCertificatesFile();

/// What is asked of a server.
struct HttpQuery {
  std::string url;
  /// With a body it is a POST, and otherwise a GET.
  std::optional<std::string> body;
  HttpHeaders headers;
  /// For the whole exchange; 0 or less for none.
  int timeoutSeconds = 0;
  std::string caFile = TrustedCertificatesFile();
};

/// The head of the final answer, after any redirects.
struct HttpHead {
  int status = 0;
  std::optional<std::int64_t> contentLength;
  bool hasContentRange = false;
};

/// How long a streamed answer may keep silent; 0 or less for as long as it likes.
struct HttpPatience {
  int headMilliseconds = 0;   ///< From the start until the head of the answer.
  int pauseMilliseconds = 0;  ///< From then on, between two pieces of the body.
};

/// An answer that kept silent for longer than its patience.
struct HttpTimeoutError : IoError {
  using IoError::IoError;
};

/// Blocks a worker thread while an answer streams in: `onHead` once, then `onBytes` for each piece. Returns at the
/// clean end of the answer, or within a moment of a stop request. Throws an IoError when the transfer fails, an
/// HttpTimeoutError when it runs out of patience, and whatever the two functions throw.
void StreamHttp(const HttpQuery& query, const std::function<void(const HttpHead&)>& onHead,
                const std::function<void(std::string_view)>& onBytes, const std::stop_token& stop,
                const HttpPatience& patience = {});

}  // namespace engine
