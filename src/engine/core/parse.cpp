#include "engine/core/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

template <class T>
std::errc ParseInto(std::string_view text, int base, T& number) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  const char* const end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_integral_v<T>) {
    result = std::from_chars(text.data(), end, number, base);
  } else {
    result = std::from_chars(text.data(), end, number);
  }
  return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

/// What an error may quote of a text that might be a token or a receipt: less than half of it, and four characters at
/// most, with a mark where the rest was.
std::string Masked(std::string_view text) {
  constexpr std::ptrdiff_t kMostShown = 4;
  const auto starts = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
  // One short of a half, so that a text of even length shows less than half of itself too.
  const std::ptrdiff_t characters = std::ranges::count_if(text, starts);
  const std::ptrdiff_t shown = std::min(kMostShown, std::max<std::ptrdiff_t>(characters - 1, 0) / 2);
  std::ptrdiff_t seen = 0;
  for (std::size_t end = 0; end < text.size(); ++end) {
    if (starts(text[end]) && seen++ == shown) return std::string(text.substr(0, end)) + "***";
  }
  return std::string(text);
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text, int base) {
  T number{};
  return ParseInto(text, base, number) == std::errc() ? std::optional(number) : std::nullopt;
}

template <class T>
T Parse(std::string_view text, int base) {
  T number{};
  const std::errc problem = ParseInto(text, base, number);
  if (problem == std::errc::result_out_of_range) throw OverflowError(fmt::format("'{}' is out of range", Masked(text)));
  if (problem != std::errc()) throw FormatError(fmt::format("'{}' is not a number", Masked(text)));
  return number;
}

#define PARSES(T)                                            \
  template std::optional<T> TryParse(std::string_view, int); \
  template T Parse(std::string_view, int)

PARSES(int);
PARSES(unsigned);
PARSES(std::int64_t);
PARSES(std::uint64_t);
PARSES(float);
PARSES(double);

}  // namespace engine
