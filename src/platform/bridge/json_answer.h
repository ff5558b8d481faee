#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"

/// A value of the JSON that a partner or the pay server has sent. Scripts index it by key and read it with `tostring`.
class JsonAnswer : public engine::Object {
 public:
  /// Throws a FormatError unless the text is a JSON object.
  static std::shared_ptr<JsonAnswer> Parse(std::string_view text);
  explicit JsonAnswer(std::shared_ptr<const engine::Json> value) : value_(std::move(value)) {}

  /// Throws a KeyNotFoundError.
  std::shared_ptr<JsonAnswer> operator[](const std::string& key) const;
  /// A text as it is, and anything else as JSON.
  std::string Text() const;
  std::string TextOf(const std::string& key) const { return (*this)[key]->Text(); }
  /// A whole number, quoted or not. Throws for anything else.
  int IntOf(const std::string& key) const;

 private:
  std::shared_ptr<const engine::Json> value_;
};

/// Compact, with the keys in the order they were added. Bytes that are not UTF-8 become U+FFFD.
std::string CompactJson(const engine::Json& json);
