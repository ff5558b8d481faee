#pragma once

#include "engine/math/quaternion.h"
#include "foundation/curves/const_curve.h"

namespace GameBase::MathExt::EasyMath {

/// A flight that starts slowly and speeds up, with its arc laid out in a frame that faces the target.
class UVNAxisCurve : public ConstCurve {
 public:
  UVNAxisCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation,
               Vector3 arcSize = kDefaultArcSize);

  /// Puts the frame at `startPos`, and aims it.
  void InitAxis(Vector3 startPos, Vector3 targetPos);
  /// Turns the frame too, which keeps its origin.
  void ResetTargetVector(Vector3 targetPos, Position startPos = {}) override;
  Position BaseUpdateCurvePosByNormalizedTime(float normalizedTime) const {
    return UpdateCurvePosByNormalizedTime(normalizedTime);
  }

 protected:
  /// In the frame.
  virtual Vector3 OffsetAt(float normalizedTime) const { return EvaluateCurve(normalizedTime); }
  /// The arc, played once in every 3 units.
  Vector3 WaveAt(float normalizedTime) const;

 private:
  Vector3 PositionAt(float normalizedTime) const override;

  Vector3 m_origin;
  engine::Quaternion m_facing;
  float m_zDistance = 0;
};

/// Peaks early, along the world's axes, and then runs straight in at three times the pace to wait at the target.
class UVNAxisCurve_Accelerate final : public UVNAxisCurve {
 public:
  UVNAxisCurve_Accelerate(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation);

  void ResetCurve(float rotation);

 private:
  static constexpr float ms_preCurveTime = 0.3f;
  static constexpr float m_evaluateTime = ms_preCurveTime + 0.05f;

  Vector3 PositionAt(float normalizedTime) const override;
};

/// Sweeps from bottom left to top right again and again, ever less widely.
class UVNAxisCurve_Cyclone final : public UVNAxisCurve {
 public:
  UVNAxisCurve_Cyclone(float totalCurveTime, Vector3 startPos, Vector3 targetPos);

  void ResetCurves();

 private:
  static constexpr float ms_xValue = 2, ms_yValue = 2;

  Vector3 OffsetAt(float normalizedTime) const override { return WaveAt(normalizedTime) * (1 - normalizedTime); }
};

/// One high arch that peaks late and lands just beyond the target.
class UVNAxisCurve_Rainbow final : public UVNAxisCurve {
 public:
  UVNAxisCurve_Rainbow(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation);
};

/// Weaves from side to side, ever less widely.
class UVNAxisCurve_Serpentine final : public UVNAxisCurve {
 public:
  UVNAxisCurve_Serpentine(float totalCurveTime, Vector3 startPos, Vector3 targetPos)
      : UVNAxisCurve(totalCurveTime, startPos, targetPos, 0, {ms_xValue, 0, 0}) {}

  /// Centres the wave on the path.
  Vector3 AdjustXPos(Vector3 offset) const { return offset.WithX(offset.x - 0.5f * m_arcScale * ms_xValue); }

 private:
  static constexpr float ms_xValue = 3;

  Vector3 OffsetAt(float normalizedTime) const override {
    return AdjustXPos(WaveAt(normalizedTime)) * (1 - normalizedTime);
  }
};

}  // namespace GameBase::MathExt::EasyMath
