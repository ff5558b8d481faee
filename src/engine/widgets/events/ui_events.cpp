/*
 * Runs once in each UiEvents phase and feeds the frame's Input to one Pointer per finger and mouse
 * button, then to the selected node. Touches go first, then the hovering mouse, its other buttons
 * and the wheel, and last the keys. The wheel relies on the hit that the earlier steps left in the
 * mouse's pointer. Shutting a source off also ends the presses that it has under way.
 */
#include "engine/widgets/events/ui_events.h"

#include "engine/widgets/events/handlers.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

Vector2 ArrowDirection(Key key) {
  switch (key) {
    case Key::Left: return -Vector2::Right();
    case Key::Right: return Vector2::Right();
    case Key::Up: return Vector2::Up();
    case Key::Down: return -Vector2::Up();
    default: return {};
  }
}

}  // namespace

UiEvents::UiEvents() {
  State<Input>();
  World::Current().Schedule(Phase::UiEvents, [this] { Deliver(); });
}

// `selected_` is set before OnDeselect runs, so that a handler can select another node from there.
// That later choice wins, and `chosen` then gets no OnSelect. The copy is needed because `node`
// may refer to a Ref that a handler changes.
void UiEvents::Select(const Ref<Node>& node) {
  if (node == selected_) return;
  const Ref<Node> chosen = node;
  UiEvent event;
  Send(std::exchange(selected_, chosen), &DeselectHandler::OnDeselect, event);
  if (selected_ == chosen) Send(chosen, &SelectHandler::OnSelect, event);
}

bool UiEvents::IsPointerOverUi(int fingerId) const {
  const auto found = fingers_.find(fingerId);
  return found != fingers_.end() && found->second.event().hit.node.lifetime().key();
}

bool UiEvents::IsOpen(Source source) const {
  return !shut_[static_cast<std::size_t>(Source::All)] && !shut_[static_cast<std::size_t>(source)];
}

// Makes the pointer on the first use of an id. Map entries stay where they are when others are
// added, so the reference holds.
Pointer& UiEvents::Finger(int id) { return fingers_.try_emplace(id, id, MouseButton::Primary).first->second; }

void UiEvents::Deliver() {
  const Input& input = State<Input>();
  for (auto& [id, pointer] : fingers_) {
    // A lifted finger gets no further MoveTo, so its old hit would otherwise keep IsPointerOverUi
    // true.
    if (!pointer.down()) pointer.event().hit = {};
  }
  bool mouseIsDown = false;
  for (const Touch& touch : input.touches()) {
    mouseIsDown |= touch.fingerId == kMouseFinger;
    DeliverTouch(touch, touch.fingerId == kMouseFinger && input.hovering());
  }
  // While its primary button is down the mouse arrives as touch 0 and has been moved above.
  if (input.hovering() && !mouseIsDown) {
    Pointer& mouse = Finger(kMouseFinger);
    IsOpen(Source::Desktop) ? mouse.MoveTo(input.mousePosition(), input.mouseDelta()) : mouse.Leave();
  }
  DeliverMouse(input);
  if (IsOpen(Source::Desktop)) DeliverKeys(input);
}

void UiEvents::DeliverTouch(const Touch& touch, bool isMouse) {
  Pointer& pointer = Finger(touch.fingerId);
  if (!IsOpen(isMouse ? Source::Desktop : Source::Touch)) {
    pointer.Release(false);
    pointer.Leave();
    return;
  }
  // The ray has to be cast before the press, which goes to whatever was hit.
  pointer.MoveTo(touch.position, touch.deltaPosition);
  if (touch.phase == TouchPhase::Began) Press(pointer);
  pointer.Drag(dragThreshold);
  if (!touch.lifted()) return;
  // A touch that is lifted in any phase but Ended gets its up and the end of its drag, but no
  // click and no drop.
  pointer.Release(touch.phase == TouchPhase::Ended);
  if (!isMouse) pointer.Leave();
}

void UiEvents::DeliverMouse(const Input& input) {
  const bool open = IsOpen(Source::Desktop);
  for (Pointer& pointer : otherButtons_) {
    const MouseButton button = pointer.event().button;
    const bool pressed = open && input.WentDown(button);
    if (!pressed && !pointer.down()) continue;
    pointer.MoveTo(input.mousePosition(), input.mouseDelta());
    pressed ? Press(pointer) : pointer.Drag(dragThreshold);
    // A button that went down and up within one frame gets both its press and its release here.
    // With the source shut off, a held button is released without a click.
    if (!open || !input.IsHeld(button)) pointer.Release(open);
  }
  if (open && input.scrollDelta() != Vector2::Zero()) {
    PointerEvent& event = Finger(kMouseFinger).event();
    event.scrollDelta = input.scrollDelta();
    Bubble(event.hit.node, &ScrollHandler::OnScroll, event);
    event.scrollDelta = {};
  }
}

void UiEvents::Press(Pointer& pointer) {
  const Ref<Node> node = pointer.event().hit.node;
  // Cleared before the press is delivered, so that a handler of the press can select its own node.
  // A press on empty space clears the selection too.
  if (selected_ && !(node && node->IsChildOf(*selected_))) Select(nullptr);
  pointer.Press();
}

void UiEvents::DeliverKeys(const Input& input) {
  // A copy, since a handler may select something else, which should not get the same keys.
  const Ref<Node> target = selected_;
  if (!target) return;
  UiEvent event;
  Send(target, &UpdateSelectedHandler::OnUpdateSelected, event);
  if (input.WentDown(Key::Enter)) Send(target, &SubmitHandler::OnSubmit, event);
  if (input.WentDown(Key::Escape)) Send(target, &CancelHandler::OnCancel, event);
  for (const Keystroke& stroke : input.keystrokes()) {
    AxisEvent move;
    move.direction = ArrowDirection(stroke.key);
    // Keys other than the arrows give a zero direction and are passed over; two arrow strokes in
    // one frame give two moves.
    if (move.direction != Vector2::Zero()) Send(target, &MoveHandler::OnMove, move);
  }
}

}  // namespace engine
