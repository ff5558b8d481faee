#pragma once

#include "foundation/curves/curve_parts.h"

namespace GameBase::MathExt::EasyMath {

/// A pop-up, in screen-like units: it jumps out at an angle while it swells and settles, then drops as it fades.
///
/// Each of the updates writes its result only while that part of the motion lasts, and says whether it did.
class PreSettingAnimeCurve {
 public:
  /// `rotation` is in radians. The two factors scale the reach.
  PreSettingAnimeCurve(float totalCurveTime, float rotation, float epsilonScaleY, float epsilonScaleX);
  /// `UpdatePos` throws until `InitCurves` has run.
  explicit PreSettingAnimeCurve(float totalCurveTime) : m_clock{totalCurveTime} {}
  virtual ~PreSettingAnimeCurve() = default;

  virtual void InitCurves(float rotation);

  bool UpdatePos(float normalizedTime, Vector2& position) const;
  bool UpdateAlpha(float normalizedTime, float& alpha) const;
  bool UpdateScale(float normalizedTime, float& scale) const;
  /// Steps all three, and answers for the position. A step that would reach the end changes nothing.
  bool UpdateAllCurve(float deltaTime, Vector2& position, float& alpha, float& scale);

 protected:
  /// From `start` out to `turn`, and on to `end`.
  void SetPath(Vector2 start, Vector2 turn, Vector2 end);

  float m_upCurveTime = 0.3f;  ///< The outward part's share of the time.
  Vector2 m_reach{100, 40};

 private:
  CurveClock m_clock;
  Vector2 m_epsilonScale = Vector2::One();
  std::optional<TwoPartCurve<Vector2>> m_path;
};

/// Sinks from below the origin for the whole time, without fading.
class PreSettingAnimeCurveUpgrade final : public PreSettingAnimeCurve {
 public:
  PreSettingAnimeCurveUpgrade(float totalCurveTime, float rotation);

  void InitCurves(float rotation) override;
};

/// Rises higher, and stays up.
class PreSettingAnimeCurve_UP final : public PreSettingAnimeCurve {
 public:
  PreSettingAnimeCurve_UP(float totalCurveTime, float rotation, float upCurveTime);

  void InitCurves(float rotation) override;
};

}  // namespace GameBase::MathExt::EasyMath
