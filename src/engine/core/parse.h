#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Strict, locale-free parsing of int, unsigned, std::int64_t, std::uint64_t, float and double. Blanks around the
// number and a sign are allowed; anything else around it is not. `base` applies to integers only.

template <class T>
std::optional<T> TryParse(std::string_view text, int base = 10);

/// Throws a FormatError, or an OverflowError for a number that does not fit.
template <class T>
T Parse(std::string_view text, int base = 10);

}  // namespace engine
