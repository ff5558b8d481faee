#pragma once

#include <string>
#include <string_view>

namespace engine {

// The digests come as raw bytes; pass them through ToHex for text.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is passed over; anything else that is not Base64 throws a FormatError.
std::string FromBase64(std::string_view text);

}  // namespace engine
