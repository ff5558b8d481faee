/*
 * Encrypts text with AES in ECB mode and writes it as Base64, and undoes both in reverse order.
 * Each call works with the key it is given.
 */
#include "shell/tools/data_encryption.h"

#include "engine/core/cipher.h"
#include "engine/core/context.h"
#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/device/settings.h"

DataEncryption::DataEncryption() : strkeyValue(engine::State<engine::Settings>().Text("encryption.defaultKey")) {}

DataEncryption& DataEncryption::Instance() { return engine::State<DataEncryption>(); }

std::string DataEncryption::EncryptionContent(std::string_view content, std::string_view key) const {
  return engine::ToBase64(engine::EncryptAesEcb(content, key));
}

std::string DataEncryption::DecipheringContent(std::string_view base64, std::string_view key) const {
  // The repair comes last, so this suits text rather than arbitrary bytes.
  return engine::RepairUtf8(engine::DecryptAesEcb(engine::FromBase64(base64), key));
}
