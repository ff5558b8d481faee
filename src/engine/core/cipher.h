#pragma once

#include <string>
#include <string_view>

namespace engine {

// AES in ECB mode with PKCS #7 padding, for data that others keep in that form: equal blocks give equal cipher text,
// so choose it for nothing new. A key that is not 16, 24 or 32 bytes long throws an ArgumentError.
std::string EncryptAesEcb(std::string_view bytes, std::string_view key);
/// Throws a FormatError when the result is not padded properly.
std::string DecryptAesEcb(std::string_view bytes, std::string_view key);

}  // namespace engine
