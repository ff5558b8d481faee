#include "foundation/files/enc_dec.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/digest.h"
#include "engine/core/errors.h"
#include "engine/device/settings.h"
#include "foundation/collections/random_generators.h"

namespace GameBase::EncDec {
namespace {

Mask LoadMask() {
  Mask mask;
  const std::string given = engine::FromBase64(engine::State<engine::Settings>().Text("encDec.maskTable"));
  if (given.empty()) {
    std::ranges::generate(mask, [random = UtilsExt::KVRTRandom()]() mutable { return random.Rand(1, 256); });
  } else if (given.size() == mask.size()) {
    std::ranges::copy(given, mask.begin());
  } else {
    throw engine::ContentError("the setting encDec.maskTable does not hold 128 bytes");
  }
  return mask;
}

struct LoadedMask {
  Mask mask = LoadMask();
};

std::span<char> Shift(std::span<char> bytes, int sign) {
  const Mask& mask = MaskTable();
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] + sign * mask[i % mask.size()]);
  return bytes;
}

}  // namespace

const Mask& MaskTable() { return engine::State<LoadedMask>().mask; }

std::span<char> Enc(std::span<char> bytes) { return Shift(bytes, 1); }
std::span<char> Dec(std::span<char> bytes) { return Shift(bytes, -1); }

}  // namespace GameBase::EncDec
