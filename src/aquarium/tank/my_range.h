#pragma once

#include "engine/math/random.h"

namespace Aquarium {

/// A range of template tuning with the last value drawn from it. Floats are drawn with both ends included, whole
/// numbers with the upper end left out; the ends may come in either order.
template <class T>
class RangeOf {
 public:
  RangeOf() = default;
  RangeOf(T min, T max) : _Min(min), _Max(max), _Current(min) {}
  RangeOf(T min, T max, T current) : _Min(min), _Max(max), _Current(current) {}

  T Min() const { return _Min; }
  T Max() const { return _Max; }
  T Current() const { return _Current; }
  void SetMin(T value) { _Min = value; }
  void SetMax(T value) { _Max = value; }
  void SetCurrent(T value) { _Current = value; }

  T GetRandom() const { return engine::Random::Range(_Min, _Max); }
  /// Draws like GetRandom and keeps the value as Current.
  T SetCurrentRandom() { return _Current = GetRandom(); }

  T _Min{};
  T _Max{};
  T _Current{};
};

class MyRange : public RangeOf<float> {
 public:
  using RangeOf::RangeOf;
  static MyRange Zero() { return {0, 0, 0}; }
  float GetLength() const { return _Max - _Min; }
};

/// Min when the two ends are equal.
class MyIntRange : public RangeOf<int> {
 public:
  using RangeOf::RangeOf;
  static MyIntRange Zero() { return {0, 0, 0}; }
};

}  // namespace Aquarium
