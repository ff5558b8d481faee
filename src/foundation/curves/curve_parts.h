#pragma once

#include <optional>

#include "engine/math/vector.h"

// What the curves of this folder are built from.
namespace GameBase::MathExt::EasyMath {

using engine::Vector2;
using engine::Vector3;

/// A position while a curve runs, and nothing once it is over.
using Position = std::optional<Vector3>;

/// A key curve of two keys, for a number or a vector. It is level before the first and after the second.
template <class T>
struct KeyCurve {
  float startTime = 0;
  T from{};
  float endTime = 0;
  T to{};
  bool straight = false;  ///< Otherwise both keys are flat.

  T Evaluate(float time) const {
    if (time >= endTime) return to;
    const float s = engine::InverseLerp(startTime, endTime, time);
    return engine::LerpUnclamped(from, to, straight ? s : s * s * (3 - 2 * s));
  }
};

/// Two key curves that meet.
template <class T>
struct TwoPartCurve {
  KeyCurve<T> first, second;

  /// From `start` at time 0, through `middle` at `split`, to `end` at `endTime`.
  static TwoPartCurve Through(T start, float split, T middle, T end, float endTime = 1) {
    return {{0, start, split, middle}, {split, middle, endTime, end}};
  }

  bool Covers(float time) const { return time >= 0 && time <= second.endTime; }
  T Evaluate(float time) const { return (time <= first.endTime ? first : second).Evaluate(time); }
};

/// How far along a curve is.
struct CurveClock {
  float total = 1;
  float elapsed = 0;
  float normalized = 0;

  /// False, with nothing changed, when that step would reach the end.
  bool Advance(float deltaTime) {
    if (!(total > elapsed + deltaTime)) return false;
    elapsed += deltaTime;
    normalized = elapsed / total;
    return true;
  }
};

}  // namespace GameBase::MathExt::EasyMath
