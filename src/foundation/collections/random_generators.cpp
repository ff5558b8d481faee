/*
 * Scales 32-bit draws to integer ranges, for separate generators and for the one that RandGen
 * shares through the engine's state.
 */
#include "foundation/collections/random_generators.h"

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/math/random.h"

namespace GameBase::UtilsExt {
namespace {

int IntoRange(std::uint32_t draw, int min, int max) {
  const std::int64_t range = engine::WrappingSubtract(max, min);
  // Widening to 64 bits keeps the product from overflowing. For 10 to 20, a draw of 2^31 gives 10
  // + 5 = 15, and the highest draw gives 19, so `max` is not reached.
  return engine::WrappingAdd(min, static_cast<int>(draw * range / (std::int64_t{1} << 32)));
}

}  // namespace

int KVRTRandom::Rand(int min, int max) { return min == max ? max : IntoRange(Rand(), min, max); }

std::uint32_t RandGen::Rand() { return engine::State<KVRTRandom>().Rand(); }
int RandGen::Rand(int min, int max) { return IntoRange(Rand(), min, max); }

int RandGen::RandAlone(int min, int max) {
  // Equal limits pass this check.
  if (min > max) throw engine::RangeError("the range ends before it starts");
  return engine::Random::Range(min, max);
}

}  // namespace GameBase::UtilsExt
