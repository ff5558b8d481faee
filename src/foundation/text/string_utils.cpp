/*
 * Keeps nothing between calls while it rewrites paths, formats sizes, measures and escapes text,
 * and converts between text and character codes. The full split of a file name first cuts off the
 * directory and only then looks for the dot. Scans for ASCII characters run directly over the
 * UTF-8 bytes, which works because every byte of a character outside ASCII has its high bit set.
 * Formatting through `SafeFormat` is the one place that turns an exception into empty text.
 */
#include "foundation/text/string_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/parse.h"

namespace foundation {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kSeparators = "/\\";

// The characters that are escaped, and what follows the backslash for each.
constexpr std::string_view kEscaped = "\a\b\t\n\v\f\r\"'\\";
// Entry i here belongs to entry i of `kEscaped`, so both need the same length and order: the tab
// and its letter t are both at index 2.
constexpr std::string_view kEscapeLetters = "abtnvfr\"'\\";

bool IsAscii(char byte) { return (byte & 0x80) == 0; }

std::string WithSlashes(std::string_view path) { return engine::ReplaceAll(path, "\\", "/"); }

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view TrimBraces(std::string_view text) {
  text = TrimEnd(text, "{}");
  return text.substr(std::min(text.find_first_not_of("{}"), text.size()));
}

std::vector<std::string> Components(std::string_view path) {
  return engine::Split(engine::ReplaceAll(WithSlashes(path), ":", "/"), "/");
}

// Uses the largest unit that leaves at least 1, or the last of `units` however large the amount.
// 1572864 bytes start as 1536 KB, and one more division gives "1.50 MB". Anything below 1024,
// negative counts included, is printed as plain bytes.
std::string MemorySize(std::int64_t bytes, std::initializer_list<std::string_view> units) {
  if (bytes < 1024) return fmt::format("{} B", bytes);
  float amount = static_cast<float>(bytes) / 1024;
  auto unit = units.begin();
  // The whole number decides when to stop while the float carries the fraction, so both are
  // divided in step.
  for (bytes /= 1024; bytes >= 1024 && unit + 1 != units.end(); bytes /= 1024, ++unit) amount /= 1024;
  return engine::Format("{0:f2} {1}", amount, *unit);
}

}  // namespace

StringFunctions::FileName StringFunctions::SplitFilename(std::string_view qualifiedName) {
  const std::string path = WithSlashes(qualifiedName);
  const std::size_t nameStart = path.rfind('/') + 1;
  return {.baseName = path.substr(nameStart), .path = path.substr(0, nameStart)};
}

// Expects a bare name, because a dot in a directory would count too. Without a dot the extension
// is empty; ".profile" gives an empty base name and the extension "profile".
StringFunctions::FileName StringFunctions::SplitBaseFilename(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return {std::string(name.substr(0, dot)), std::string(dot == kNone ? "" : name.substr(dot + 1))};
}

StringFunctions::FileName StringFunctions::SplitFullFilename(std::string_view qualifiedName) {
  const FileName file = SplitFilename(qualifiedName);
  FileName parts = SplitBaseFilename(file.baseName);
  parts.path = file.path;
  return parts;
}

std::string StringFunctions::StandardisePath(std::string_view path) {
  const std::string standard = WithSlashes(path);
  return standard.empty() || standard.ends_with('/') ? standard : standard + '/';
}

std::string StringFunctions::StandardisePathWithoutSlash(std::string_view path) {
  return WithSlashes(TrimEnd(path, kSeparators));
}

std::string StringFunctions::RemoveExtension(std::string_view name) {
  // Whichever of the three comes last decides: in "a.b/c" it is the slash, so nothing is cut.
  const std::size_t last = name.find_last_of("./\\");
  return std::string(last != kNone && name[last] == '.' ? name.substr(0, last) : name);
}

std::string StringFunctions::MakeRelativePath(std::string_view workingDirectory, std::string_view fullPath) {
  const std::string_view directory = TrimEnd(workingDirectory, kSeparators);
  if (fullPath == workingDirectory || fullPath == directory)
    throw engine::RangeError("the path is the directory itself");
  // The next character must be a separator, or "/a/bc" would pass for a path inside "/a/b". It
  // exists, because equality was ruled out above.
  if (fullPath.starts_with(directory) && kSeparators.find(fullPath[directory.size()]) != kNone) {
    return std::string(fullPath.substr(directory.size() + 1));
  }

  const std::vector<std::string> from = Components(directory), to = Components(fullPath);
  // Each component left in `from` becomes one step up, followed by what is left in `to`: from
  // "C:/a/b" to "C:/a/c/d" that is b against c and d, which gives "..\c\d".
  const auto [fromRest, toRest] = std::ranges::mismatch(from, to);
  if (fromRest == from.begin()) return std::string(fullPath);
  std::vector<std::string> way(from.end() - fromRest, "..");
  way.insert(way.end(), toRest, to.end());
  return engine::Join(way, "\\");
}

std::string StringFunctions::SafeFormat(const engine::MaybeText& format, engine::Arguments args) {
  std::string text;
  engine::Guarded([&] { text = engine::FormatList(format.value_or(""), args); });
  return text;
}

std::string StringFunctions::FormatMemorySize(std::int32_t bytes) { return MemorySize(bytes, {"KB", "MB"}); }
std::string StringFunctions::FormatMemorySize(std::int64_t bytes) { return MemorySize(bytes, {"KB", "MB", "GB"}); }

int StringFunctions::CountOf(std::string_view text, char16_t character) {
  return static_cast<int>(std::ranges::count(engine::ToUtf16(text), character));
}

int StringFunctions::ByteLength(std::string_view text) {
  // Each UTF-16 unit counts 2 and each ASCII one gives 1 back: "a中" has 2 units and 1 ASCII byte,
  // so 4 - 1 = 3. A surrogate pair counts 4.
  return 2 * engine::Utf16Length(text) - static_cast<int>(std::ranges::count_if(text, IsAscii));
}

bool StringFunctions::ValidStringLength(std::string_view text, int minimum, int maximum) {
  const int length = ByteLength(text);
  return length >= minimum && length <= maximum;
}

bool StringFunctions::HasChinese(std::string_view text) { return !std::ranges::all_of(text, IsAscii); }

std::string StringFunctions::EncodeToUtf8(std::string_view text) {
  if (text.size() > kBufferSize) throw engine::RangeError(fmt::format("the text is longer than {} bytes", kBufferSize));
  std::string characters;
  characters.reserve(2 * text.size());
  for (const unsigned char byte : text) {
    // A character from 128 to 255 is itself two bytes of UTF-8.
    if (byte >= 0x80) characters += static_cast<char>(0xC0 | byte >> 6);
    // Clearing bit 6 of a high byte turns it into a UTF-8 continuation byte: E4 becomes C3 A4.
    characters += static_cast<char>(byte >= 0x80 ? byte & 0xBF : byte);
  }
  return characters;
}

// Undoes `EncodeToUtf8` by narrowing each character to one byte, so C3 A4 is E4 again, and reading
// those bytes as UTF-8. Above 255 only the low 8 bits of a character remain.
std::string StringFunctions::DecodeFromUtf8(std::string_view text) {
  std::array<char16_t, kBufferSize> buffer;
  std::array<char, kBufferSize> bytes;
  const std::u16string_view characters = engine::ToUtf16(text, buffer);
  std::ranges::transform(characters, bytes.begin(), [](char16_t character) { return static_cast<char>(character); });
  return engine::RepairUtf8({bytes.data(), characters.size()});
}

std::string StringFunctions::EncodeEscape(std::string_view text, int start, int end) {
  if (end < 0) end = engine::Utf16Length(text);
  if (text.empty() || start >= end) return {};
  std::string escaped;
  for (const char character : engine::Utf16Substring(text, start, engine::WrappingSubtract(end, start))) {
    const std::size_t escape = kEscaped.find(character);
    if (escape != kNone) escaped += '\\';
    escaped += escape == kNone ? character : kEscapeLetters[escape];
  }
  return escaped;
}

std::string StringFunctions::DecodeEscape(std::string_view text, std::string& builder) {
  if (text.empty()) return {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the end or before an unknown letter finds no match and is copied as it
    // stands.
    const std::size_t escape = text[i] == '\\' && i + 1 < text.size() ? kEscapeLetters.find(text[i + 1]) : kNone;
    builder += escape == kNone ? text[i] : kEscaped[escape];
    // Steps over the letter as well, so that the second of two backslashes cannot begin another
    // escape.
    if (escape != kNone) ++i;
  }
  return builder;
}

std::string StringFunctions::WordToUnicode(std::string_view text) {
  std::string codes;
  for (const unsigned character : engine::ToUtf16(text)) codes += fmt::format("\\u{:x}", character);
  return codes;
}

std::string StringFunctions::UnicodeToWord(std::string_view text) {
  // With the backslashes gone the "u" alone separates the codes. The loop leaves out the piece
  // before the first one.
  const std::vector<std::string> pieces = engine::Split(engine::ReplaceAll(text, "\\", ""), "u");
  std::u16string word;
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    const std::string_view code = engine::Trim(piece);
    if (code.empty() || code.find_first_not_of("0123456789abcdefABCDEF") != kNone) break;
    if (code.size() > 8) throw engine::OverflowError("a character code has more than 8 digits");
    word += static_cast<char16_t>(engine::Parse<unsigned>(code, 16));
  }
  return engine::ToUtf8(word);
}

std::string StringFunctions::ConvertToMd5(std::string_view text) {
  return engine::ToUpper(engine::ToHex(engine::Md5(text)));
}

void StringFunctions::AddNotRepeatList(std::vector<std::string>& list, std::string_view text) {
  if (!text.empty() && std::ranges::find(list, text) == list.end()) list.emplace_back(text);
}

engine::OrderedMap<int, int> StringFunctions::StringToIntDic(std::string_view text) {
  engine::OrderedMap<int, int> map;
  if (text.empty()) return map;
  // Drops the outer brackets by position, without looking at them. "[{1,10},{2,20}]" splits at the
  // commas into "{1", "10}", "{2" and "20}"; with the braces trimmed, each two neighbours are a
  // key and its value.
  const auto pieces = engine::Split(engine::Utf16Substring(text, 1, engine::Utf16Length(text) - 2), ",");
  const auto number = [&](int index) { return engine::Parse<int>(TrimBraces(engine::At(pieces, index))); };
  for (int i = 0; i < std::ssize(pieces); i += 2) map.Add(number(i), number(i + 1));
  return map;
}

}  // namespace foundation
