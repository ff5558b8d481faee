#pragma once

#include "foundation/curves/curve_parts.h"

namespace GameBase::MathExt::EasyMath {

/// A flight whose way over the ground and whose height each have an easing of their own.
class ComplexCurve {
 public:
  /// A part with DEFAULT stays at zero; one with `rolling` spirals in, either way round at random.
  enum class CurveEaseType { DEFAULT = -1, linear, easeOutBounce, easeOutQuad, easeInQuad, easeOutQuart, rolling };

  ComplexCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, CurveEaseType curveTypeXZ,
               CurveEaseType curveTypeY);

  /// Nothing, with no time spent, when that step would reach the end.
  Position UpdateCurvePosByDeltaTime(float deltaTime);
  /// The scale at the last step.
  float UpdateScale() const { return engine::Lerp(m_startScale, m_tagScale, m_clock.normalized); }

  /// Keeps the time.
  void ResetTargetVector(Vector3 targetPos, Position startPos = {});
  void ResetScale(float targetScale, float startScale);

  Vector3 CaculateByCurve(Vector3 startPos, Vector3 endPos, CurveEaseType curveType, float value) const;
  static float SwitchEaseCurve(CurveEaseType type, float normalized);

 private:
  CurveClock m_clock;
  Vector3 m_startPos, m_endPos;
  CurveEaseType m_easeTypeXZ, m_easeTypeY;
  float m_startScale = 1, m_tagScale = 1;
  int m_rollDir;
};

}  // namespace GameBase::MathExt::EasyMath
