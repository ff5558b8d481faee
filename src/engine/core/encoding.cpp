/*
 * Converts between the engine's UTF-8 text and other encodings through ICU, with UTF-16 as the
 * middle step. The constructor settles a name into ICU's own spelling once, and the later mark
 * lookup and conversions rely on that spelling. RepairUtf8 and ToUtf16 stand apart from the class
 * and keep no state.
 */
#include "engine/core/encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

struct Mark {
  const char* encoding;
  std::string_view bytes;
};

// The mark of UTF-32LE starts with that of UTF-16LE, so it comes first.
constexpr Mark kMarks[] = {{"UTF-8", "\xEF\xBB\xBF"sv},
                           {"UTF-32LE", "\xFF\xFE\0\0"sv},
                           {"UTF-32BE", "\0\0\xFE\xFF"sv},
                           {"UTF-16LE", "\xFF\xFE"sv},
                           {"UTF-16BE", "\xFE\xFF"sv}};

// Alias 0 is ICU's main name for a converter, so different spellings end up equal. The converter
// is opened only to prove that it exists, and is closed again on return.
std::string CanonicalName(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  const char* found = ucnv_getAlias(name.c_str(), 0, &status);
  const icu::LocalUConverterPointer converter(found ? ucnv_open(found, &status) : nullptr);
  if (!converter.isValid()) throw ArgumentError("unknown encoding \"" + name + "\"");
  // Left without a byte order, these two would write a mark of their own accord.
  return found == "UTF-16"sv || found == "UTF-32"sv ? found + std::string("LE") : found;
}

// The bytes must come without their mark, which Decode has cut off by then.
std::string DecodeAs(const char* encoding, std::string_view bytes) {
  std::string text;
  return icu::UnicodeString(bytes.data(), static_cast<int>(bytes.size()), encoding).toUTF8String(text);
}

}  // namespace

Encoding::Encoding(std::string_view name) : name_(CanonicalName(std::string(name))) {}

// Matches by exact name, which works because CanonicalName has already turned "utf-16" into
// "UTF-16LE", as kMarks spells it.
std::string_view Encoding::byteOrderMark() const {
  const auto mark = std::ranges::find(kMarks, name_, &Mark::encoding);
  return mark == std::end(kMarks) ? ""sv : mark->bytes;
}

std::string Encoding::Encode(std::string_view text) const {
  const auto units = icu::UnicodeString::fromUTF8(text);
  // The first call has no target and only returns the length needed; the second fills a string of
  // exactly that size.
  std::string bytes(units.extract(0, units.length(), nullptr, 0, name_.c_str()), '\0');
  units.extract(0, units.length(), bytes.data(), bytes.size(), name_.c_str());
  return bytes;
}

std::string Encoding::Decode(std::string_view bytes) const {
  for (const Mark& mark : kMarks) {
    if (bytes.starts_with(mark.bytes)) return DecodeAs(mark.encoding, bytes.substr(mark.bytes.size()));
  }
  return DecodeAs(name_.c_str(), bytes);
}

std::string RepairUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t next = 0; next < bytes.size();) {
    const std::size_t start = next;
    UChar32 character = 0;
    // Moves next past one character or one malformed sequence, and sets a negative character for
    // the latter. It advances by at least a byte, so the loop ends.
    U8_NEXT(bytes, next, bytes.size(), character);
    text += character < 0 ? "\uFFFD"sv : bytes.substr(start, next - start);
  }
  return text;
}

std::u16string_view ToUtf16(std::string_view text, std::span<char16_t> buffer) {
  UErrorCode status = U_ZERO_ERROR;
  int length = 0;
  u_strFromUTF8WithSub(buffer.data(), static_cast<int>(buffer.size()), &length, text.data(),
                       static_cast<int>(text.size()), 0xFFFD, nullptr, &status);
  // Text that fills the buffer exactly is accepted, since a missing terminator is only a warning
  // to ICU. The count is in UTF-16 units, so a character beyond U+FFFF takes two.
  if (U_FAILURE(status)) throw RangeError("the text is longer than " + std::to_string(buffer.size()) + " characters");
  return {buffer.data(), static_cast<std::size_t>(length)};
}

}  // namespace engine
