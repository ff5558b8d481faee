/*
 * Clears the graphics below a node while its screen box lies outside a boundary's box, and marks
 * them for rebuilding when it comes back. Each late update measures both boxes anew through the UI
 * camera, so scrolling or moving either one is noticed without an event. `overlap_` remembers the
 * last outcome.
 */
#include "ui/widgets/rendering_agent.h"

#include <algorithm>

#include "engine/world/node.h"
#include "ui/layers/ui_layer_tree.h"

using namespace engine;
using UI::UIFramework::UILayerTree;

namespace {

/// Far out, where pooled items are parked, nothing is worth measuring. The distance is taken from the UI camera,
/// since the windows lie wherever it looks.
constexpr float kParkedDistance = 5000;

// Touching edges count as outside: an item whose left side is at 300 is hidden by a boundary that
// ends at 300.
bool IsOutside(const RenderingAgent::ScreenRect& own, const RenderingAgent::ScreenRect& boundary) {
  // x left, y top, z right, w bottom
  return own.z <= boundary.x || own.w >= boundary.y || own.y <= boundary.w || own.x >= boundary.z;
}

}  // namespace

void RenderingAgent::OnCreate() {
  uiCamera_ = UILayerTree::UICamera();
  rect_ = node().rect();
  graphic_ = node().GetComponent<Graphic>();
  if (Boundary) boundaryRect_ = UpdateRectInfo(*Boundary, boundaryRect_);
}

void RenderingAgent::SetBoundary(const Ref<UiRect>& boundary) {
  Boundary = boundary;
  if (Boundary) boundaryRect_ = UpdateRectInfo(*Boundary, boundaryRect_);
}

RenderingAgent::ScreenRect RenderingAgent::UpdateRectInfo(UiRect& rect, ScreenRect rectInfo) const {
  // Before `OnCreate` has found the camera, the old box is returned unchanged; `OnLateUpdate`
  // measures again later.
  if (!uiCamera_) return rectInfo;
  const auto corners = rect.WorldCorners();
  std::array<Vector3, 4> points;
  std::ranges::transform(corners, points.begin(),
                         [this](const Vector3& corner) { return uiCamera_->WorldToScreenPoint(corner); });
  // Taking the extremes of all four corners gives an upright box even when the rect is rotated or
  // mirrored.
  const auto [left, right] = std::ranges::minmax(points, {}, &Vector3::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vector3::y);
  return {left.x, top.y, right.x, bottom.y};
}

void RenderingAgent::OnLateUpdate() {
  if (!rect_ || !uiCamera_ || !Boundary) return;
  const Vector3 offset = transform().position() - uiCamera_->transform().position();
  if (offset.xy().magnitude() > kParkedDistance) return;
  boundaryRect_ = UpdateRectInfo(*Boundary, boundaryRect_);
  ownRect_ = UpdateRectInfo(*rect_, ownRect_);
  if (IsOutside(ownRect_, boundaryRect_)) {
    // Runs on every update spent outside, so geometry rebuilt in the meantime is cleared again,
    // whereas `Show` runs just on the change back.
    Hide();
  } else if (!overlap_) {
    Show();
  }
}

void RenderingAgent::Hide() {
  overlap_ = false;
  for (const Ref<Graphic>& graphic : node().GetComponentsInChildren<Graphic>()) {
    graphic->ClearGeometry();
  }
  if (graphic_) graphic_->ClearGeometry();
}

void RenderingAgent::Show() {
  overlap_ = true;
  for (const Ref<Graphic>& graphic : node().GetComponentsInChildren<Graphic>()) {
    graphic->SetAllDirty();
  }
  if (graphic_) graphic_->SetAllDirty();
}
