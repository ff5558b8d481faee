/*
 * Compares, wraps and steps single floats. PingPong and DeltaAngle build on Repeat, and SmoothDamp
 * borrows the Vector3 version.
 */
#include "engine/math/scalar.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace engine {

bool Approximately(float a, float b) {
  // Without a floor, the strict comparison would call 0 and 0 different.
  constexpr float kFloor = std::numeric_limits<float>::denorm_min() * 8;
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

// Flooring wraps negatives upward: -90 in 360 gives 270. Clamp catches rounding at the ends.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vector3 speed{velocity};
  const float result = SmoothDamp(Vector3{current}, Vector3{target}, speed, smoothTime, deltaTime, maxSpeed).x;
  velocity = speed.x;
  return result;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, wrapped to 20; the other way gives 340, then -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

}  // namespace engine
