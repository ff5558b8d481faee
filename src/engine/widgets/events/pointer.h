#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/events/ui_event.h"

namespace engine {

/// Turns the movements, presses and releases of one finger or mouse button into events.
class Pointer {
 public:
  Pointer(int id, MouseButton button);

  PointerEvent& event() const { return *event_; }
  bool down() const { return down_; }

  /// Finds what lies at `position`. The primary button also enters and leaves nodes.
  void MoveTo(Vector2 position, Vector2 delta);
  void Press();
  /// Begins or continues the drag, once the pointer is `threshold` pixels from where it went down.
  void Drag(float threshold);
  void Release(bool mayClick);
  /// Leaves every node that it is over.
  void Leave() { Hover(nullptr); }

 private:
  void Hover(const Ref<Node>& node);
  void BeginDrag();
  void CountClick();

  std::shared_ptr<PointerEvent> event_ = std::make_shared<PointerEvent>();
  std::vector<Ref<Node>> hovered_;  ///< The node under the pointer, then its ancestors.
  Ref<Node> clickTarget_, lastClickTarget_;
  float lastPressTime_ = 0;
  bool down_ = false;
};

}  // namespace engine
