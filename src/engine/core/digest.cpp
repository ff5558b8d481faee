/*
 * Wraps OpenSSL's one-shot calls so that hashes, hex and Base64 pass through the engine as strings
 * of raw bytes. Digest sizes its result by the algorithm, and failures surface as engine errors.
 */
#include "engine/core/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <cctype>

#include "engine/core/errors.h"

namespace engine {
namespace {

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr)) {
    throw InvalidOperationError("the digest is not available");
  }
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of three, become four characters, and one more is for the NUL that
  // EVP_EncodeBlock writes. Four bytes give a buffer of 9, cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
  // With nothing but "=", or nothing at all, npos + 1 wraps to 0.
  const std::size_t length = packed.find_last_not_of('=') + 1;
  const std::size_t padding = packed.size() - length;

  std::string bytes(packed.size() / 4 * 3, '\0');
  if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < length ||
      EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) != std::ssize(bytes)) {
    throw FormatError("the text is not Base64");
  }
  // The decoder turns padding into zero bytes, so "TQ==" decodes to three bytes and keeps one.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
