#include "engine/math/random.h"

#include <random>

#include "engine/core/context.h"

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are worked out here.
struct Stream {
  std::mt19937_64 generator{0};
};

std::uint64_t Bits() { return State<Stream>().generator(); }

/// Drawn from the surrounding cube until it lies within the unit ball.
template <class V>
V InsideUnitBall() {
  V point;
  do {
    for (std::size_t axis = 0; axis < sizeof(V) / sizeof(float); ++axis) point[axis] = Range(-1.f, 1.f);
  } while (point.sqrMagnitude() > 1 || point.sqrMagnitude() < 1e-8f);
  return point;
}

}  // namespace

void Seed(std::uint64_t seed) { State<Stream>().generator.seed(seed); }

float Value() {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Bits() & kSteps) / kSteps;
}

float Range(float from, float to) { return std::lerp(from, to, Value()); }

int Range(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  if (span == 0) return from;
  const auto step = static_cast<std::int64_t>(Bits() % std::abs(span));
  return static_cast<int>(span > 0 ? from + step : from - step);
}

Vector2 InsideUnitCircle() { return InsideUnitBall<Vector2>(); }

Vector3 InsideUnitSphere() { return InsideUnitBall<Vector3>(); }

Vector3 OnUnitSphere() { return InsideUnitSphere().normalized(); }

Quaternion Rotation() {
  const auto [x, y, z, w] = InsideUnitBall<Vector4>();
  return Quaternion{x, y, z, w}.normalized();
}

}  // namespace engine::Random
