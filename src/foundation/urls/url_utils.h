#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameBase::UrlExt::UrlUtils {

/// Defeats caches by appending "?date=" and the time, even after a query. Other addresses come back unchanged.
std::string GetNoCachedUrl(std::string_view url);
/// Whether `url` has "http" in it, anywhere and in lower case.
bool CheckIsNeedNoCachedUrl(std::string_view url);
/// Seconds since 1970 in UTC, to the nearest one.
std::int64_t GetCurTimestamp();

}  // namespace GameBase::UrlExt::UrlUtils
