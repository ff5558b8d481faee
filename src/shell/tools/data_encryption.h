#pragma once

#include <string>
#include <string_view>

/// Text to Base64 and back through AES in ECB mode. A key has 16, 24 or 32 bytes; any other, or a cipher text that
/// does not fit it, throws.
class DataEncryption {
 public:
  DataEncryption();

  static DataEncryption& Instance();

  std::string EncryptionContent(std::string_view content, std::string_view key) const;
  std::string DecipheringContent(std::string_view base64, std::string_view key) const;

  /// The setting "encryption.defaultKey", for callers that have no key of their own.
  std::string strkeyValue;
};
