#pragma once

#include "engine/core/callback.h"
#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"

/// Runs its action once for a press shorter than the delay, or, while held, first after the delay and then every
/// interval. Times are real time, untouched by the time scale and by pauses.
class LongPressButton : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerExitHandler {
 public:
  using Action = engine::Callback<void()>;

  /// Replaces all three.
  void AddListener(Action action, float delay, float interval);
  void DoAction() { action_(); }

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent&) override { held_ = false; }
  void OnPointerExit(engine::PointerEvent&) override { held_ = false; }

 private:
  void OnUpdate() override;

  Action action_;
  float delay_ = 0;
  float interval_ = 0;
  bool watching_ = false;
  bool held_ = false;
  float pressStart_ = 0;
  float lastRepeat_ = 0;  ///< 0 while the press has not run the action yet.
};
