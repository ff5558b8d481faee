#pragma once

#include "kit/maths.h"

namespace generate {

/// A repeatable stream of numbers. The standard distributions differ between libraries, so they are not used.
class Random {
 public:
  explicit Random(uint32_t seed) : state(seed * 7919) {}

  /// Uniform in [low, high).
  float operator()(float low = 0, float high = 1);

 private:
  uint32_t state;
};

/// Smooth noise in [0, 1] with features one unit wide. With a `period` it repeats after that many units.
float Noise(Vec2 point, int period = 0);

/// Octaves of `Noise`, each twice as fine and half as strong as the last; in [0, 1].
float Clouds(Vec2 point, int octaves = 3, int period = 0);

}  // namespace generate
