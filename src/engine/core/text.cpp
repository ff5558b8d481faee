/*
 * Converts, cuts and joins UTF-8 text, going through ICU's UTF-16 strings where units or letter
 * case matter. Trimming, splitting and joining work on the bytes directly.
 */
#include "engine/core/text.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {
namespace {

icu::UnicodeString Decode(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  const icu::UnicodeString units = Decode(text);
  return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view text) { return Encode({text.data(), static_cast<int>(text.size())}); }

int Utf16Length(std::string_view text) { return Decode(text).length(); }

std::string Utf16Substring(std::string_view text, int start, int length) {
  const icu::UnicodeString units = Decode(text);
  // Subtracting avoids the overflow that `start + length` could hit. In a text of 5 units, 2 from
  // 3 pass (3 > 3 is false) and 2 from 4 throw; 0 from 5 gives empty text.
  if (start < 0 || length < 0 || start > units.length() - length) {
    throw RangeError(fmt::format("{} characters from {} lie outside a text of {}", length, start, units.length()));
  }
  return Encode(units.tempSubString(start, length));
}

// The root locale keeps the result the same whatever the system's language, as with the Turkish
// dotless i.
std::string ToLower(std::string_view text) { return Encode(Decode(text).toLower(icu::Locale::getRoot())); }

std::string ToUpper(std::string_view text) { return Encode(Decode(text).toUpper(icu::Locale::getRoot())); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For blank text the first step leaves nothing, the search gives npos, and npos + 1 wraps to 0:
  // the result is empty. It is a view into the caller's text.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match forever, so it skips the loop and the text stays whole. "a,,b"
  // split at "," gives "a", "" and "b".
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, and an empty `from` changes nothing.
  return Join(Split(text, from), to);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace engine
