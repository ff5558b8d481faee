#include "foundation/curves/complex_curve.h"

#include "engine/math/random.h"
#include "foundation/math/easing.h"
#include "foundation/math/easy_math.h"

namespace GameBase::MathExt::EasyMath {

ComplexCurve::ComplexCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, CurveEaseType curveTypeXZ,
                           CurveEaseType curveTypeY)
    : m_clock{totalCurveTime},
      m_startPos(startPos),
      m_endPos(targetPos),
      m_easeTypeXZ(curveTypeXZ),
      m_easeTypeY(curveTypeY),
      m_rollDir(engine::Random::Range(1, 3)) {}

Position ComplexCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!m_clock.Advance(deltaTime)) return std::nullopt;
  const auto part = [this](Vector3 axes, CurveEaseType type) {
    if (type == CurveEaseType::DEFAULT) return Vector3::Zero();
    return CaculateByCurve(Scale(m_startPos, axes), Scale(m_endPos, axes), type, m_clock.normalized);
  };
  return part({1, 0, 1}, m_easeTypeXZ) + part({0, 1, 0}, m_easeTypeY);
}

void ComplexCurve::ResetTargetVector(Vector3 targetPos, Position startPos) {
  m_endPos = targetPos;
  m_startPos = startPos.value_or(m_startPos);
}

void ComplexCurve::ResetScale(float targetScale, float startScale) {
  m_tagScale = targetScale;
  m_startScale = startScale;
}

Vector3 ComplexCurve::CaculateByCurve(Vector3 startPos, Vector3 endPos, CurveEaseType curveType, float value) const {
  if (curveType == CurveEaseType::rolling)
    return endPos + rollingY(endPos - startPos, value * value * value, m_rollDir);
  return engine::Lerp(startPos, endPos, SwitchEaseCurve(curveType, value));
}

float ComplexCurve::SwitchEaseCurve(CurveEaseType type, float normalized) {
  switch (type) {
    case CurveEaseType::linear: return linear(0, 1, normalized);
    case CurveEaseType::easeOutBounce: return easeOutBounce(0, 1, 1.3f * normalized);
    case CurveEaseType::easeOutQuad: return easeOutQuad(0, 1, normalized);
    case CurveEaseType::easeInQuad: return easeInQuad(0, 1, normalized);
    case CurveEaseType::easeOutQuart: return easeOutQuart(0, 1, normalized);
    default: return normalized;
  }
}

}  // namespace GameBase::MathExt::EasyMath
