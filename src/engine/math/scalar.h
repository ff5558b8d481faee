#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/numbers.h"

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Tests the low end first, so limits that are crossed are harmless.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

// Interpolation of anything with + and *: numbers, vectors, colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "write the first argument as a float");
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
/// A critically damped spring toward `target` that takes about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// The shortest turn from one angle to the other, in (-180, 180] degrees.
float DeltaAngle(float from, float to);

}  // namespace engine
