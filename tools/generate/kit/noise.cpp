/*
 * Derives repeatable numbers from an integer hash. `Random` hashes a counter, while `Noise` hashes
 * the corners of a grid cell and blends between them, and `Clouds` sums that at several scales.
 */
#include "kit/noise.h"

namespace generate {
namespace {

float Hash(uint32_t x) {
  x = (x ^ x >> 16) * 0x7feb352dU;
  x = (x ^ x >> 15) * 0x846ca68bU;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>((x ^ x >> 16) >> 8) / (1 << 24);
}

float Lattice(glm::ivec2 cell, int period) {
  // `%` keeps the sign, so the period is added once: with period 4, cell -1 becomes -1, then 3.
  if (period > 0) cell = (cell % period + period) % period;
  return Hash(static_cast<uint32_t>(cell.x) * 73856093U + static_cast<uint32_t>(cell.y) * 19349663U + 1);
}

}  // namespace

float Random::operator()(float low, float high) { return mix(low, high, Hash(++state)); }

float Noise(Vec2 point, int period) {
  const Vec2 corner = glm::floor(point);
  const Vec2 blend = glm::smoothstep(0.f, 1.f, point - corner);
  const auto at = [&](int x, int y) { return Lattice(glm::ivec2(corner) + glm::ivec2(x, y), period); };
  return mix(mix(at(0, 0), at(1, 0), blend.x), mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

float Clouds(Vec2 point, int octaves, int period) {
  float sum = 0, total = 0, weight = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // The period doubles along with the point's scale, so every octave repeats over the same
    // stretch of the input.
    sum += weight * Noise(point, period << octave);
    total += weight;
    weight /= 2;
    point = point * 2.f + 17.3f;
  }
  return sum / total;
}

}  // namespace generate
