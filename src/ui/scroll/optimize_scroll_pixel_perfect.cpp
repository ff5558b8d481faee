/*
 * Watches the content's anchored position each frame and switches pixel snapping on the mask's
 * canvas to match. OnCreate finds the mask on the parent and the scroller on the grandparent; if
 * either is missing, the direction stays None and OnUpdate does nothing until UpdateMoveDir sets
 * one.
 */
#include "ui/scroll/optimize_scroll_pixel_perfect.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/scroller.h"

namespace UI::UIComponent {

void OptimizeScrollPixelPerfect::UpdateMoveDir(bool horizontal, bool vertical) {
  // Horizontal wins when both flags are set, so such a view is watched along x only.
  _moveDir = horizontal ? MoveDirection::Horizontal : vertical ? MoveDirection::Vertical : MoveDirection::None;
}

void OptimizeScrollPixelPerfect::OnCreate() {
  _rect = rect();
  const engine::Ref<engine::Node> parent = node().parent();
  if (parent) _mask = parent->GetComponent<engine::Mask>();
  if (!_mask) {
    engine::LogError("在该物体的父节点上没有找到Mask组件！");
    return;
  }
  // The engine's stock scroll view and the game's own share their scroller, and so their two flags.
  const engine::Ref<engine::Node> view = parent->parent();
  const engine::Ref<engine::Scroller> scroller = view ? view->GetComponent<engine::Scroller>() : nullptr;
  if (!scroller) {
    engine::LogError("在Mask组件的父节点上既没有找到滚动视图组件，也没有找到GuiScrollRect组件！");
    return;
  }
  // The flags are read once; a later change to the scroller reaches this component only through
  // UpdateMoveDir.
  UpdateMoveDir(scroller->horizontal, scroller->vertical);
}

engine::Ref<engine::Canvas> OptimizeScrollPixelPerfect::maskCanvas() const {
  if (!_mask) return nullptr;
  const engine::Ref<engine::Graphic> graphic = _mask->graphic();
  return graphic ? graphic->canvas() : nullptr;
}

// Without a mask or a canvas there is nothing that this component ever changed.
void OptimizeScrollPixelPerfect::ReleaseOverride() const {
  if (const engine::Ref<engine::Canvas> canvas = maskCanvas()) canvas->overridePixelPerfect = false;
}

void OptimizeScrollPixelPerfect::OnUpdate() {
  if (_moveDir == MoveDirection::None || !_rect) return;
  const int axis = _moveDir == MoveDirection::Vertical ? 1 : 0;
  const engine::Vector2 position = _rect->anchoredPosition();
  const engine::Ref<engine::Canvas> canvas = maskCanvas();
  // At rest the stored position is left alone, so steps too small to count add up until together
  // they pass the threshold.
  if (std::abs(position[axis] - _lastAnchorPos[axis]) <= 1e-6f) {
    if (canvas && canvas->overridePixelPerfect) canvas->overridePixelPerfect = false;
    return;
  }
  // Stored even without a canvas, so that one which appears later is not met with a movement that
  // is already over.
  _lastAnchorPos = position;
  if (!canvas) return;
  canvas->overridePixelPerfect = true;
  // The value stays false at rest; clearing overridePixelPerfect is enough to bring the inherited
  // setting back.
  canvas->pixelPerfect = false;
}

}  // namespace UI::UIComponent
