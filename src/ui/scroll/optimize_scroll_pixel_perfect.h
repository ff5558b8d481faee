#pragma once

#include "engine/math/vector.h"
#include "engine/widgets/graphics/mask.h"

namespace engine {
class Canvas;
}

namespace UI::UIComponent {

enum class MoveDirection { None, Horizontal, Vertical };

/// On the content of a masked scroll view: snapping to pixels makes moving text shimmer, so the mask's canvas stops
/// snapping while the content moves along the scroll axis, and goes back to the inherited setting once it rests.
class OptimizeScrollPixelPerfect : public engine::Widget {
 public:
  void UpdateMoveDir(bool horizontal, bool vertical);
  MoveDirection moveDir() const { return _moveDir; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnEnable() override { ReleaseOverride(); }
  void OnDisable() override { ReleaseOverride(); }
  void OnDestroy() override { ReleaseOverride(); }

  /// The canvas that draws the mask; empty without a mask or outside any canvas.
  engine::Ref<engine::Canvas> maskCanvas() const;
  void ReleaseOverride() const;

  engine::Ref<engine::UiRect> _rect;
  engine::Ref<engine::Mask> _mask;
  MoveDirection _moveDir = MoveDirection::None;
  engine::Vector2 _lastAnchorPos;
};

}  // namespace UI::UIComponent
