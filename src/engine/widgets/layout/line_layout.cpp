/*
 * Shares out a group's room among children in a line. MeasureEach gathers what each child asks for
 * and Combine joins it into one total. MeasureLayout reports that total with the padding added,
 * while ArrangeAlong measures again and divides the actual room by it; ArrangeAcross needs only
 * the single sizes.
 */
#include "engine/widgets/layout/line_layout.h"

#include <algorithm>

namespace engine {

std::vector<LayoutSizes> LineLayout::MeasureEach(const Members& members, int axis) const {
  std::vector<LayoutSizes> each;
  each.reserve(members.size());
  for (const Ref<UiRect>& child : members) {
    const float own = child->sizeDelta()[axis];
    LayoutSizes sizes = control_[axis] ? Measure(child->node(), axis) : LayoutSizes{own, own, 0};
    if (expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
    each.push_back(sizes);
  }
  return each;
}

LayoutSizes LineLayout::Combine(const std::vector<LayoutSizes>& each, int axis) const {
  const bool along = axis == mainAxis_;
  // An empty group is kept out because `size() - 1` is unsigned and would wrap round.
  const float gaps = along && !each.empty() ? spacing_ * static_cast<float>(each.size() - 1) : 0;
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  LayoutSizes all{gaps, gaps, 0};
  for (const LayoutSizes& one : each) {
    all = {join(all.min, one.min), join(all.preferred, one.preferred), join(all.flexible, one.flexible)};
  }
  return all;
}

LayoutSizes LineLayout::MeasureLayout(int axis) {
  const LayoutSizes all = Combine(MeasureEach(members(), axis), axis);
  const float border = padding().total(axis);
  return {all.min + border, all.preferred + border, all.flexible};
}

void LineLayout::Arrange(const Members& members, int axis) {
  axis == mainAxis_ ? ArrangeAlong(members, axis) : ArrangeAcross(members, axis);
}

// Two children with minimums of 50 and 50 and preferred sizes of 100 and 150 total 100 and 250. In
// a room of 175 without spacing, growth is 0.5 and the slots are 75 and 100. In a room of 330 with
// weights of 1 and 3, the spare 80 adds 20 and 60.
void LineLayout::ArrangeAlong(const Members& members, int axis) {
  const std::vector<LayoutSizes> each = MeasureEach(members, axis);
  const LayoutSizes all = Combine(each, axis);
  const float room = rect().rect().size()[axis] - padding().total(axis);
  const float growth = InverseLerp(all.min, all.preferred, room);
  const float perWeight = all.flexible > 0 ? std::max(room - all.preferred, 0.f) / all.flexible : 0;

  const float length = Lerp(all.min, all.preferred, growth) + perWeight * all.flexible;
  // Capped at the room, so that content too long for it starts at the leading padding and not
  // before it.
  float offset = StartOf(axis, std::min(length, room));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float slot = Lerp(each[i].min, each[i].preferred, growth) + perWeight * each[i].flexible;
    // A child that keeps its size can have a wider slot through expand, and is then aligned within
    // it.
    const float size = control_[axis] ? slot : each[i].preferred;
    Place(members[i], axis, offset + (slot - size) * LeadingShare(childAlignment(), axis), size);
    offset += slot + spacing_;
  }
}

void LineLayout::ArrangeAcross(const Members& members, int axis) {
  const std::vector<LayoutSizes> each = MeasureEach(members, axis);
  const float room = rect().rect().size()[axis] - padding().total(axis);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const bool stretches = control_[axis] && each[i].flexible > 0;
    // With a minimum of 20 and a preferred size of 50, a room of 80 gives 50, or 80 if the child
    // stretches; a room of 10 gives 20, which overflows.
    const float size = Clamp(room, each[i].min, stretches ? kInfinity : each[i].preferred);
    Place(members[i], axis, StartOf(axis, size), size);
  }
}

}  // namespace engine
