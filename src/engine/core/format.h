#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

/// A value as the services print it: floats with up to 7 significant digits (doubles 15) and "1E+07" beyond,
/// "True" and "False", an enumeration's member by name, nothing for nil.
std::string ToText(const Value& value);

/// A number in the given style: "f2", "d3", "n0", "x4", "e3", "p1", "g", "r", or a picture such as "00" or "#,0.##".
/// Halves round away from zero. Other values ignore the style.
std::string ToText(const Value& value, std::string_view style);

/// Composite formatting: "{0}", "{1,-8:f2}", and doubled braces for literal ones. A malformed pattern or an index
/// without an argument throws a FormatError. For patterns that come from content or scripts; the host's own fixed
/// texts use fmt.
std::string FormatList(std::string_view pattern, Arguments arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
  return FormatList(pattern, values);
}

}  // namespace engine
