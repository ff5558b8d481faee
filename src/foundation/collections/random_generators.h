#pragma once

#include <cstdint>

namespace GameBase::UtilsExt {

/// A linear congruential generator that gives the same numbers in every run.
class KVRTRandom {
 public:
  std::uint32_t Rand() { return mRand = mRand * 1103515245u + 12345u; }
  int Rand(int max) { return Rand(0, max); }
  /// `max` is excluded. An empty range gives `max` and draws nothing.
  int Rand(int min, int max);

 private:
  std::uint32_t mRand = 123;
};

/// The same generator, once for the whole run.
namespace RandGen {

std::uint32_t Rand();
/// Draws even for an empty range.
int Rand(int min, int max);
inline int Rand(int max) { return Rand(0, max); }

// These draw from the engine's stream, and leave the generator as it is. Crossed limits throw a RangeError.
int RandAlone(int min, int max);
inline int RandAlone(int max = INT32_MAX) { return RandAlone(0, max); }

}  // namespace RandGen
}  // namespace GameBase::UtilsExt
