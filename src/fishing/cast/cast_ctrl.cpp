/*
 * Turns aiming values into the visibility, local positions, scales and meshes of the display's
 * pieces. Small helpers skip references that are not set, so a piece can be left out without
 * breaking the call chain. Distances and their numbers are separate: SetCastRange moves a ring
 * with its label, while SetCastRangeNumber picks what the label reads, so a new distance needs
 * both calls. Screen answers go through ScreenPosition and hold for the camera and piece as they
 * stand at the call.
 */
#include "fishing/cast/cast_ctrl.h"

#include "fishing/camera/camera_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

using engine::Node;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

void Show(const Ref<Node>& piece, bool shown) {
  if (piece) piece->SetActive(shown);
}

void Place(const Ref<Node>& piece, Vector3 localPosition) {
  if (piece) piece->transform().SetLocalPosition(localPosition);
}

// The radius becomes a uniform scale, so 2 shows the piece at twice its unscaled size.
void Scale(const Ref<engine::Transform>& piece, float radius) {
  if (piece) piece->SetLocalScale(Vector3::One() * radius);
}

// Rebuilds the ring's mesh and moves its label with the same radius, so the number stays on the
// band.
void Ring(const Ref<Range>& ring, float radius, float angle) {
  if (!ring) return;
  ring->SetRadiusAndAngle(radius, angle);
  ring->SetNumberPosition(radius);
}

}  // namespace

// Switches the node this component sits on, and leaves the pieces' own active flags as they are.
CastCtrl& CastCtrl::SetCastEnable(bool enable) {
  node().SetActive(enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastRangeCurrEnable(bool enable) {
  Show(_RangeCurr, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastRangeNextEnable(bool enable) {
  Show(_RangeNext, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastRangeNearestEnable(bool enable) {
  Show(_RangeNearest, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastRange(float curr, float next, float nearest, float angle) {
  Ring(_RangeCurrCtrl, curr, angle);
  Ring(_RangeNextCtrl, next, angle);
  Ring(_RangeNearestCtrl, nearest, angle);
  return *this;
}

// Changes just the labels' texture offsets, with no mesh rebuild.
CastCtrl& CastCtrl::SetCastRangeNumber(float curr, float next, float nearest) {
  if (_RangeCurrCtrl) _RangeCurrCtrl->SetNumberUV(Range2UV(curr));
  if (_RangeNextCtrl) _RangeNextCtrl->SetNumberUV(Range2UV(next));
  if (_RangeNearestCtrl) _RangeNearestCtrl->SetNumberUV(Range2UV(nearest));
  return *this;
}

CastCtrl& CastCtrl::SetCastAreaEnable(bool enable) {
  Show(_RangeArea, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastArea(float far, float near, float angle) {
  if (_RangeAreaCtrl) _RangeAreaCtrl->SetRadiusAndAngle(far, near, angle);
  return *this;
}

CastCtrl& CastCtrl::SetCastGreatEnable(bool enable) {
  Show(_CastGreat, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastPerfectEnable(bool enable) {
  Show(_CastPerfect, enable);
  return *this;
}

Vector3 CastCtrl::SetCastGreatPosition(Vector3 localPosition) {
  Place(_CastGreat, localPosition);
  return GetCastGreatScreenPos();
}

Vector3 CastCtrl::SetCastPerfectPosition(Vector3 localPosition) {
  Place(_CastPerfect, localPosition);
  return GetCastPerfectScreenPos();
}

CastCtrl& CastCtrl::SetCastGreatRadius(float radius) {
  Scale(_CastGreatPointer, radius);
  return *this;
}

CastCtrl& CastCtrl::SetCastPerfectRadius(float radius) {
  Scale(_CastPerfectPointer, radius);
  return *this;
}

Vector3 CastCtrl::GetCastGreatScreenPos() const { return ScreenPosition(_CastGreat); }

Vector3 CastCtrl::GetCastPerfectScreenPos() const { return ScreenPosition(_CastPerfect); }

// Switches the line's renderer along with its node. UpdateCurve ignores calls while that renderer
// is off, so enable the line before setting its end point, or it shows its earlier shape.
CastCtrl& CastCtrl::SetCastCurveLineEnable(bool enable) {
  Show(_CurveLine, enable);
  if (_CurveLineCtrl) _CurveLineCtrl->SetEnable(enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastCurveTargetEnable(bool enable) {
  Show(_CurveTarget, enable);
  return *this;
}

// The line and the marker get the same local position, so they meet where both use the same local
// space.
Vector3 CastCtrl::SetCastCurveTargetLocalPosition(Vector3 localPosition) {
  if (_CurveLineCtrl) _CurveLineCtrl->UpdateCurve(localPosition);
  Place(_CurveTarget, localPosition);
  return ScreenPosition(_CurveTarget);
}

CastCtrl& CastCtrl::SetCastCurveTargetPointRadius(float radius) {
  // The node is tested here because its transform is reached through it, before Scale could check
  // anything.
  if (_CurveTarget) Scale(&_CurveTarget->transform(), radius);
  return *this;
}

CastCtrl& CastCtrl::SetCastFreshEnable(bool enable) {
  Show(_Fresh, enable);
  return *this;
}

CastCtrl& CastCtrl::SetCastFreshLocalPosition(Vector3 localPosition) {
  Place(_Fresh, localPosition);
  return *this;
}

void CastCtrl::PlayCastEffect(int index) {
  // std::ssize is signed, so the comparison with an int index needs no conversion to unsigned.
  if (index >= 0 && index < std::ssize(_ListEffect)) _ListEffect[index].PlayEffect();
}

void CastCtrl::StopCastEffect(int index) {
  if (index >= 0 && index < std::ssize(_ListEffect)) _ListEffect[index].StopEffect();
}

CastCtrl& CastCtrl::SetFishJumpRootLocalPosition(Vector3 localPosition) {
  if (_TransFishJumpRoot) _TransFishJumpRoot->SetLocalPosition(localPosition);
  return *this;
}

// Answers a world position: the ring's centre plus its forward direction times the radius. The
// node's scale is not applied to the radius, so the point lies on the drawn ring while the node is
// unscaled. Without the node or its component the answer is a zero vector.
Vector3 CastCtrl::GetCurrentRangePosition() const {
  if (!_RangeCurr || !_RangeCurrCtrl) return {};
  const engine::Transform& ring = _RangeCurr->transform();
  return ring.position() + ring.forward() * _RangeCurrCtrl->Radius();
}

Vector2 CastCtrl::Range2UV(float value) const {
  if (_ListRangeUV.empty()) return {};
  // Compares floats exactly, so a distance must be the same value as in the list; a computed one
  // that is slightly off falls to the last cell.
  const auto found = std::find(_ListRangeUV.begin(), _ListRangeUV.end(), value);
  const int i = static_cast<int>((found == _ListRangeUV.end() ? _ListRangeUV.end() - 1 : found) - _ListRangeUV.begin());
  // The picture is read as 4 columns by 4 rows. Index 5 is column 1, row 1 and gives (0.25, 0.75);
  // index 0 gives (0, 1). Both divisions of i are on integers, which keeps the row whole.
  return {static_cast<float>(i % 4) * 0.25f, 1 - static_cast<float>(i / 4) * 0.25f};
}

// Needs the piece, the view, its camera part and the camera itself; if one is missing the answer
// is a zero vector.
Vector3 CastCtrl::ScreenPosition(const Ref<Node>& piece) const {
  if (!piece || !_FishingObject || !_FishingObject->cameraX || !_FishingObject->cameraX->cam) return {};
  return _FishingObject->cameraX->cam->WorldToScreenPoint(piece->transform().position());
}

}  // namespace Fishing
