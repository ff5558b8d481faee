/*
 * Pointer events only set flags and the start time; the update after a release or exit settles
 * whether the press was short.
 */
#include "ui/events/long_press_button.h"

#include "engine/world/clock.h"

using namespace engine;

void LongPressButton::AddListener(Action action, float delay, float interval) {
  action_ = std::move(action);
  delay_ = delay;
  interval_ = interval;
}

void LongPressButton::OnPointerDown(PointerEvent&) {
  watching_ = held_ = true;
  pressStart_ = Time().realTime();
  lastRepeat_ = 0;
}

void LongPressButton::OnUpdate() {
  if (!watching_) return;
  const float now = Time().realTime();
  const float elapsed = now - pressStart_;
  if (held_) {
    if (elapsed < delay_) return;
    if (lastRepeat_ == 0 || now - lastRepeat_ >= interval_) {
      DoAction();
      lastRepeat_ = now;
    }
    return;
  }
  // Cleared first, so one press gets here once: with delay 0.5, 0.3 elapsed runs the action.
  watching_ = false;
  if (elapsed < delay_) DoAction();
}
