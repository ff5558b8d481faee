#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/world/node.h"
#include "engine/world/ui_rect.h"

namespace engine {

class Camera;
struct CanvasParts;

/// The base of the components that windows are made of. A subclass that overrides a hook calls its base's.
class Widget : public Component {
 public:
  /// The node's rectangle, which is added if it has a plain Transform.
  UiRect& rect() const;
  virtual bool IsActive() const { return isActiveAndEnabled(); }

 protected:
  /// Stores `value` and says whether that changed anything.
  template <class T>
  static bool Change(T& field, std::type_identity_t<T> value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
  }

 private:
  friend struct CanvasParts;
  friend class GroupChanges;
  friend bool InteractableAt(const Node& node);

  /// Whether the groups on this node and above take input, as InteractableAt last found, for as long as neither it
  /// nor a node above it has moved and it has not been turned on again; a group that changes forgets it below itself.
  struct GroupsSeen {
    bool known = false;
    std::uint64_t movedSince = 0;
    std::uint64_t activeSince = 0;
    bool interactable = true;
  };

  /// Tells a canvas what this widget means for drawing.
  virtual void Offer(CanvasParts& /*parts*/) {}
  /// A CanvasGroup on this node or above it has changed whether it takes input.
  virtual void OnGroupChanged() {}

  mutable GroupsSeen groupsSeen_;
};

/// Which way a row of things, or a slider's value, runs.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr int AxisOf(Direction direction) { return direction >= Direction::BottomToTop ? 1 : 0; }
constexpr bool IsReversed(Direction direction) {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The share of the spare room that goes to the left (axis 0) or above (axis 1): 0, 0.5 or 1.
constexpr float LeadingShare(Alignment alignment, int axis) {
  const int cell = Clamp(static_cast<int>(alignment), 0, 8);
  return 0.5f * static_cast<float>(axis == 0 ? cell % 3 : cell / 3);
}

/// A new node below `parent`, on its layer, with a rectangle at its centre.
Node& CreateWidgetNode(std::string name, Node& parent);
/// Anchors the rectangle to the whole of its parent.
void FillParent(UiRect& rect);

// `camera` is the one that the canvas is seen through, and is empty for an overlay.
Vector2 WorldToScreen(Vector3 point, const Ref<Camera>& camera);
/// Where the screen point falls on the plane of `space`; nothing when that is seen edge-on or lies behind.
std::optional<Vector2> ScreenToLocal(const Transform& space, Vector2 screenPoint, const Ref<Camera>& camera);
bool ContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Ref<Camera>& camera);

/// The smallest rectangle round `rect` once `matrix` has moved it.
Rect TransformRect(const Matrix4& matrix, Rect rect);

}  // namespace engine
