/*
 * Moves a content rect inside a view by drag, wheel, scrollbar or code, and lets it coast or
 * spring back afterwards. Bounds of both are kept in the view's space; UpdateBounds refreshes
 * them, and the offset and scrollbar sums rest on them, so it comes before those. The input
 * handlers place the content at once, while OnLateUpdate adds the motion between inputs and
 * reports changes against the values stored by UpdatePrevData. During layout, Rebuild and the two
 * SetLayout methods settle which scrollbars take room from the view.
 */
#include "engine/widgets/controls/scroller.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/controls/local_poses.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

constexpr float kSlowestSpeed = 1;
constexpr float kSmallestMove = 0.01f;

bool Same(Rect a, Rect b) { return a.center() == b.center() && a.size() / 2 == b.size() / 2; }

/// The move along one axis that leaves no gap between content and view. The left and the top edge come first.
float Gap(Rect view, Rect content, int axis, float delta) {
  // With a view from 0 to 100 and a content from -30 to 120, a delta of 50 would put the left edge
  // at 20, so the answer is -20. Content smaller than the view would have a gap whichever edge
  // were chosen, which is why GrowContentBounds enlarges it beforehand.
  const float atMin = view.min()[axis] - (content.min()[axis] + delta);
  const float atMax = view.max()[axis] - (content.max()[axis] + delta);
  if (axis == 0) return atMin < 0 ? atMin : atMax > 0 ? atMax : 0;
  return atMax > 0 ? atMax : atMin < 0 ? atMin : 0;
}

Vector2 With(Vector2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

float RubberDelta(float overStretch, float viewSize) {
  // Avoids a division by zero. Otherwise the result grows ever more slowly and stays below the
  // view's size: a stretch of 100 on a view of 100 gives about 35.5.
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretch);
}

void Scroller::OnEnable() {
  LayoutWidget::OnEnable();
  for (const int axis : {0, 1}) Listen(axis, true);
  State<Layouts>().Observe(this);
}

void Scroller::OnDisable() {
  for (const int axis : {0, 1}) Listen(axis, false);
  // The next use after enabling must force a layout again before it trusts the bounds.
  hasRebuiltLayout_ = dragging_ = false;
  velocity = {};
  LayoutWidget::OnDisable();
}

void Scroller::SetViewport(const Ref<UiRect>& viewport) {
  viewport_ = viewport;
  SetDirtyCaching();
}

void Scroller::SetDirtyCaching() {
  if (!IsActive()) return;
  State<Layouts>().Observe(this);
  SetLayoutDirty();
}

void Scroller::EnsureLayoutHasRebuilt() {
  if (!hasRebuiltLayout_) State<Canvases>().ForceUpdate();
}

void Scroller::MeasureBounds() {
  const UiRect& view = viewRect();
  viewBounds_ = view.rect();
  contentBounds_ = {};
  if (!content) return;
  // Through the local poses where that can be done, since the way through the world rounds, and collapses while a
  // window is scaled to nothing.
  contentBounds_ = TransformRect(State<LocalPoses>().Between(content->node(), view.node()), content->rect());
}

// Content smaller than the view counts as just as large, grown away from its pivot.
void Scroller::GrowContentBounds() {
  Vector2 min = contentBounds_.min(), size = contentBounds_.size();
  for (const int axis : {0, 1}) {
    const float excess = viewBounds_.size()[axis] - size[axis];
    // Written as a negation so that a NaN is skipped too. A content 60 wide with pivot 0.25 in a
    // view of 100 has an excess of 40: it grows by 10 to the left and 30 to the right.
    if (!(excess > 0)) continue;
    min[axis] -= excess * content->pivot()[axis];
    size[axis] = viewBounds_.size()[axis];
  }
  contentBounds_ = {min.x, min.y, size.x, size.y};
}

void Scroller::UpdateBounds() {
  MeasureBounds();
  if (!content) return;
  GrowContentBounds();
  // Clamped content is pulled back whenever it is measured, and the bounds are then taken again
  // because it has moved.
  if (movementType != MovementType::Clamped) return;
  const Vector2 gap{Gap(viewBounds_, contentBounds_, 0, 0), Gap(viewBounds_, contentBounds_, 1, 0)};
  if (gap == Vector2::Zero() || !IsFinite(gap)) return;
  content->SetLocalPosition(content->localPosition() + content->localRotation() * Vector3::From(gap));
  MeasureBounds();
  GrowContentBounds();
}

void Scroller::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vector2();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

Vector2 Scroller::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  for (const int axis : {0, 1}) {
    // An axis that is not scrolled, or has no limits, is never corrected.
    if (movementType != MovementType::Unrestricted && Scrolls(axis)) {
      offset[axis] = Gap(viewBounds_, contentBounds_, axis, delta[axis]);
    }
  }
  return offset;
}

void Scroller::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content->anchoredPosition();
  // An axis that is switched off keeps its present position.
  const Vector2 allowed{horizontal ? position.x : current.x, vertical ? position.y : current.y};
  if (allowed == current || !IsFinite(allowed)) return;
  content->SetAnchoredPosition(allowed);
  UpdateBounds();
}

float Scroller::NormalizedPosition(int axis) {
  UpdateBounds();
  const float hidden = (contentBounds_.size() - viewBounds_.size())[axis];
  const float passed = (viewBounds_.min() - contentBounds_.min())[axis];
  // 0 is the left or bottom end and 1 the right or top. A view from 0 to 100 over a content from
  // -50 to 150 hides 100 and has passed 50, which gives 0.5. With nothing hidden the answer is one
  // of the ends.
  return hidden > 0 ? passed / hidden : passed > 0 ? 1 : 0;
}

void Scroller::SetNormalizedPosition(float value, int axis) {
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  if (!content) return;
  const float hidden = (contentBounds_.size() - viewBounds_.size())[axis];
  // The inverse of NormalizedPosition: in that same case a value of 0.25 asks for a move of 25,
  // which leaves 25 of the hidden 100 passed.
  const float move = viewBounds_.min()[axis] - value * hidden - contentBounds_.min()[axis];
  if (!std::isfinite(move) || std::abs(move) <= kSmallestMove) return;
  content->SetLocalPosition(content->localPosition() + Vector3::From(With({}, axis, move)));
  // Otherwise the content would coast away from the place just set.
  velocity[axis] = 0;
  UpdateBounds();
}

void Scroller::SetNormalizedPositions(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalizedPosition(position[axis], axis);
}

void Scroller::OnInitializePotentialDrag(PointerEvent& event) {
  if (event.primary()) velocity = {};
}

void Scroller::RebaseDrag(const PointerEvent& event) {
  UpdateBounds();
  // Both starting points are kept for the whole drag. OnDrag works from them rather than from the
  // last position, so the rubber resistance does not pile up from event to event.
  pointerStart_ = ScreenToLocal(viewRect(), event.position, event.pressCamera()).value_or(Vector2());
  contentStart_ = content->anchoredPosition();
}

void Scroller::OnBeginDrag(PointerEvent& event) {
  if (!event.primary() || !IsActive()) return;
  RebaseDrag(event);
  dragging_ = true;
}

void Scroller::OnDrag(PointerEvent& event) {
  if (!event.primary() || !IsActive()) return;
  const auto pointer = ScreenToLocal(viewRect(), event.position, event.pressCamera());
  if (!pointer) return;
  UpdateBounds();
  Vector2 position = contentStart_ + (*pointer - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // Adding the offset brings the content back to the edge; an elastic one then gives way by the
  // damped part of the stretch. Pulled 100 too far on a view of 100, it goes about 35.5 past the
  // edge.
  position += offset;
  for (const int axis : {0, 1}) {
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void Scroller::OnEndDrag(PointerEvent& event) {
  if (event.primary()) dragging_ = false;
}

void Scroller::OnScroll(PointerEvent& event) {
  if (IsActive()) EnsureLayoutHasRebuilt();
  // Asked again, because the forced update can run code that disables the scroller.
  if (!IsActive()) return;
  UpdateBounds();
  Vector2 delta{event.scrollDelta.x, -event.scrollDelta.y};
  if (horizontal != vertical) {
    const int axis = vertical ? 1 : 0;
    // With one axis in use, the larger of the two deltas drives it, so a vertical wheel also
    // scrolls a horizontal list.
    delta = With({}, axis, std::abs(delta[1 - axis]) > std::abs(delta[axis]) ? delta[1 - axis] : delta[axis]);
  }
  delta *= scrollSensitivity;
  // Trims the step at the edge. Elastic content may overshoot, and Coast brings it back.
  if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
  SetContentAnchoredPosition(content->anchoredPosition() + delta);
  UpdateBounds();
}

void Scroller::OnLateUpdate() {
  if (!content) return;
  EnsureLayoutHasRebuilt();
  for (const int axis : {1, 0}) UpdateScrollbarVisibility(axis);
  // Switching scrollbars on or off can run other code, so the content is looked at again.
  if (!content) return;
  UpdateBounds();

  const float seconds = Time().unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2::Zero() || velocity != Vector2::Zero())) offset = Coast(offset, seconds);
  if (dragging_ && inertia) {
    // Blends the measured speed in gradually, which evens out jerks: a frame of 0.02 seconds takes
    // over a fifth of it. Coast starts from this value after the release.
    velocity = Lerp(velocity, (content->anchoredPosition() - prevPosition_) / seconds, seconds * 10);
  }
  if (Same(viewBounds_, prevViewBounds_) && Same(contentBounds_, prevContentBounds_) &&
      content->anchoredPosition() == prevPosition_) {
    return;
  }
  // Runs after the event, so a move made by a listener is part of the stored state and does not
  // raise the event again in the next frame.
  const ScopeExit remember([this] { UpdatePrevData(); });
  UpdateScrollbars(offset);
  onValueChanged(normalizedPosition());
}

Vector2 Scroller::Coast(Vector2 offset, float seconds) {
  const Vector2 start = content->anchoredPosition();
  Vector2 position = start;
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    const bool springs = movementType == MovementType::Elastic && offset[axis] != 0;
    if (springs) {
      // Also updates the speed, through the reference into velocity.
      position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity, seconds);
    } else {
      // The rate is the share of speed left after one second. Raising it to the frame's length
      // makes two frames of half a second slow the content as much as one whole second.
      speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
    }
    // A speed that is not finite would spoil the position for good, so it counts as a standstill.
    if (!std::isfinite(speed) || std::abs(speed) < kSlowestSpeed) speed = 0;
    if (!springs) position[axis] += speed * seconds;
  }
  if (velocity == Vector2::Zero()) return offset;
  if (movementType == MovementType::Clamped) {
    offset = CalculateOffset(position - start);
    position += offset;
  }
  SetContentAnchoredPosition(position);
  return offset;
}

bool Scroller::NeedsScrolling(int axis) const {
  return contentBounds_.size()[axis] > viewBounds_.size()[axis] + kSmallestMove;
}

void Scroller::ReplaceScrollbar(int axis, const Ref<Scrollbar>& scrollbar) {
  // Taken off the old scrollbar before the reference to it is overwritten. A disabled scroller
  // does not listen to the new one yet; OnEnable sees to that.
  Listen(axis, false);
  bars_[axis].scrollbar = scrollbar;
  Listen(axis, isActiveAndEnabled());
  SetDirtyCaching();
}

void Scroller::Listen(int axis, bool listen) {
  const Ref<Scrollbar>& scrollbar = bars_[axis].scrollbar;
  if (!scrollbar) return;
  // Built the same way for adding and removing, so that Remove can find what Add put in.
  const Callback<void(float)> follow(this, axis == 0 ? &Scroller::FollowScrollbar<0> : &Scroller::FollowScrollbar<1>);
  listen ? scrollbar->onValueChanged.Add(follow) : scrollbar->onValueChanged.Remove(follow);
}

// A scrollbar stops at its ends, so following its answer would cut off the spring.
void Scroller::UpdateScrollbars(Vector2 offset) {
  // Puts back the former value rather than false, so a nested call does not clear the flag for the
  // outer one.
  const ScopeExit restore([this, before = std::exchange(settingScrollbars_, true)] { settingScrollbars_ = before; });
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar> scrollbar = bars_[axis].scrollbar;
    if (!scrollbar) continue;
    const float length = contentBounds_.size()[axis];
    // The handle covers the visible share and shrinks under stretch: a view of 100 over a content
    // of 400 gives 0.25, and 0.2 when stretched by 20.
    scrollbar->SetSize(length > 0 ? (viewBounds_.size()[axis] - std::abs(offset[axis])) / length : 1);
    scrollbar->SetValue(NormalizedPosition(axis));
  }
}

void Scroller::UpdateScrollbarVisibility(int axis) {
  const Bar& bar = bars_[axis];
  // A permanent scrollbar follows the axis switch alone, the others whether the content overflows.
  const bool shown = bar.visibility == ScrollbarVisibility::Permanent ? Scrolls(axis) : NeedsScrolling(axis);
  if (!bar.scrollbar || bar.scrollbar->node().activeSelf() == shown) return;
  bar.scrollbar->node().SetActive(shown);
  if (bar.takesRoom) SetLayoutDirty();
}

void Scroller::Rebuild(RebuildPhase phase) {
  // Comes ahead of the layout methods, which read takesRoom and thickness.
  if (phase == RebuildPhase::PreLayout) FindRoomForScrollbars();
  if (phase != RebuildPhase::PostLayout || !isActiveAndEnabled()) return;
  UpdateBounds();
  UpdateScrollbars({});
  // Stores the fresh layout as the known state, so the next OnLateUpdate does not report it as
  // scrolling.
  UpdatePrevData();
  hasRebuiltLayout_ = true;
}

void Scroller::FindRoomForScrollbars() {
  const auto isChild = [this](const Component& part) { return part.node().parent().get() == &node(); };
  // Room is made only when the view and the scrollbars present are all direct children of this
  // node, since the sizes are worked out against one common parent.
  const bool allChildren = isChild(viewRect()) && std::ranges::all_of(bars_, [&](const Bar& bar) {
                             return !bar.scrollbar || isChild(*bar.scrollbar);
                           });
  for (const int axis : {0, 1}) {
    Bar& bar = bars_[axis];
    bar.takesRoom = allChildren && bar.scrollbar && bar.visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    // Measured across the scrollbar: the height of the horizontal one, the width of the vertical
    // one.
    bar.thickness = bar.scrollbar ? bar.scrollbar->rect().rect().size()[1 - axis] : 0;
  }
}

void Scroller::RelayContent() {
  // The content is laid out at once, because its size may depend on the view size that was just
  // set.
  if (content) State<Layouts>().RebuildNow(content->node());
  MeasureBounds();
}

void Scroller::MakeRoomFor(int axis) {
  const Bar& bar = bars_[axis];
  // A size delta other than 0 means the room is already made, so asking twice for the same axis
  // does not take it twice.
  if (!bar.takesRoom || !NeedsScrolling(axis) || viewRect().sizeDelta()[1 - axis] != 0) return;
  viewRect().SetSizeDelta(With(viewRect().sizeDelta(), 1 - axis, -(bar.thickness + bar.spacing)));
  // The vertical scrollbar narrows the view, which can make the content taller, for instance by
  // wrapping, so the content is laid out again. The horizontal one changes only the height.
  axis == 1 ? RelayContent() : MeasureBounds();
}

void Scroller::SetLayoutHorizontal() {
  if (!viewport_ || (!bars_[0].takesRoom && !bars_[1].takesRoom)) return;
  // Starts from the full area, so that the overflow is judged as if no scrollbar were there.
  FillParent(*viewport_);
  RelayContent();
  // The room for one scrollbar may be what makes the other necessary.
  for (const int axis : {1, 0, 1}) MakeRoomFor(axis);
}

void Scroller::SetLayoutVertical() {
  for (const int axis : {0, 1}) {
    const Bar& other = bars_[1 - axis];
    if (!other.takesRoom || !bars_[axis].scrollbar) continue;
    UiRect& area = bars_[axis].scrollbar->rect();
    area.SetAnchorMin(With(area.anchorMin(), axis, 0));
    area.SetAnchorMax(With(area.anchorMax(), axis, 1));
    area.SetAnchoredPosition(With(area.anchoredPosition(), axis, 0));
    // Each scrollbar spans its side and gives up the corner only while the other one is needed.
    area.SetSizeDelta(With(area.sizeDelta(), axis, NeedsScrolling(1 - axis) ? -(other.thickness + other.spacing) : 0));
  }
  MeasureBounds();
}

}  // namespace engine
