#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <numbers>
#include <vector>

/// Everything is authored in the engine's frame: left-handed, x right, y up, z forward, in metres.
namespace generate {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Color = glm::vec4;  ///< As displayed (not linearised), with straight alpha.
using glm::mix;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// The colour 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
inline Color Brighten(Color color, float factor) { return {Vec3(color) * factor, color.a}; }
inline Color Fade(Color color, float opacity) { return {Vec3(color), color.a * opacity}; }

inline float Saturate(float x) { return std::clamp(x, 0.f, 1.f); }
inline float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Eases from 0 where x is `from` to 1 where x is `to`. Either may be the larger.
inline float Ramp(float from, float to, float x) {
  const float t = Saturate((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// 1 at `centre`, easing to 0 at `reach` on both sides of it.
inline float Bump(float centre, float reach, float x) { return Ramp(reach, 0, std::abs(x - centre)); }

/// Sine and cosine of whole turns, which keeps loops and circles free of pi.
inline float Sin(float turns) { return std::sin(turns * kTau); }
inline float Cos(float turns) { return std::cos(turns * kTau); }
inline Vec2 Polar(float turns, float radius = 1) { return Vec2(Cos(turns), Sin(turns)) * radius; }

/// Degrees about z, then x, then y, as in the engine.
inline Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

/// A smooth curve through one or more keys, evenly spaced over t in [0, 1]. It holds its ends outside that range.
template <class T>
class Spline {
 public:
  Spline(std::initializer_list<T> keys) : keys(keys) {}

  T operator()(float t) const {
    const float place = Saturate(t) * static_cast<float>(keys.size() - 1);
    const int i = static_cast<int>(place);
    const float f = place - static_cast<float>(i);
    const T a = Key(i - 1), b = Key(i), c = Key(i + 1), d = Key(i + 2);
    return b + 0.5f * f * (c - a + f * (2.f * a - 5.f * b + 4.f * c - d + f * (3.f * (b - c) + d - a)));
  }

 private:
  T Key(int i) const { return keys[std::clamp(i, 0, static_cast<int>(keys.size()) - 1)]; }

  std::vector<T> keys;
};

}  // namespace generate
