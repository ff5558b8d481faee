#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/world/component.h"
#include "engine/world/ui_rect.h"

/// Stops drawing its element, with everything maskable below it, while the element lies wholly outside a boundary,
/// as an item scrolled out of a list's view does. Rectangles are compared on the screen, through the UI camera; an
/// element more than 5000 units from where that camera looks is parked, and left as it is.
class RenderingAgent : public engine::Component {
 public:
  /// Left, top, right and bottom in screen pixels: the extremes of the corners.
  using ScreenRect = engine::Vector4;

  engine::Ref<engine::UiRect> Boundary;

  void SetBoundary(const engine::Ref<engine::UiRect>& boundary);
  /// The screen rectangle of `rect`; `rectInfo` is what the scripts hand in, and is replaced.
  ScreenRect UpdateRectInfo(engine::UiRect& rect, ScreenRect rectInfo) const;

  bool overlapping() const { return overlap_; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Hide();
  void Show();

  engine::Ref<engine::UiRect> rect_;
  engine::Ref<engine::Camera> uiCamera_;
  ScreenRect boundaryRect_, ownRect_;
  engine::Ref<engine::Graphic> graphic_;
  bool overlap_ = true;
};
