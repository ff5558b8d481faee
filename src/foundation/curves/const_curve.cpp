#include "foundation/curves/const_curve.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace GameBase::MathExt::EasyMath {

ConstCurve::ConstCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation, Vector3 arcSize)
    : m_clock{totalCurveTime}, m_startPos(startPos), m_targetVector(targetPos - startPos) {
  InitCurves(rotation, arcSize);
}

void ConstCurve::InitCurves(float rotation, Vector3 arcSize) {
  constexpr float kFullSizeDistance = 8;
  m_arcScale = std::min(m_targetVector.sqrMagnitude() / (kFullSizeDistance * kFullSizeDistance), 1.f);
  m_arc = Arc::Through({}, 0.5f, Peak(rotation, arcSize), {});
}

Vector3 ConstCurve::EvaluateCurve(float normalizedTime) const {
  const Arc& arc = engine::Require(m_arc);
  return arc.Covers(normalizedTime) ? arc.Evaluate(normalizedTime) : Vector3::Zero();
}

void ConstCurve::ResetTargetVector(Vector3 targetPos, Position) { m_targetVector = targetPos - m_startPos; }

Position ConstCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  return m_clock.Advance(deltaTime) ? UpdateCurvePosByNormalizedTime(m_clock.normalized) : std::nullopt;
}

Position ConstCurve::UpdateCurvePosByNormalizedTime(float normalizedTime) const {
  return normalizedTime >= 0 && normalizedTime <= 1 ? Position(PositionAt(normalizedTime)) : std::nullopt;
}

Vector3 ConstCurve::PositionAt(float normalizedTime) const {
  return EvaluateCurve(normalizedTime) + StraightPositionAt(normalizedTime);
}

Vector3 ConstCurve::Peak(float rotation, Vector3 arcSize) const {
  return Vector3{std::cos(rotation) * arcSize.x, std::abs(std::sin(rotation) * arcSize.y), arcSize.z} * m_arcScale;
}

void Straightline::ResetTargetVector(Vector3 targetPos, Position startPos) {
  m_startPos = startPos.value_or(m_startPos);
  ConstCurve::ResetTargetVector(targetPos);
}

Position Straightline::UpdateCurvePosByDeltaTime(float deltaTime) {
  return m_startPos + m_targetVector.normalized() * deltaTime * m_speed;
}

Vector3 SerpentineCurve::PositionAt(float normalizedTime) const {
  const float hop = EvaluateCurve(std::fmod(m_targetVector.magnitude() / 4 * normalizedTime, 1.f)).x;
  return Vector3::Up() * hop + StraightPositionAt(normalizedTime);
}

}  // namespace GameBase::MathExt::EasyMath
