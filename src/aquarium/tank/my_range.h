#pragma once

namespace Aquarium {

/// A float range of template tuning with the last value drawn from it. Both ends are drawn; they may come in either
/// order.
class MyRange {
 public:
  MyRange() = default;
  MyRange(float min, float max) : _Min(min), _Max(max), _Current(min) {}
  MyRange(float min, float max, float current) : _Min(min), _Max(max), _Current(current) {}

  static MyRange Zero() { return {0, 0, 0}; }

  float Min() const { return _Min; }
  float Max() const { return _Max; }
  float Current() const { return _Current; }
  void SetMin(float value) { _Min = value; }
  void SetMax(float value) { _Max = value; }
  void SetCurrent(float value) { _Current = value; }

  float GetRandom() const;
  /// Draws like GetRandom and keeps the value as Current.
  float SetCurrentRandom();
  float GetLength() const { return _Max - _Min; }

  float _Min = 0;
  float _Max = 0;
  float _Current = 0;
};

/// The same for whole numbers, whose upper end is never drawn.
class MyIntRange {
 public:
  MyIntRange() = default;
  MyIntRange(int min, int max) : _Min(min), _Max(max), _Current(min) {}
  MyIntRange(int min, int max, int current) : _Min(min), _Max(max), _Current(current) {}

  static MyIntRange Zero() { return {0, 0, 0}; }

  int Min() const { return _Min; }
  int Max() const { return _Max; }
  int Current() const { return _Current; }
  void SetMin(int value) { _Min = value; }
  void SetMax(int value) { _Max = value; }
  void SetCurrent(int value) { _Current = value; }

  /// In [Min, Max); Min when the two are equal.
  int GetRandom() const;
  int SetCurrentRandom();

  int _Min = 0;
  int _Max = 0;
  int _Current = 0;
};

}  // namespace Aquarium
