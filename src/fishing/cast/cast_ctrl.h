#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "fishing/cast/area.h"
#include "fishing/cast/curve.h"
#include "fishing/cast/effect_item.h"
#include "fishing/cast/range.h"

namespace Fishing {

class FishingObject;

/// The cast aiming display on the water: three distance rings with numbers, a target area, "great" and "perfect"
/// targets, the aiming line with its end marker, the arrow, the fresh marker and the cast effects. The scripts own
/// the aiming rules; this only shows and places the pieces, and answers where they are on the screen. Setters give
/// the display back, so calls chain.
class CastCtrl final : public engine::Component {
 public:
  engine::Ref<Fishing::FishingObject> _FishingObject;
  engine::Ref<engine::Node> _Fresh;
  engine::Ref<engine::Node> _CurveLine;
  engine::Ref<Curve> _CurveLineCtrl;
  engine::Ref<engine::Node> _CurveTarget;
  engine::Ref<engine::Renderer> _CurveTargetRenderer;
  engine::Ref<engine::Node> _RangeArea;
  engine::Ref<Area> _RangeAreaCtrl;
  engine::Ref<engine::Node> _RangeNext;
  engine::Ref<Range> _RangeNextCtrl;
  engine::Ref<engine::Node> _RangeCurr;
  engine::Ref<Range> _RangeCurrCtrl;
  engine::Ref<engine::Node> _RangeNearest;
  engine::Ref<Range> _RangeNearestCtrl;
  engine::Ref<engine::Transform> _Arrow;
  engine::Ref<engine::Node> _ArrowStrengthen;
  engine::Ref<engine::Node> _CastGreat;
  engine::Ref<engine::Transform> _CastGreatPointer;
  engine::Ref<engine::Renderer> _CastGreatPointerRenderer;
  engine::Ref<engine::Node> _CastPerfect;
  engine::Ref<engine::Transform> _CastPerfectPointer;
  engine::Ref<engine::Renderer> _CastPerfectPointerRenderer;
  engine::Ref<engine::Transform> _TransFishJumpRoot;
  engine::Ref<engine::Transform> _TransFishJumpParent;
  std::vector<EffectItem> _ListEffect;
  std::vector<float> _ListRangeUV;  ///< The distances on the number picture, in picture order.

  CastCtrl& SetCastEnable(bool enable);
  CastCtrl& SetCastRangeCurrEnable(bool enable);
  CastCtrl& SetCastRangeNextEnable(bool enable);
  CastCtrl& SetCastRangeNearestEnable(bool enable);
  /// Each ring at its distance, over the common angle, with its number on it.
  CastCtrl& SetCastRange(float curr, float next, float nearest, float angle);
  CastCtrl& SetCastRangeNumber(float curr, float next, float nearest);
  CastCtrl& SetCastAreaEnable(bool enable);
  CastCtrl& SetCastArea(float far, float near, float angle);

  CastCtrl& SetCastGreatEnable(bool enable);
  CastCtrl& SetCastPerfectEnable(bool enable);
  /// Places the target and answers its screen position (pixels, z = depth) through the fishing camera.
  engine::Vector3 SetCastGreatPosition(engine::Vector3 localPosition);
  engine::Vector3 SetCastPerfectPosition(engine::Vector3 localPosition);
  CastCtrl& SetCastGreatRadius(float radius);
  CastCtrl& SetCastPerfectRadius(float radius);
  engine::Vector3 GetCastGreatScreenPos() const;
  engine::Vector3 GetCastPerfectScreenPos() const;

  CastCtrl& SetCastCurveLineEnable(bool enable);
  CastCtrl& SetCastCurveTargetEnable(bool enable);
  /// Redraws the line to that end, moves the end marker there and answers its screen position.
  engine::Vector3 SetCastCurveTargetLocalPosition(engine::Vector3 localPosition);
  CastCtrl& SetCastCurveTargetPointRadius(float radius);
  CastCtrl& SetCastFreshEnable(bool enable);
  CastCtrl& SetCastFreshLocalPosition(engine::Vector3 localPosition);

  /// An index outside the list does nothing.
  void PlayCastEffect(int index);
  void StopCastEffect(int index);

  engine::Ref<engine::Renderer> RendererGreat() const { return _CastGreatPointerRenderer; }
  engine::Ref<engine::Renderer> RendererPerfect() const { return _CastPerfectPointerRenderer; }
  engine::Ref<engine::Renderer> RendererCurveTarget() const { return _CurveTargetRenderer; }
  engine::Ref<engine::Node> CastStrengthenEffect() const { return _ArrowStrengthen; }
  engine::Ref<engine::Transform> TransArrow() const { return _Arrow; }
  engine::Ref<engine::Transform> TransFishJumpParent() const { return _TransFishJumpParent; }
  CastCtrl& SetFishJumpRootLocalPosition(engine::Vector3 localPosition);
  /// The point straight ahead on the current ring.
  engine::Vector3 GetCurrentRangePosition() const;

  /// The offset of the number picture's cell that shows `value`: the first exact match, or the last cell.
  engine::Vector2 Range2UV(float value) const;

 private:
  engine::Vector3 ScreenPosition(const engine::Ref<engine::Node>& piece) const;
};

}  // namespace Fishing
