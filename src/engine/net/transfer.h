#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"

// The folder's own view of libcurl.
namespace engine {

/// Transfers that run side by side on one thread, and the connections that they share.
class TransferPool {
 public:
  TransferPool();

  /// Does whatever can be done without waiting.
  void Advance();
  /// Until there may be something to do.
  void Wait(int milliseconds);

 private:
  friend class Transfer;

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
};

/// One HTTP exchange. It moves only when its pool advances, and is abandoned when it is destroyed.
class Transfer {
 public:
  /// Throws an ArgumentError for an address or a header that would break the request apart.
  Transfer(std::shared_ptr<TransferPool> pool, const HttpQuery& query);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool done() const { return done_; }
  /// Why no whole answer came. Empty otherwise, whatever the status.
  const std::string& failure() const { return failure_; }
  HttpHead head() const;

  /// The body so far. Its owner may take it at any time.
  std::string received;

 private:
  friend class TransferPool;

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_.get(), option, value);
  }
  void SetUpSecurity(const HttpQuery& query);
  void SetUpMessage(const HttpQuery& query);
  void AddHeader(const std::string& line);
  void Finish(CURLcode result);
  /// Sends the request on to where a redirect points, if that is its own origin, and fails it otherwise.
  void FollowRedirect();
  static std::size_t OnHeader(char* line, std::size_t, std::size_t count, void* self);
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

  std::shared_ptr<TransferPool> pool_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  char details_[CURL_ERROR_SIZE] = {};
  std::string failure_;
  bool done_ = false;
  /// The origin that the request was addressed to, as OriginOf gives it, when its own headers or its body must go
  /// nowhere else; otherwise nothing.
  std::optional<std::string> keptToOrigin_;
  /// The "Location" of the answer so far, when it is a redirect that the request follows itself.
  std::optional<std::string> redirect_;
  long redirects_ = 0;
};

}  // namespace engine
