/*
 * Turns pointer events into press and release reports, with at most one delayed press pending,
 * which a new pointer event cancels first.
 */
#include "ui/events/press_button.h"

using namespace engine;

void PressButton::AddDelayListener(PressCallback callback, float delay) {
  callback_ = std::move(callback);
  delay_ = delay;
}

void PressButton::OnPointerDown(PointerEvent&) {
  StopPending();
  if (delay_ == 0) {
    Press();
  } else {
    pending_ = StartRoutine(PressLater(delay_));
  }
}

void PressButton::OnPointerUp(PointerEvent&) {
  StopPending();
  if (isPointerDown) Release();
}

void PressButton::OnPointerExit(PointerEvent&) {
  StopPending();
  Release();
}

void PressButton::StopPending() {
  if (pending_) std::exchange(pending_, nullptr)->Stop();
}

void PressButton::Press() {
  isPointerDown = true;
  callback_(true);
}

void PressButton::Release() {
  isPointerDown = false;
  callback_(false);
}

Routine PressButton::PressLater(float seconds) {
  co_await Seconds(seconds);
  // The routine is finishing by itself, so its handle is dropped before the callback runs and a
  // later StopPending finds nothing to stop.
  pending_ = nullptr;
  Press();
}
