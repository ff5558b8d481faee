#pragma once

#include "foundation/curves/curve_parts.h"

namespace GameBase::MathExt::EasyMath {

/// A flight from a start to a target in a fixed time: the straight path plus an arc along the world's axes, which
/// peaks half way and reaches its full size from a distance of 8. The base of the other flights.
class ConstCurve {
 public:
  static constexpr Vector3 kDefaultArcSize{4, 3, 0};

  /// `rotation`, in radians, leans the arc from sideways (0) to upward.
  ConstCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation,
             Vector3 arcSize = kDefaultArcSize);
  virtual ~ConstCurve() = default;

  Vector3 targetVector() const { return m_targetVector; }
  float getCurveLifeTime() const { return m_clock.total; }

  void InitCurves(float rotation, Vector3 arcSize);
  /// The arc's offset; zero outside [0, 1].
  Vector3 EvaluateCurve(float normalizedTime) const;
  /// Keeps the time and the arc. Only a Straightline takes a new start.
  virtual void ResetTargetVector(Vector3 targetPos, Position startPos = {});
  /// Nothing, with no time spent, when that step would reach the end.
  virtual Position UpdateCurvePosByDeltaTime(float deltaTime);
  /// Nothing outside [0, 1].
  Position UpdateCurvePosByNormalizedTime(float normalizedTime) const;
  /// Drops the arc, after which evaluating it throws.
  void Clear() { m_arc.reset(); }

 protected:
  using Arc = TwoPartCurve<Vector3>;

  /// For a time from 0 to 1.
  virtual Vector3 PositionAt(float normalizedTime) const;
  Vector3 StraightPositionAt(float normalizedTime) const { return m_targetVector * normalizedTime + m_startPos; }
  Vector3 Peak(float rotation, Vector3 arcSize) const;

  CurveClock m_clock;
  Vector3 m_startPos;
  Vector3 m_targetVector;
  float m_arcScale = 0;
  std::optional<Arc> m_arc;
};

/// A flight without an arc.
class Straightline final : public ConstCurve {
 public:
  Straightline(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float speed)
      : ConstCurve(totalCurveTime, startPos, targetPos, 0, {}), m_speed(speed) {}

  void ResetTargetVector(Vector3 targetPos, Position startPos = {}) override;
  /// Keeps no time and never ends: this is where the speed leads `deltaTime` after the start.
  Position UpdateCurvePosByDeltaTime(float deltaTime) override;

 private:
  Vector3 PositionAt(float normalizedTime) const override { return StraightPositionAt(normalizedTime); }

  float m_speed;
};

/// A flight that hops once in every 4 units.
class SerpentineCurve final : public ConstCurve {
 public:
  SerpentineCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos)
      : ConstCurve(totalCurveTime, startPos, targetPos, 0, {3, 0, 0}) {}

 private:
  Vector3 PositionAt(float normalizedTime) const override;
};

}  // namespace GameBase::MathExt::EasyMath
