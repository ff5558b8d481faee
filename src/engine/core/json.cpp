/*
 * Parses JSON and CBOR into documents of bounded depth and turns the library's exceptions into
 * FormatErrors. Text is scanned for its nesting before it is parsed. CBOR has no brackets to count
 * that way, so its depth is counted while the document is built.
 */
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
      // Skips the character after a backslash, so that an escaped quote does not end the string
      // and brackets behind it stay uncounted.
      at += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kDeepestNesting;
}

/// Builds the document as the library's reader does, and stops that reader, which recurses, at the same depth.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit BoundedBuilder(Json& document) : json_sax_dom_parser(document) {}

  // These hide the base's functions without overriding them, which works because sax_parse is a
  // template and calls the handler by its own type. Returning false stops the parse: the 201st
  // open container is refused before it is built.
  bool start_object(std::size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
  bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }

  bool tooDeep() const { return tooDeep_; }

 private:
  bool Deeper() { return !(tooDeep_ = ++depth_ > kDeepestNesting); }

  int depth_ = 0;
  bool tooDeep_ = false;
};

/// The library's message without its code.
std::string Reason(const Json::exception& error) {
  const std::string_view message = error.what();
  return std::string(message.substr(message.find("] ") + 2));
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeeply(text)) throw FormatError("the JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FormatError("malformed JSON: " + Reason(error));
  }
}

Json ParseCbor(std::string_view bytes) {
  Json document;
  BoundedBuilder builder(document);
  bool whole = false;
  try {
    whole = Json::sax_parse(bytes, &builder, Json::input_format_t::cbor);
  } catch (const Json::exception& error) {
    throw FormatError("malformed CBOR: " + Reason(error));
  }
  // Must come before the test of `whole`, since a parse stopped for its depth returns false as
  // well and would be reported as malformed.
  if (builder.tooDeep()) throw FormatError("the CBOR is nested too deeply");
  if (!whole) throw FormatError("malformed CBOR");
  return document;
}

}  // namespace engine
