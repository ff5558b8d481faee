/*
 * Encrypts and decrypts whole buffers with AES in ECB mode through OpenSSL; both public functions
 * run the same steps and differ only in a direction flag.
 */
#include "engine/core/cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/errors.h"

namespace engine {
namespace {

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_ecb();
  if (key.size() == 24) return EVP_aes_192_ecb();
  if (key.size() == 32) return EVP_aes_256_ecb();
  throw ArgumentError("an AES key has 16, 24 or 32 bytes");
}

std::string RunCipher(std::string_view bytes, std::string_view key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so output can outgrow input: 16 bytes encrypt to 32. The extra
  // room covers that, and the resize below cuts off what was not written.
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(result.data());
  const auto in = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  int body = 0;
  int tail = 0;
  // The order matters: Update sets body, and Final writes the last block right behind it. On
  // decryption Final also checks the padding, which is where a wrong key usually shows.
  if (!EVP_CipherInit(context.get(), CipherFor(key), in(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), out, &body, in(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal(context.get(), out + body, &tail)) {
    throw FormatError("the cipher text does not fit the key");
  }
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string EncryptAesEcb(std::string_view bytes, std::string_view key) { return RunCipher(bytes, key, true); }

std::string DecryptAesEcb(std::string_view bytes, std::string_view key) { return RunCipher(bytes, key, false); }

}  // namespace engine
