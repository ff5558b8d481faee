#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 200;

/// Looked at before parsing, because even copying or printing a deep document recurses.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size() && depth <= kDeepestNesting; ++at) {
    const char c = text[at];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      at += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kDeepestNesting;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeeply(text)) throw FormatError("the JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw FormatError("malformed JSON: " + std::string(message.substr(message.find("] ") + 2)));
  }
}

}  // namespace engine
