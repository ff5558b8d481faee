/*
 * Each setter stores its measure through Change and calls Place only when the value differs. Place
 * works out the local position and rectangle, and carries on into child rectangles for as long as
 * they change. A write to the local position comes back through OnMoved instead, which derives the
 * anchored position from it.
 */
#include "engine/world/ui_rect.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/world/node.h"

namespace engine {
namespace {

/// Stores a finite value that differs from the one held, and says whether it did.
bool Change(Vector2& held, Vector2 value) {
  if (!IsFinite(value)) {
    LogError("A rectangle's measures must be finite");
    return false;
  }
  const Vector2 old = std::exchange(held, value);
  return old.x != value.x || old.y != value.y;
}

}  // namespace

void UiRect::SetAnchorMin(Vector2 anchor) {
  if (Change(anchorMin_, anchor)) Place();
}

void UiRect::SetAnchorMax(Vector2 anchor) {
  if (Change(anchorMax_, anchor)) Place();
}

void UiRect::SetPivot(Vector2 pivot) {
  if (Change(pivot_, pivot)) Place();
}

void UiRect::SetSizeDelta(Vector2 size) {
  if (Change(sizeDelta_, size)) Place();
}

void UiRect::SetAnchoredPosition(Vector2 position) {
  if (Change(anchoredPosition_, position)) Place();
}

void UiRect::SetAnchoredPosition3D(Vector3 position) {
  // Depth goes in first, because SetAnchoredPosition stops early when x and y are unchanged;
  // PlaceOwn keeps the z it finds.
  if (std::isfinite(position.z)) PlaceLocally(localPosition().WithZ(position.z));
  SetAnchoredPosition(position.xy());
}

void UiRect::SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }

void UiRect::SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
  // The size must be stored first, as the next line reads it: offsets 10 and -10 give a size of
  // -20 and, at pivot 0.5, position 0.
  const bool resized = Change(sizeDelta_, max - min);
  const bool moved = Change(anchoredPosition_, min + Scale(sizeDelta_, pivot_));
  if (resized || moved) Place();
}

void UiRect::SetSize(int axis, float size) {
  Vector2 delta = sizeDelta_;
  // In a parent 400 wide, anchors 0.25 and 0.75 span 200, so a size of 300 stores 100.
  delta[axis] = size - ParentRect().size()[axis] * (anchorMax_ - anchorMin_)[axis];
  SetSizeDelta(delta);
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
  return {TransformPoint({rect_.x, rect_.y}), TransformPoint({rect_.x, rect_.yMax()}),
          TransformPoint({rect_.xMax(), rect_.yMax()}), TransformPoint({rect_.xMax(), rect_.y})};
}

void UiRect::OnMoved() { anchoredPosition_ = localPosition().xy() - AnchorPoint(); }

Rect UiRect::ParentRect() const {
  const auto* above = node().parent_ ? dynamic_cast<const UiRect*>(node().parent_->transform_) : nullptr;
  return above ? above->rect_ : Rect();
}

Vector2 UiRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  // For a parent from -200 to 200, anchors 0 and 0.5 and pivot 0.5 give -200 + 400 * 0.25 = -100.
  return parent.min() + Scale(parent.size(), anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_));
}

void UiRect::Place() {
  // With a stack of its own, since a chain of nodes may be deeper than the call stack: a rectangle that changes places
  // its children, by index since a child's hook may change the list, and then tells its own node.
  struct Level {
    Ref<Node> node;
    std::size_t next;
  };
  std::vector<Level> levels;
  if (PlaceOwn()) levels.push_back({node(), 0});
  while (!levels.empty()) {
    Level& level = levels.back();
    Node* at = level.node.get();
    if (at && level.next < at->children_.size()) {
      Node& child = *at->children_[level.next++];
      auto* rect = dynamic_cast<UiRect*>(child.transform_);
      // The push may move the levels in memory, so `level` is not used after it.
      if (rect && rect->PlaceOwn()) levels.push_back({child, 0});
      continue;
    }
    if (at) at->Notify(&Component::OnRectChanged);
    levels.pop_back();
  }
}

bool UiRect::PlaceOwn() {
  PlaceLocally(Vector3::From(AnchorPoint() + anchoredPosition_, localPosition().z));
  const Vector2 size = Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect placed{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // The rectangle is relative to the pivot, so a mere move gives false and the children, whose
  // local positions still hold, are left alone.
  return std::exchange(rect_, placed) != placed;
}

}  // namespace engine
