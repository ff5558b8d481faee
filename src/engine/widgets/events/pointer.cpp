/*
 * Turns the state of one finger or mouse button into calls on the handlers of the nodes it meets.
 * MoveTo has to come first, since it casts the ray whose hit Press, Release and the drop read.
 * Press picks the nodes for the up, the drag and the click, and they stay fixed until the drag
 * begins or the pointer is released. All steps share one PointerEvent, so its fields change in
 * step with what handlers may see.
 */
#include "engine/widgets/events/pointer.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <unordered_set>

#include "engine/widgets/events/handlers.h"
#include "engine/widgets/events/raycaster.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

constexpr float kRepeatClickSeconds = 0.3f;

// Holds bare addresses, so the Refs in `nodes` have to outlive the set.
std::unordered_set<const Node*> Addresses(std::span<const Ref<Node>> nodes) {
  std::unordered_set<const Node*> addresses;
  for (const Ref<Node>& node : nodes) addresses.insert(node.get());
  return addresses;
}

}  // namespace

Pointer::Pointer(int id, MouseButton button) {
  event_->pointerId = id;
  event_->button = button;
}

void Pointer::MoveTo(Vector2 position, Vector2 delta) {
  event_->position = position;
  event_->delta = delta;
  const std::vector<UiHit> hits = RaycastUi(position);
  event_->hit = hits.empty() ? UiHit() : hits.front();
  if (event_->primary()) Hover(event_->hit.node);
}

// Both lists end with the ancestors that they share, unless the tree has changed in between: only the nodes before
// those are compared, each with a set of the other list's, so that moving between two deep nodes costs in proportion
// to the nodes that are entered and left, besides the walk up.
void Pointer::Hover(const Ref<Node>& node) {
  if (hovered_.empty() ? !node : node && hovered_.front() == node) return;
  std::vector<Ref<Node>> chain;
  for (Ref<Node> link = node; link; link = link->parent()) chain.push_back(link);
  // Stored before any handler runs. The spans below look into the two local lists, so a handler
  // that changes `hovered_` does not disturb the loops.
  const std::vector<Ref<Node>> before = std::exchange(hovered_, chain);
  const auto shared = std::ranges::mismatch(before | std::views::reverse, chain | std::views::reverse);
  const std::span<const Ref<Node>> oldBelow(before.begin(), shared.in1.base());
  const std::span<const Ref<Node>> newBelow(chain.begin(), shared.in2.base());
  // If the pointer goes from a label to an icon of the same panel, the spans hold just the label
  // and the icon. If the panel was moved under another parent in between, it stands in both spans,
  // and the sets keep it from being left and entered.
  const std::unordered_set<const Node*> inNew = Addresses(newBelow), inOld = Addresses(oldBelow);
  for (const Ref<Node>& left : oldBelow) {
    if (!inNew.contains(left.get())) Send(left, &PointerExitHandler::OnPointerExit, *event_);
  }
  for (const Ref<Node>& entered : newBelow) {
    if (!inOld.contains(entered.get())) Send(entered, &PointerEnterHandler::OnPointerEnter, *event_);
  }
}

void Pointer::Press() {
  PointerEvent& event = *event_;
  const Ref<Node> node = event.hit.node;
  down_ = true;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  event.dragging = false;
  event.useDragThreshold = true;
  event.dragged = FindHandler<DragHandler>(node);
  event.pressed = FindHandler<PointerDownHandler>(node);
  // A node that handles the up but not the down is remembered too, so that Release reaches it.
  if (!event.pressed) event.pressed = FindHandler<PointerUpHandler>(node);
  clickTarget_ = FindHandler<PointerClickHandler>(node);
  CountClick();

  Send(event.pressed, &PointerDownHandler::OnPointerDown, event);
  Send(event.dragged, &PotentialDragHandler::OnInitializePotentialDrag, event);
}

// The limit runs from press to press: presses on one node at 1.0, 1.2 and 1.4 seconds count 1, 2
// and 3, and one at 1.8 counts 1 again.
void Pointer::CountClick() {
  const float now = Time().realTime();
  const bool again = clickTarget_ && clickTarget_ == lastClickTarget_ && now - lastPressTime_ < kRepeatClickSeconds;
  event_->clickCount = again ? event_->clickCount + 1 : 1;
  lastClickTarget_ = clickTarget_;
  lastPressTime_ = now;
}

void Pointer::Drag(float threshold) {
  PointerEvent& event = *event_;
  if (!down_ || !event.dragged || event.delta == Vector2::Zero()) return;
  if (!event.dragging) {
    // With a threshold of 10, a pointer 6 pixels from its press waits, and one at 10 begins the
    // drag and gets its first OnDrag in the same call.
    if (event.useDragThreshold && Distance(event.position, event.pressPosition) < threshold) return;
    BeginDrag();
  }
  Send(event.dragged, &DragHandler::OnDrag, event);
}

// A drag takes the pointer away from other nodes, so that scrolling a list does not click its buttons.
void Pointer::BeginDrag() {
  PointerEvent& event = *event_;
  event.dragging = true;
  Send(event.dragged, &BeginDragHandler::OnBeginDrag, event);
  if (clickTarget_ != event.dragged) clickTarget_ = nullptr;
  // Emptied as the up is sent, so that Release does not send a second one.
  if (event.pressed != event.dragged) Send(std::exchange(event.pressed, {}), &PointerUpHandler::OnPointerUp, event);
}

void Pointer::Release(bool mayClick) {
  if (!std::exchange(down_, false)) return;
  PointerEvent& event = *event_;
  Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
  // Compares the handling nodes, not the hits: a press on a button's label and a release on its
  // icon still click the button.
  if (mayClick && clickTarget_ && FindHandler<PointerClickHandler>(event.hit.node) == clickTarget_) {
    Send(clickTarget_, &PointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) {
    // The drop comes before the end of the drag, while `dragged` still names the node being
    // dropped.
    if (mayClick) Bubble(event.hit.node, &DropHandler::OnDrop, event);
    Send(event.dragged, &EndDragHandler::OnEndDrag, event);
  }
  event.dragging = false;
  event.pressed = event.dragged = clickTarget_ = nullptr;
}

}  // namespace engine
