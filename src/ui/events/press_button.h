#pragma once

#include "engine/core/callback.h"
#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

/// Reports press (true) and release (false) to one callback, the press optionally after a delay of game time.
///
/// Lifting the pointer always ends a pending press, so that a mouse released before the delay never makes the button
/// stick pressed; only a button that had been pressed reports the release then. Leaving it reports a release in every
/// case, as touch screens follow each lift with a leave.
class PressButton : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerExitHandler {
 public:
  using PressCallback = engine::Callback<void(bool)>;

  bool isPointerDown = false;

  /// Replaces the callback; the press is reported at once.
  void AddListener(PressCallback callback) { AddDelayListener(std::move(callback), 0); }
  void AddDelayListener(PressCallback callback, float delay);

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

  float delay() const { return delay_; }

 private:
  void StopPending();
  void Press();
  void Release();
  engine::Routine PressLater(float seconds);

  PressCallback callback_;
  float delay_ = 0;
  engine::RoutineHandle pending_;
};
