/*
 * Describes the widget types to the registry under their `Engine.` names. RegisterWidgetTypes is
 * the way in: it runs the two local parts, for the basics and the canvas types, and then the four
 * that bindings.h declares. Fields that need no reaction are bound directly, those with a side
 * effect through a setter, and computed values as read-only.
 */
#include "engine/widgets/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvases.h"

namespace engine {
namespace {

// Describes Widget itself, which the canvas types below name as their base, along with two enums
// and the free functions that convert and test points.
void RegisterBasics(Types& types) {
  types.Enum<Alignment>("Engine.Alignment")
      .Constant("UpperLeft", Alignment::UpperLeft)
      .Constant("UpperCenter", Alignment::UpperCenter)
      .Constant("UpperRight", Alignment::UpperRight)
      .Constant("MiddleLeft", Alignment::MiddleLeft)
      .Constant("MiddleCenter", Alignment::MiddleCenter)
      .Constant("MiddleRight", Alignment::MiddleRight)
      .Constant("LowerLeft", Alignment::LowerLeft)
      .Constant("LowerCenter", Alignment::LowerCenter)
      .Constant("LowerRight", Alignment::LowerRight);
  types.Enum<Direction>("Engine.Direction")
      .Constant("LeftToRight", Direction::LeftToRight)
      .Constant("RightToLeft", Direction::RightToLeft)
      .Constant("BottomToTop", Direction::BottomToTop)
      .Constant("TopToBottom", Direction::TopToBottom);
  // `rect` can be read but not replaced.
  types.Component<Widget>("Engine.Widget").ReadOnly("rect", &Widget::rect).Method("IsActive", &Widget::IsActive);
  types.Statics("Engine.UiPoints")
      .Static("WorldToScreen", &WorldToScreen, {nullptr})
      .Static("ScreenToLocal", &ScreenToLocal, {nullptr})
      .Static("ContainsScreenPoint", &ContainsScreenPoint, {nullptr});
}

// The registered names differ from the C++ ones where those are nested: CanvasScaler::Mode becomes
// ScaleMode, and CanvasScaler::Match becomes ScreenMatch.
void RegisterCanvasTypes(Types& types) {
  types.Enum<Canvas::Mode>("Engine.CanvasMode")
      .Constant("Overlay", Canvas::Mode::Overlay)
      .Constant("Camera", Canvas::Mode::Camera);
  // A plain write to `extraUvChannels` or `overridePixelPerfect` is enough, because the batcher
  // reads them afresh at each collection. ForceUpdate is static and goes to the shared Canvases
  // state, not to one canvas.
  types.Component<Canvas, Widget>("Engine.Canvas")
      .Member("mode", &Canvas::mode)
      .Member("worldCamera", &Canvas::worldCamera)
      .Member("planeDistance", &Canvas::planeDistance)
      .Member("overrideSorting", &Canvas::overrideSorting)
      .Member("sortingOrder", &Canvas::sortingOrder)
      .Member("pixelPerfect", &Canvas::pixelPerfect)
      .Member("overridePixelPerfect", &Canvas::overridePixelPerfect)
      .Member("extraUvChannels", &Canvas::extraUvChannels)
      .ReadOnly("root", &Canvas::root)
      .ReadOnly("isRoot", &Canvas::isRoot)
      .ReadOnly("scaleFactor", &Canvas::scaleFactor)
      .Static("ForceUpdate", [] { State<Canvases>().ForceUpdate(); });
  types.Enum<CanvasScaler::Mode>("Engine.ScaleMode")
      .Constant("Constant", CanvasScaler::Mode::Constant)
      .Constant("FitScreen", CanvasScaler::Mode::FitScreen);
  types.Enum<CanvasScaler::Match>("Engine.ScreenMatch")
      .Constant("WidthOrHeight", CanvasScaler::Match::WidthOrHeight)
      .Constant("Expand", CanvasScaler::Match::Expand)
      .Constant("Shrink", CanvasScaler::Match::Shrink);
  types.Component<CanvasScaler, Widget>("Engine.CanvasScaler")
      .Member("mode", &CanvasScaler::mode)
      .Member("scaleFactor", &CanvasScaler::scaleFactor)
      .Member("referenceResolution", &CanvasScaler::referenceResolution)
      .Member("match", &CanvasScaler::match)
      .Member("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  // `alpha` needs no setter, as the batcher asks each group for it whenever it collects.
  // `interactable` and `ignoreParentGroups` must go through theirs.
  types.Component<CanvasGroup, Widget>("Engine.CanvasGroup")
      .Member("alpha", &CanvasGroup::alpha)
      .Member("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Member("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
      .Member("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups)
      .Method("IsRaycastLocationValid", &CanvasGroup::IsRaycastLocationValid);
}

}  // namespace

// The basics come first, so Widget is described before the types derived from it. A new part in
// another file needs a call here and a declaration in bindings.h, whose list keeps this order.
void RegisterWidgetTypes(Types& types) {
  RegisterBasics(types);
  RegisterCanvasTypes(types);
  RegisterEventTypes(types);
  RegisterLayoutTypes(types);
  RegisterGraphicTypes(types);
  RegisterControlTypes(types);
}

}  // namespace engine
