/*
 * Carries out the part of layout that is common to groups. ApplyLayout hands the members to the
 * derived Arrange, which positions them through StartOf and Place, and then records how each
 * active child looks. Before each round of a flush, WatchChildren compares the children with that
 * record and marks the group dirty at the first difference.
 */
#include "engine/widgets/layout/layout_group.h"

#include "engine/core/context.h"
#include "engine/core/data.h"
#include "engine/widgets/layout/layout_element.h"

namespace engine {

void ReadData(const DataReader& data, Padding& padding) {
  const auto [left, right, top, bottom] = Read<std::array<int, 4>>(data);
  padding = {left, right, top, bottom};
}

void LayoutGroup::OnEnable() {
  LayoutWidget::OnEnable();
  watching_.Join(State<Layouts>().groups_, *this);
}

void LayoutGroup::OnDisable() {
  watching_.Leave();
  LayoutWidget::OnDisable();
}

void LayoutGroup::ApplyLayout(int axis) {
  Arrange(members(), axis);
  // Recorded after Arrange, so that what the placing itself changed is not taken for a new change.
  seen_[axis].clear();
  for (const Node* child : node().children()) {
    if (child->activeSelf()) seen_[axis].push_back(Look(*child, axis));
  }
}

LayoutGroup::Seen LayoutGroup::Look(const Node& child, int axis) const {
  const auto* rect = dynamic_cast<const UiRect*>(&child.transform());
  // The negated id makes a child differ from its earlier record when it gains or loses its UiRect.
  if (!rect) return {-child.instanceId(), 0, 0};
  // A size that the group sets itself is recorded as 0, or its own writes would make it due again.
  return {child.instanceId(), SizesChildren(axis) ? 0 : rect->sizeDelta()[axis], rect->pivot()[axis]};
}

void LayoutGroup::WatchChildren() {
  std::size_t index = 0;
  for (const Node* child : node().children()) {
    if (!child->activeSelf()) continue;
    for (const int axis : {0, 1}) {
      if (index >= seen_[axis].size() || seen_[axis][index] != Look(*child, axis)) return SetLayoutDirty();
    }
    ++index;
  }
  // Catches children gone from the end, which the loop cannot see.
  if (index != seen_[0].size()) SetLayoutDirty();
}

LayoutGroup::Members LayoutGroup::members() const {
  Members members;
  for (const Node* child : node().children()) {
    if (!child->activeSelf() || !child->rect()) continue;
    const auto element = child->GetComponent<LayoutElement>();
    if (!element || !element->enabled() || !element->ignoreLayout()) members.push_back(child->rect());
  }
  return members;
}

float LayoutGroup::StartOf(int axis, float length) const {
  const float spare = rect().rect().size()[axis] - padding_.total(axis) - length;
  // With a size of 200, padding of 10 on both sides, a length of 100 and a share of 0.5, this
  // gives 10 + 80 * 0.5 = 50.
  return padding_.leading(axis) + spare * LeadingShare(childAlignment_, axis);
}

void LayoutGroup::Place(const Ref<UiRect>& child, int axis, float offset, float size) const {
  UiRect* rect = child.get();
  if (!rect) return;
  constexpr Vector2 kTopLeft{0, 1};
  if (rect->anchorMin() != kTopLeft) rect->SetAnchorMin(kTopLeft);
  if (rect->anchorMax() != kTopLeft) rect->SetAnchorMax(kTopLeft);
  if (SizesChildren(axis)) rect->SetSize(axis, size);
  Vector2 position = rect->anchoredPosition();
  // Heights count upwards from the top anchor, hence the minus signs: offset 10, size 40 and pivot
  // 0.5 give -30.
  position[axis] = axis == 0 ? offset + size * rect->pivot().x : -offset - size * (1 - rect->pivot().y);
  if (position != rect->anchoredPosition()) rect->SetAnchoredPosition(position);
}

}  // namespace engine
