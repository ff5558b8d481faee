#include "engine/net/transfer.h"

#include <strings.h>

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 20;
/// The pool advances once a frame, so each read has to take a lot.
constexpr long kReadSize = 512 << 10;
constexpr std::size_t kLargestBody = 1 << 30;

/// An address read relative to `base` when there is one, and its parts.
class ParsedUrl {
 public:
  explicit ParsedUrl(const std::string& url, const char* base = nullptr) {
    if (base) curl_url_set(parsed_.get(), CURLUPART_URL, base, 0);
    valid_ = curl_url_set(parsed_.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  }

  std::optional<std::string> Part(CURLUPart which, unsigned flags = 0) const {
    char* text = nullptr;
    if (!valid_ || curl_url_get(parsed_.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> held(text, &curl_free);
    return text;
  }

  /// "scheme://host:port", in lower case and with the scheme's own port where it names none. Empty when it has none.
  std::string Origin() const {
    const auto scheme = Part(CURLUPART_SCHEME), host = Part(CURLUPART_HOST),
               port = Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return {};
    return ToLower(*scheme + "://" + *host + ":" + *port);
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed_{curl_url(), &curl_url_cleanup};
  bool valid_ = false;
};

/// The address of a "Location" header line, if it is one.
std::optional<std::string> LocationOf(std::string_view line) {
  constexpr std::string_view kName = "location:";
  if (line.size() < kName.size() || strncasecmp(line.data(), kName.data(), kName.size()) != 0) return std::nullopt;
  return std::string(Trim(line.substr(kName.size())));
}

bool IsRedirect(long status) { return status >= 300 && status < 400; }

void RequireOneLine(std::string_view text) {
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos) {
    throw ArgumentError("an address or a header holds a line break");
  }
}

}  // namespace

TransferPool::TransferPool() {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
}

void TransferPool::Advance() {
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
}

void TransferPool::Wait(int milliseconds) { curl_multi_poll(multi_.get(), nullptr, 0, milliseconds, nullptr); }

Transfer::Transfer(std::shared_ptr<TransferPool> pool, const HttpQuery& query) : pool_(std::move(pool)) {
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_ERRORBUFFER, details_);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning a transfer must not wait for its name look-up.
  Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(query.timeoutSeconds, 0)));
  Set(CURLOPT_BUFFERSIZE, kReadSize);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  // A header or a body may hold a secret, which no other origin was meant to see: not another host, nor another port
  // or scheme of the same host. Such a request follows its redirects itself, whatever their status, so that none
  // leaves the origin unchecked.
  if (!query.headers.empty() || query.body) keptToOrigin_ = ParsedUrl(query.url).Origin();
  SetUpSecurity(query);
  SetUpMessage(query);
  curl_multi_add_handle(pool_->multi_.get(), easy_.get());
}

Transfer::~Transfer() { curl_multi_remove_handle(pool_->multi_.get(), easy_.get()); }

void Transfer::SetUpSecurity(const HttpQuery& query) {
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!query.caFile.empty()) Set(CURLOPT_CAINFO, query.caFile.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_DEFAULT_PROTOCOL, "none");  // Text without a scheme is no address, and must not be looked up as a host.
  Set(CURLOPT_FOLLOWLOCATION, keptToOrigin_ ? 0L : 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
}

void Transfer::SetUpMessage(const HttpQuery& query) {
  RequireOneLine(query.url);
  Set(CURLOPT_URL, query.url.c_str());
  for (const auto& [name, value] : query.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
  if (query.body) {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
    Set(CURLOPT_COPYPOSTFIELDS, query.body->data());
    const auto isType = [](const auto& header) { return strcasecmp(header.first.c_str(), "Content-Type") == 0; };
    if (std::ranges::none_of(query.headers, isType)) AddHeader("Content-Type: application/octet-stream");
    AddHeader("Expect:");  // A large body goes at once, like a small one.
  }
  Set(CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::AddHeader(const std::string& line) {
  RequireOneLine(line);
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

HttpHead Transfer::head() const {
  long status = 0;
  curl_off_t length = -1;
  curl_header* range = nullptr;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return {static_cast<int>(status), length < 0 ? std::nullopt : std::optional<std::int64_t>(length),
          curl_easy_header(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK};
}

void Transfer::Finish(CURLcode result) {
  if (result == CURLE_OK && redirect_) return FollowRedirect();
  done_ = true;
  if (result != CURLE_OK && failure_.empty()) failure_ = details_[0] ? details_ : curl_easy_strerror(result);
}

void Transfer::FollowRedirect() {
  long status = 0;
  const char* current = nullptr;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &current);
  // Each step of a chain is held to where the request was first sent, so that a detour cannot lead it away.
  const ParsedUrl target(*std::exchange(redirect_, std::nullopt), current);
  const auto url = target.Part(CURLUPART_URL);
  if (!url || target.Origin() != *keptToOrigin_) {
    failure_ = "a redirect to another origin was not followed, since the request carries headers or a body of its own";
  } else if (++redirects_ > kMostRedirects) {
    failure_ = fmt::format("more than {} redirects", kMostRedirects);
  }
  if (!failure_.empty()) {
    done_ = true;
    return;
  }
  curl_multi_remove_handle(pool_->multi_.get(), easy_.get());
  Set(CURLOPT_URL, url->c_str());
  // As browsers do: "see other" asks for the new address, and a moved form is fetched rather than sent again.
  if (status == 303 || status == 301 || status == 302) Set(CURLOPT_HTTPGET, 1L);
  received.clear();
  curl_multi_add_handle(pool_->multi_.get(), easy_.get());
}

std::size_t Transfer::OnHeader(char* line, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::string_view text(line, count);
  if (text.starts_with("HTTP/")) transfer.redirect_.reset();
  if (transfer.keptToOrigin_) {
    long status = 0;
    curl_easy_getinfo(transfer.easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (auto location = LocationOf(text); location && IsRedirect(status)) transfer.redirect_ = std::move(location);
    return count;
  }
  // Once any step of a chain of redirects has been secure, the rest must be.
  const char* scheme = nullptr;
  curl_easy_getinfo(transfer.easy_.get(), CURLINFO_SCHEME, &scheme);
  if (scheme && strcasecmp(scheme, "https") == 0) transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  return count;
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (transfer.redirect_) return count;  // The body of a redirect is no part of the answer.
  std::string& body = transfer.received;
  if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

}  // namespace engine
