/*
 * Describes the cast display's components and records to the engine's type registry, tying each
 * field's text name to a member. RegisterCastTypes is the entry: it describes the shapes and the
 * effect record first, then the two controllers that refer to them. State that is worked out while
 * running is left out of the descriptions.
 */
#include "fishing/bindings.h"

#include "engine/core/describe.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

namespace {

// The mesh holder, segment count, half width and angle scale are described; the radius and angle
// are not, because they start at 0 and come from SetRadiusAndAngle.
void DescribeShapes(engine::Types& types) {
  types.Component<Segment>("Fishing.Segment")
      .Field("_MeshSegment", &Segment::_MeshSegment)
      .Field("_Segments", &Segment::_Segments)
      .Field("_RadiusOffset", &Segment::_RadiusOffset)
      .Field("_AngleScale", &Segment::_AngleScale);
  // Naming Segment as the base ties in the fields described above, so just the label is added
  // here.
  types.Component<Range, Segment>("Fishing.Range").Field("_RenderText", &Range::_RenderText);
  types.Component<Area, Segment>("Fishing.Area");
  types.Component<Curve>("Fishing.Curve")
      .Field("_LineRender", &Curve::_LineRender)
      .Field("_BezierLocalP0", &Curve::_BezierLocalP0)
      .Field("_BezierLocalP1", &Curve::_BezierLocalP1)
      .Field("_BezierLocalP2", &Curve::_BezierLocalP2);
  // _Effect is not described: PlayEffect fills it with the copy it makes.
  types.Record<EffectItem>("Fishing.EffectItem")
      .Field("_Root", &EffectItem::_Root)
      .Field("_Asset", &EffectItem::_Asset);
}

}  // namespace

void RegisterCastTypes(engine::Types& types) {
  DescribeShapes(types);
  using C = CastCtrl;
  // The rings, area and line each come as a node to show or hide and a component that shapes it.
  // Both must belong to the same piece: GetCurrentRangePosition, for one, takes the centre from
  // the node and the radius from the component.
  types.Component<C>("Fishing.CastCtrl")
      .Field("_FishingObject", &C::_FishingObject)
      .Field("_Fresh", &C::_Fresh)
      .Field("_CurveLine", &C::_CurveLine)
      .Field("_CurveLineCtrl", &C::_CurveLineCtrl)
      .Field("_CurveTarget", &C::_CurveTarget)
      .Field("_CurveTargetRenderer", &C::_CurveTargetRenderer)
      .Field("_RangeArea", &C::_RangeArea)
      .Field("_RangeAreaCtrl", &C::_RangeAreaCtrl)
      .Field("_RangeNext", &C::_RangeNext)
      .Field("_RangeNextCtrl", &C::_RangeNextCtrl)
      .Field("_RangeCurr", &C::_RangeCurr)
      .Field("_RangeCurrCtrl", &C::_RangeCurrCtrl)
      .Field("_RangeNearest", &C::_RangeNearest)
      .Field("_RangeNearestCtrl", &C::_RangeNearestCtrl)
      .Field("_Arrow", &C::_Arrow)
      .Field("_ArrowStrengthen", &C::_ArrowStrengthen)
      .Field("_CastGreat", &C::_CastGreat)
      .Field("_CastGreatPointer", &C::_CastGreatPointer)
      .Field("_CastGreatPointerRenderer", &C::_CastGreatPointerRenderer)
      .Field("_CastPerfect", &C::_CastPerfect)
      .Field("_CastPerfectPointer", &C::_CastPerfectPointer)
      .Field("_CastPerfectPointerRenderer", &C::_CastPerfectPointerRenderer)
      .Field("_TransFishJumpRoot", &C::_TransFishJumpRoot)
      .Field("_TransFishJumpParent", &C::_TransFishJumpParent)
      .Field("_ListEffect", &C::_ListEffect)
      .Field("_ListRangeUV", &C::_ListRangeUV);
  // _TouchPos stays out because OnShowTouch sets it from the current touches.
  types.Component<InputCtrl>("Fishing.InputCtrl")
      .Field("_FishingObject", &InputCtrl::_FishingObject)
      .Field("_IdleRotateTrans", &InputCtrl::_IdleRotateTrans);
}

}  // namespace Fishing
