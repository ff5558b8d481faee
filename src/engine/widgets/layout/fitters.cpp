/*
 * Sizes the fitter's own node, either from its measured layout or from a fixed ratio of width to
 * height.
 */
#include "engine/widgets/layout/fitters.h"

namespace engine {

void SizeFitter::ApplyLayout(int axis) {
  if (fit_[axis] == Fit::Free) return;
  const LayoutSizes sizes = Measure(node(), axis);
  rect().SetSize(axis, fit_[axis] == Fit::Minimum ? sizes.min : sizes.preferred);
}

void AspectFitter::ApplyLayout(int /*axis*/) {
  // Written as a negation so that NaN is turned away along with zero and less.
  if (!(aspectRatio_ > 0)) return;
  const Vector2 size = rect().rect().size();
  if (mode_ == Mode::HeightFromWidth) rect().SetSize(1, size.x / aspectRatio_);
  if (mode_ == Mode::WidthFromHeight) rect().SetSize(0, size.y * aspectRatio_);
  if (mode_ == Mode::InsideParent || mode_ == Mode::CoverParent) FitToParent();
}

// Stretching over the parent also makes every change of its size reach this node.
void AspectFitter::FitToParent() {
  const Ref<UiRect> parent = node().parent() ? node().parent()->rect() : nullptr;
  if (!parent) return;
  const Vector2 room = parent->rect().size();
  // With a ratio of 2 in a room of 300 by 100, InsideParent lets the height rule and gives 200 by
  // 100, while CoverParent gives 300 by 150.
  const bool widthRules = (room.y * aspectRatio_ < room.x) == (mode_ == Mode::CoverParent);
  const Vector2 size = widthRules ? Vector2{room.x, room.x / aspectRatio_} : Vector2{room.y * aspectRatio_, room.y};
  rect().SetAnchorMin(Vector2::Zero());
  rect().SetAnchorMax(Vector2::One());
  rect().SetAnchoredPosition({});
  rect().SetSizeDelta(size - room);
}

}  // namespace engine
