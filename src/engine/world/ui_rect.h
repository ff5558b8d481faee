#pragma once

#include <array>

#include "engine/math/shapes.h"
#include "engine/world/transform.h"

namespace engine {

/// The transform of a widget: a rectangle anchored in its parent's. Adding one to a node replaces its Transform.
///
/// The anchors are fractions of the parent's rectangle. The size is the span between them plus `sizeDelta`;
/// `anchoredPosition` is the pivot's offset from the same fraction of that span. The local position is the pivot's,
/// and writing either position updates the other.
class UiRect final : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector3 anchoredPosition3D() const { return Vector3::From(anchoredPosition_, localPosition().z); }
  /// The bottom-left corner's offset from the lower anchor.
  Vector2 offsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
  /// The top-right corner's offset from the upper anchor.
  Vector2 offsetMax() const { return offsetMin() + sizeDelta_; }

  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size);
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPosition3D(Vector3 position);
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  /// Gives one axis (0 or 1) this size, whatever the anchors are.
  void SetSize(int axis, float size);

  /// In local space, with the pivot at the origin.
  Rect rect() const { return rect_; }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

 private:
  void OnMoved() override;
  void OnAttached() override { Place(); }

  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  void SetOffsets(Vector2 min, Vector2 max);
  void Place();
  /// Places this one alone; true when its rectangle changed.
  bool PlaceOwn();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_;
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace engine
