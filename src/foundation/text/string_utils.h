#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace foundation {

/// The members of both `StringUtils` classes that keep nothing between calls. A "character" is a UTF-16 unit.
class StringFunctions {
 public:
  struct FileName {
    std::string baseName;
    std::string extension;  ///< Without its dot.
    std::string path;       ///< With its closing slash.
  };

  // In a path both the slash and the backslash separate.

  /// Fills `baseName`, which keeps any extension, and `path`.
  static FileName SplitFilename(std::string_view qualifiedName);
  /// Fills `baseName` and `extension`, splitting at the last dot.
  static FileName SplitBaseFilename(std::string_view name);
  static FileName SplitFullFilename(std::string_view qualifiedName);
  /// With slashes only, and ending in one unless it is empty.
  static std::string StandardisePath(std::string_view path);
  static std::string StandardisePathWithoutSlash(std::string_view path);
  /// Cuts at the last dot of the last component.
  static std::string RemoveExtension(std::string_view name);
  /// The way from a directory to `fullPath`; one that has to climb is written with backslashes. A path with another
  /// root comes back unchanged, and the directory itself throws a RangeError.
  static std::string MakeRelativePath(std::string_view workingDirectory, std::string_view fullPath);

  /// Composite formatting that logs an error and gives empty text in place of throwing it.
  static std::string SafeFormat(const engine::MaybeText& format, engine::Arguments args);
  /// "512 B", "1.50 KB", "2048.00 MB".
  static std::string FormatMemorySize(std::int32_t bytes);
  /// Goes on to GB.
  static std::string FormatMemorySize(std::int64_t bytes);

  static int CountOf(std::string_view text, char16_t character);
  /// The display length: 1 for an ASCII character and 2 for any other.
  static int ByteLength(std::string_view text);
  static bool ValidStringLength(std::string_view text, int minimum, int maximum);
  /// Whether any character lies outside ASCII.
  static bool HasChinese(std::string_view text);

  /// The most that the next two take, in bytes and in characters; more throws a RangeError.
  static constexpr std::size_t kBufferSize = 1024;
  /// One character for each byte of the text's UTF-8 form.
  static std::string EncodeToUtf8(std::string_view text);
  static std::string DecodeFromUtf8(std::string_view text);

  /// The characters from `start` up to `end` (negative for the text's end), with quotes, backslashes and the common
  /// control characters escaped.
  static std::string EncodeEscape(std::string_view text, int start = 0, int end = -1);
  /// Appends the text with those escapes undone to `builder`, and gives all that it then holds. Empty text gives
  /// empty text.
  static std::string DecodeEscape(std::string_view text, std::string& builder);
  /// Each character as a backslash, a "u" and its code in hexadecimal, without leading zeros.
  static std::string WordToUnicode(std::string_view text);
  /// The reverse, as far as the first malformed code. One of more than 8 digits throws an OverflowError.
  static std::string UnicodeToWord(std::string_view text);
  /// In upper case.
  static std::string ConvertToMd5(std::string_view text);

  /// Appends a text that is neither empty nor in the list yet.
  static void AddNotRepeatList(std::vector<std::string>& list, std::string_view text);
  /// Reads "[{1,10},{2,20}]". Throws for anything but pairs of integers with distinct keys.
  static engine::OrderedMap<int, int> StringToIntDic(std::string_view text);
};

/// Adds the members that work in a builder, which each `Owner` has its own of. Main thread only.
template <class Owner>
class StringUtilsOf : public StringFunctions {
 public:
  /// As the last user left it. Finish with it before calling the other members below.
  static std::string& stringBuilder() { return engine::State<Builder>().text; }
  static std::string& newStringBuilder() { return stringBuilder().erase(); }

  /// Joins texts, texts that may be absent, other values and lists of these. It allocates only its result.
  template <class... Parts>
  static std::string CombineString(const Parts&... parts) {
    std::string& builder = newStringBuilder();
    (Append(builder, parts), ...);
    return builder;
  }

  using StringFunctions::DecodeEscape;
  static std::string DecodeEscape(std::string_view text) { return DecodeEscape(text, newStringBuilder()); }

 private:
  struct Builder {
    std::string text;
  };

  template <class Part>
  static void Append(std::string& builder, const Part& part) {
    if constexpr (std::is_convertible_v<Part, std::string_view> || std::same_as<Part, char>) {
      builder += part;
    } else if constexpr (std::same_as<Part, engine::MaybeText>) {
      if (part) builder += *part;
    } else if constexpr (requires { std::begin(part); }) {
      for (const auto& item : part) Append(builder, item);
    } else {
      builder += engine::ToText(part);
    }
  }
};

}  // namespace foundation

namespace Utils {
struct StringUtils : foundation::StringUtilsOf<StringUtils> {};
}  // namespace Utils

namespace GameBase::StringExt {
struct StringUtils : foundation::StringUtilsOf<StringUtils> {};
}  // namespace GameBase::StringExt
