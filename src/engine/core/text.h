#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that may be absent, which the scripts see as nil and which differs from empty text.
using MaybeText = std::optional<std::string>;

inline bool IsAbsentOrEmpty(const MaybeText& text) { return !text || text->empty(); }

// Text is UTF-8. Lengths and indices that scripts see count UTF-16 units. Both conversions are lenient: a malformed
// sequence or a lone surrogate becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
int Utf16Length(std::string_view text);
/// Throws a RangeError unless the whole range lies inside the text.
std::string Utf16Substring(std::string_view text, int start, int length);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace engine
