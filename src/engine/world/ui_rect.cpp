#include "engine/world/ui_rect.h"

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
  if (std::isfinite(position.z)) PlaceLocally(localPosition().WithZ(position.z));
  SetAnchoredPosition(position.xy());
}

void UiRect::SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }

void UiRect::SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
  const bool resized = Change(sizeDelta_, max - min);
  const bool moved = Change(anchoredPosition_, min + Scale(sizeDelta_, pivot_));
  if (resized || moved) Place();
}

void UiRect::SetSize(int axis, float size) {
  Vector2 delta = sizeDelta_;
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
  return parent.min() + Scale(parent.size(), anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_));
}

void UiRect::Place() {
  PlaceLocally(Vector3::From(AnchorPoint() + anchoredPosition_, localPosition().z));

  const Vector2 size = Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect placed{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  if (std::exchange(rect_, placed) == placed) return;
  // By index, since a child's hook may change the list.
  for (std::size_t i = 0; i < node().children_.size(); ++i) {
    if (auto* child = dynamic_cast<UiRect*>(node().children_[i]->transform_)) child->Place();
  }
  node().Notify(&Component::OnRectChanged);
}

}  // namespace engine
