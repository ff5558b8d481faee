#include "foundation/curves/pre_setting_anime_curve.h"

#include "engine/core/errors.h"

namespace GameBase::MathExt::EasyMath {

PreSettingAnimeCurve::PreSettingAnimeCurve(float totalCurveTime, float rotation, float epsilonScaleY,
                                           float epsilonScaleX)
    : m_clock{totalCurveTime}, m_epsilonScale{epsilonScaleX, epsilonScaleY} {
  InitCurves(rotation);
}

void PreSettingAnimeCurve::InitCurves(float rotation) {
  const Vector2 top{std::cos(rotation) * m_reach.x * m_epsilonScale.x,
                    m_reach.y + m_epsilonScale.y * std::abs(std::sin(rotation) * m_reach.y)};
  SetPath({}, top, {top.x, 0});
}

bool PreSettingAnimeCurve::UpdatePos(float normalizedTime, Vector2& position) const {
  if (!engine::Require(m_path).Covers(normalizedTime)) return false;
  position = m_path->Evaluate(normalizedTime);
  return true;
}

bool PreSettingAnimeCurve::UpdateAlpha(float normalizedTime, float& alpha) const {
  const KeyCurve<float> fade{m_upCurveTime, 1, m_upCurveTime + 0.6f, 0};
  if (!(normalizedTime >= fade.startTime && normalizedTime <= fade.endTime)) return false;
  alpha = fade.Evaluate(normalizedTime);
  return true;
}

bool PreSettingAnimeCurve::UpdateScale(float normalizedTime, float& scale) const {
  const auto pop = TwoPartCurve<float>::Through(1, 0.1f, 3, 1.2f, 0.6f);
  if (!pop.Covers(normalizedTime)) return false;
  scale = pop.Evaluate(normalizedTime);
  return true;
}

bool PreSettingAnimeCurve::UpdateAllCurve(float deltaTime, Vector2& position, float& alpha, float& scale) {
  if (!m_clock.Advance(deltaTime)) return false;
  const bool moved = UpdatePos(m_clock.normalized, position);
  UpdateAlpha(m_clock.normalized, alpha);
  UpdateScale(m_clock.normalized, scale);
  return moved;
}

void PreSettingAnimeCurve::SetPath(Vector2 start, Vector2 turn, Vector2 end) {
  m_path = TwoPartCurve<Vector2>::Through(start, m_upCurveTime, turn, end);
}

PreSettingAnimeCurveUpgrade::PreSettingAnimeCurveUpgrade(float totalCurveTime, float rotation)
    : PreSettingAnimeCurve(totalCurveTime) {
  m_reach = {150, -100};
  m_upCurveTime = 1;
  InitCurves(rotation);
}

void PreSettingAnimeCurveUpgrade::InitCurves(float rotation) {
  constexpr Vector2 kStart{0, -150};
  const Vector2 end = kStart + Scale(m_reach, {std::cos(rotation), 1 + std::abs(std::sin(rotation))});
  SetPath(kStart, end, end);
}

PreSettingAnimeCurve_UP::PreSettingAnimeCurve_UP(float totalCurveTime, float rotation, float upCurveTime)
    : PreSettingAnimeCurve(totalCurveTime) {
  m_upCurveTime = upCurveTime;
  InitCurves(rotation);
}

void PreSettingAnimeCurve_UP::InitCurves(float rotation) {
  const Vector2 top = Scale(m_reach, {std::cos(rotation), 1.5f + std::abs(std::sin(rotation))});
  SetPath({}, top, top);
}

}  // namespace GameBase::MathExt::EasyMath
