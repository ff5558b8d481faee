#include "foundation/curves/scaleable_anime_curve.h"

#include "engine/math/quaternion.h"
#include "foundation/curves/bezier.h"

namespace GameBase::MathExt::EasyMath {

ScaleableAnimeCurve::ScaleableAnimeCurve(float totalCurveTime, Vector3 targetVector, float curveAssociate,
                                         float curveRotate)
    : m_clock{totalCurveTime},
      m_innerPoint(engine::Quaternion::AngleAxis(curveRotate, Vector3::Forward()) * Vector3{1, curveAssociate, 0}) {
  ResetTargetPos(targetVector);
  InitCurve();
}

void ScaleableAnimeCurve::ResetTargetPos(Vector3 targetVector) {
  const auto offZero = [](float c) { return std::abs(c) < 0.1f ? 0.1f * engine::Sign(c) : c; };
  m_targetVector = {offZero(targetVector.x), offZero(targetVector.y), offZero(targetVector.z)};
}

void ScaleableAnimeCurve::InitCurve() {
  constexpr float kSplit = 0.7f;
  const std::vector points{Vector3::Zero(), m_innerPoint, Vector3::One()};
  const UnlimitedPointBezier bend(std::make_shared<std::vector<Vector3>>(points));
  m_curve = TwoPartCurve<Vector3>::Through({}, kSplit, bend.InterpolationPos(kSplit), Vector3::One());
}

Vector3 ScaleableAnimeCurve::EvaluateCurve(float normalizedTime) const {
  return normalizedTime < 1 ? m_curve.Evaluate(normalizedTime) : Vector3::Zero();
}

Position ScaleableAnimeCurve::ScaleCurvePosByDeltaTime(float deltaTime) {
  return m_clock.Advance(deltaTime) ? ScaleCurvePosByCurrentTime(m_clock.elapsed) : std::nullopt;
}

Position ScaleableAnimeCurve::ScaleCurvePosByCurrentTime(float currentTime) const {
  if (!(currentTime < m_clock.total)) return std::nullopt;
  return Scale(EvaluateCurve(currentTime / m_clock.total), m_targetVector);
}

Position ScaleableAnimeCurve::OffsetCurvePosByDeltaTime(float deltaTime) {
  if (!m_clock.Advance(deltaTime)) return std::nullopt;
  const float time = m_clock.normalized;
  return Scale(EvaluateCurve(time) - Vector3::One() * time + m_targetVector * time, m_targetVector);
}

}  // namespace GameBase::MathExt::EasyMath
