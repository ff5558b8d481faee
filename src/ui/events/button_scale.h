#pragma once

#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"
#include "engine/world/ui_rect.h"

/// Shrinks its button to 0.8 while the pointer is down on it.
class ButtonScale : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  enum class ButtonState { Normal = 0, Press = 1 };

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  /// Applies the scale when the pressed flag differs from the state last applied.
  void UpdateState();

 private:
  void OnStart() override { rect_ = node().rect(); }
  void Apply(ButtonState state);

  engine::Ref<engine::UiRect> rect_;
  bool pressed_ = false;
  ButtonState applied_ = ButtonState::Normal;
};
