/*
 * Adds the current second to addresses with "http" in them, so that a request in a later second
 * goes to a different address.
 */
#include "foundation/urls/url_utils.h"

#include <fmt/core.h>

#include "engine/core/date_time.h"

namespace GameBase::UrlExt::UrlUtils {

std::string GetNoCachedUrl(std::string_view url) {
  return CheckIsNeedNoCachedUrl(url) ? fmt::format("{}?date={}", url, GetCurTimestamp()) : std::string(url);
}

bool CheckIsNeedNoCachedUrl(std::string_view url) { return url.find("http") != std::string_view::npos; }

std::int64_t GetCurTimestamp() { return engine::UnixSeconds(engine::DateTime::UtcNow()); }

}  // namespace GameBase::UrlExt::UrlUtils
