#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

/// A way of storing text as bytes. Both directions are lenient: what cannot be converted is replaced.
class Encoding : public Object {
 public:
  /// UTF-8, the platform's default.
  Encoding() = default;
  /// By any of its usual names: "utf-8", "gb2312", "utf-16" (little-endian). Throws an ArgumentError for an unknown
  /// one.
  explicit Encoding(std::string_view name);

  const std::string& name() const { return name_; }
  /// Empty for an encoding that has none.
  std::string_view byteOrderMark() const;

  /// Without a byte-order mark.
  std::string Encode(std::string_view text) const;
  /// A leading byte-order mark is dropped, and names the encoding in place of this one.
  std::string Decode(std::string_view bytes) const;

 private:
  std::string name_ = "UTF-8";
};

/// With U+FFFD in place of every malformed sequence.
std::string RepairUtf8(std::string_view bytes);
/// ToUtf16 without allocating: gives the part of `buffer` that it filled. Throws a RangeError when that is too short.
std::u16string_view ToUtf16(std::string_view text, std::span<char16_t> buffer);

}  // namespace engine
