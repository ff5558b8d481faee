#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// Objects keep their keys in order. Include <nlohmann/json.hpp> in the .cpp file that works with one.
using Json = nlohmann::ordered_json;

/// Throws a FormatError for malformed text and for nesting so deep that walking it would be unsafe.
Json ParseJson(std::string_view text);
/// The same for CBOR: malformed bytes, bytes left over and nesting that deep are a FormatError.
Json ParseCbor(std::string_view bytes);

}  // namespace engine
