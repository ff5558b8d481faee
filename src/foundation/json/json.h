#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace GameBase::JsonExt {

/// The second kind of list, written between "<" and ">".
struct AngleList : engine::Object {
  explicit AngleList(std::vector<engine::Value> elements) : items(std::move(elements)) {}

  /// Null when `value` is none.
  static const AngleList* In(const engine::Value& value) { return dynamic_cast<const AngleList*>(value.object()); }

  std::vector<engine::Value> items;
};

/// A forgiving dialect of JSON, in which commas are optional and which has angle lists. Strict JSON is read with
/// `engine::ParseJson`.
namespace Json {

/// Deeper nesting is not read, and not written.
inline constexpr int kMaxDepth = 256;

/// The first value of `text`: nil, a flag, an integer, a double, a text, a List, a Map or an AngleList. A malformed
/// one reads as nil, and a malformed number as 0. Only a broken "\u" escape throws, with a FormatError.
engine::Value Deserialize(std::string_view text);

/// In ASCII. A vector becomes a list with four decimals, and a value that JSON has no form for, its text.
std::string Serialize(const engine::Value& value);
/// With a line for each element and member, indented by tabs.
std::string SerializePretty(const engine::Value& value);

}  // namespace Json

/// The components of a vector of any size; none for another value.
std::vector<float> ComponentsOf(const engine::Value& vector);

}  // namespace GameBase::JsonExt
