/*
 * Computes flights in a frame that sits at the start and looks at the target. Setting the target
 * fixes the frame's rotation and length; the position is then an offset from the arc plus the way
 * covered ahead, turned into the world. The subclasses supply other arcs, and one bypasses the
 * frame.
 */
#include "foundation/curves/axis_curves.h"

#include <algorithm>

namespace GameBase::MathExt::EasyMath {

UVNAxisCurve::UVNAxisCurve(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation, Vector3 arcSize)
    : ConstCurve(totalCurveTime, startPos, targetPos, rotation, arcSize) {
  InitAxis(startPos, targetPos);
}

void UVNAxisCurve::InitAxis(Vector3 startPos, Vector3 targetPos) {
  m_origin = startPos;
  ResetTargetVector(targetPos);
}

void UVNAxisCurve::ResetTargetVector(Vector3 targetPos, Position) {
  ConstCurve::ResetTargetVector(targetPos);
  // Rotation and length both derive from the target vector, so the base class has to update it
  // first.
  m_facing = engine::Quaternion::LookRotation(m_targetVector);
  m_zDistance = m_targetVector.magnitude();
}

Vector3 UVNAxisCurve::WaveAt(float normalizedTime) const {
  // Over a distance of 9 the arc plays three times: time 0.5 gives 1.5, and the remainder 0.5 is
  // its middle.
  return EvaluateCurve(std::fmod(m_zDistance / 3 * normalizedTime, 1.f));
}

Vector3 UVNAxisCurve::PositionAt(float normalizedTime) const {
  // Squaring the time gives the slow start: halfway through, a quarter of the distance is covered.
  const Vector3 ahead{0, 0, m_zDistance * normalizedTime * normalizedTime};
  return m_origin + m_facing * (OffsetAt(normalizedTime) + ahead);
}

UVNAxisCurve_Accelerate::UVNAxisCurve_Accelerate(float totalCurveTime, Vector3 startPos, Vector3 targetPos,
                                                 float rotation)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, rotation) {
  ResetCurve(rotation);
}

void UVNAxisCurve_Accelerate::ResetCurve(float rotation) {
  m_arc = Arc::Through({}, ms_preCurveTime, Peak(rotation, kDefaultArcSize), {});
  // Through builds a new arc, so the straight second half has to be set again after each call.
  m_arc->second.straight = true;
}

Vector3 UVNAxisCurve_Accelerate::PositionAt(float normalizedTime) const {
  // Up to 0.35 time runs unchanged, then three times as fast: 0.5 becomes 0.8. From about 0.57 on,
  // the cap at 1 holds the flight at its end.
  const float gained = 2 * std::max(normalizedTime - m_evaluateTime, 0.f);
  return ConstCurve::PositionAt(std::min(normalizedTime + gained, 1.f));
}

UVNAxisCurve_Cyclone::UVNAxisCurve_Cyclone(float totalCurveTime, Vector3 startPos, Vector3 targetPos)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, 0) {
  ResetCurves();
}

void UVNAxisCurve_Cyclone::ResetCurves() {
  const Vector3 reach = Vector3{ms_xValue, ms_yValue, 0} * m_arcScale;
  m_arc = Arc::Through(-reach, 0.5f, {}, reach);
}

UVNAxisCurve_Rainbow::UVNAxisCurve_Rainbow(float totalCurveTime, Vector3 startPos, Vector3 targetPos, float rotation)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, rotation) {
  // The final offset of 0.1 along z adds to the full distance, which carries the landing past the
  // target.
  m_arc = Arc::Through({}, 0.7f, Peak(rotation, {0, 5, 0}), {0, 0, 0.1f});
}

}  // namespace GameBase::MathExt::EasyMath
