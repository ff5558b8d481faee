#include "platform/bridge/json_answer.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/parse.h"

std::shared_ptr<JsonAnswer> JsonAnswer::Parse(std::string_view text) {
  // The parser's own message quotes the text, and an answer may hold a token.
  try {
    auto document = std::make_shared<const engine::Json>(engine::ParseJson(text));
    if (document->is_object()) return std::make_shared<JsonAnswer>(std::move(document));
  } catch (const engine::FormatError&) {
  }
  throw engine::FormatError("the answer is not a JSON object");
}

std::shared_ptr<JsonAnswer> JsonAnswer::operator[](const std::string& key) const {
  if (!value_->contains(key)) throw engine::KeyNotFoundError("the answer has no '" + key + "'");
  return std::make_shared<JsonAnswer>(std::shared_ptr<const engine::Json>(value_, &value_->at(key)));
}

std::string JsonAnswer::Text() const { return value_->is_string() ? value_->get<std::string>() : CompactJson(*value_); }

int JsonAnswer::IntOf(const std::string& key) const { return engine::Parse<int>(TextOf(key)); }

std::string CompactJson(const engine::Json& json) {
  return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}
