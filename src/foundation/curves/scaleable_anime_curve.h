#pragma once

#include "foundation/curves/curve_parts.h"

namespace GameBase::MathExt::EasyMath {

/// A bent curve from the origin to (1, 1, 1), stretched to reach a target. Each update gives nothing at the end.
class ScaleableAnimeCurve {
 public:
  /// It bends toward (1, `curveAssociate`, 0), turned about z by `curveRotate` degrees.
  ScaleableAnimeCurve(float totalCurveTime, Vector3 targetVector, float curveAssociate, float curveRotate);

  /// Each component is kept at least 0.1 away from zero.
  void ResetTargetPos(Vector3 targetVector);
  void InitCurve();
  /// Before stretching. Zero from time 1 on.
  Vector3 EvaluateCurve(float normalizedTime) const;

  Position ScaleCurvePosByDeltaTime(float deltaTime);
  /// Leaves the time that has run as it is.
  Position ScaleCurvePosByCurrentTime(float currentTime) const;
  /// The bend alone, laid over the straight way to the target, and then stretched too.
  Position OffsetCurvePosByDeltaTime(float deltaTime);

 private:
  CurveClock m_clock;
  Vector3 m_innerPoint;
  Vector3 m_targetVector;
  TwoPartCurve<Vector3> m_curve;
};

}  // namespace GameBase::MathExt::EasyMath
