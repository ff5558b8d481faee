/*
 * Turns fed events into a per-frame picture of touches, mouse and keys. The Feed methods only
 * queue a change; BeginFrame, scheduled for the Input phase, ages the last frame's state, lets
 * sources feed through onPoll, then applies the queue from the front. An Apply that returns false
 * stops it there, and that change and those behind it wait for the next frame. Finger 0 and the
 * primary button share one touch, and Place and the Lifted overload keep the two in step.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kMouseAxisScale = 0.1f;

}  // namespace

// The scheduled callback captures this, so the Input must stay at one address for as long as the
// World can run it.
Input::Input() {
  World::Current().Schedule(Phase::Input, [this] { BeginFrame(); });
}

float Input::Axis(std::string_view name) const {
  // An arrow and its letter held together still count as 1, and opposite keys cancel out: with
  // both left and right held, Horizontal is 1 - 1 = 0.
  const auto pull = [this](Key arrow, char letter) { return IsHeld(arrow) || IsHeld(Key{letter}) ? 1.f : 0.f; };
  if (name == "Horizontal") return pull(Key::Right, 'd') - pull(Key::Left, 'a');
  if (name == "Vertical") return pull(Key::Up, 'w') - pull(Key::Down, 's');
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
  if (name == "Mouse Wheel") return scrollDelta_.y * kMouseAxisScale;
  throw ArgumentError("there is no input axis \"" + std::string(name) + "\"");
}

void Input::FeedTouch(int finger, Vector2 position) { pending_.emplace_back(Touched{finger, position}); }
void Input::FeedLift(int finger) { pending_.emplace_back(Lifted{finger, TouchPhase::Ended}); }
void Input::FeedCancel(int finger) { pending_.emplace_back(Lifted{finger, TouchPhase::Canceled}); }
void Input::FeedMouseMove(Vector2 position) { pending_.emplace_back(MouseMoved{position}); }
void Input::FeedMouseButton(MouseButton button, bool down) { pending_.emplace_back(ButtonSet{button, down}); }
void Input::FeedScroll(Vector2 notches) { pending_.emplace_back(Scrolled{notches}); }
void Input::FeedKey(Key key, bool down) { pending_.emplace_back(KeySet{key, down}); }
void Input::FeedReleaseAll() { pending_.emplace_back(ReleasedAll{}); }

void Input::FeedText(std::string text) {
  if (!text.empty()) pending_.emplace_back(Keystroke{std::move(text)});
}

bool Input::Switches::Set(std::size_t index, bool on) {
  // A switch that is already as asked, or a code that is no key, needs no change. Both report
  // success, since false would hold up the queue.
  if (index == kKeyCount || held[index] == on) return true;
  // One edge per switch and frame: a second would set both down and up and lose which came first.
  if (down[index] || up[index]) return false;
  held[index] = on;
  (on ? down : up)[index] = true;
  return true;
}

void Input::BeginFrame() {
  AgeTouches();
  keystrokes_.clear();
  buttons_.down = buttons_.up = keys_.down = keys_.up = {};
  mouseDelta_ = scrollDelta_ = {};

  onPoll();
  auto next = pending_.begin();
  while (next != pending_.end() && std::visit([this](const auto& change) { return Apply(change); }, *next)) ++next;
  pending_.erase(pending_.begin(), next);
}

void Input::AgeTouches() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

Touch* Input::FindTouch(int finger) {
  const auto found = std::ranges::find(touches_, finger, &Touch::fingerId);
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::Place(int finger, Vector2 position) {
  Touch* touch = FindTouch(finger);
  if (!touch) {
    touches_.push_back({finger, position, {}, TouchPhase::Began});
  } else if (touch->lifted()) {
    // The finger is down again in the frame in which it lifted. Waiting lets the old touch be seen
    // as lifted before a new one begins.
    return false;
  } else if (position != touch->position) {
    // A new touch shows Began at its first position for a whole frame, so a move must wait.
    if (touch->phase == TouchPhase::Began) return false;
    if (finger == kMouseFinger) mouseDelta_ += position - touch->position;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
  }
  if (finger == kMouseFinger) {
    mousePosition_ = position;
    buttons_.Set(Index(MouseButton::Primary), true);
  }
  return true;
}

bool Input::Apply(const Touched& change) {
  if (!Place(change.finger, change.position)) return false;
  if (change.finger == kMouseFinger) hovering_ = false;
  return true;
}

bool Input::Apply(const Lifted& change) {
  Touch* touch = FindTouch(change.finger);
  if (!touch || touch->lifted()) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = change.phase;
  if (change.finger == kMouseFinger) buttons_.Set(Index(MouseButton::Primary), false);
  return true;
}

bool Input::Apply(const MouseMoved& change) {
  if (FindTouch(kMouseFinger)) return Place(kMouseFinger, change.position);
  // The first move of a mouse that was not hovering has no earlier mouse position to measure from,
  // so it adds no delta; otherwise the pointer would seem to jump there from the last touch.
  if (hovering_) mouseDelta_ += change.position - mousePosition_;
  mousePosition_ = change.position;
  hovering_ = true;
  return true;
}

bool Input::Apply(const ButtonSet& change) {
  if (change.button != MouseButton::Primary) return buttons_.Set(Index(change.button), change.down);
  return change.down ? Place(kMouseFinger, mousePosition_) : Apply(Lifted{kMouseFinger, TouchPhase::Ended});
}

bool Input::Apply(const Scrolled& change) {
  scrollDelta_ += change.notches;
  return true;
}

bool Input::Apply(const KeySet& change) {
  if (!keys_.Set(Index(change.key), change.down)) return false;
  // Comes after Set has succeeded, so a press that has to wait is not listed twice.
  if (change.down) keystrokes_.push_back({{}, change.key});
  return true;
}

bool Input::Apply(const Keystroke& change) {
  keystrokes_.push_back(change);
  return true;
}

bool Input::Apply(const ReleasedAll&) {
  bool done = true;
  // &= does not short-circuit, so whatever can be released now is released. If anything must wait,
  // the whole change runs again next frame, and what is already released then passes as done.
  for (const Touch& touch : touches_) done &= Apply(Lifted{touch.fingerId, TouchPhase::Canceled});
  for (std::size_t index = 0; index < kKeyCount; ++index) {
    done &= buttons_.Set(index, false);
    done &= keys_.Set(index, false);
  }
  return done;
}

}  // namespace engine
