#include "ui/events/button_scale.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kSeconds = 0.01f;

}  // namespace

void ButtonScale::OnPointerDown(PointerEvent&) {
  pressed_ = true;
  if (applied_ != ButtonState::Press) Apply(ButtonState::Press);
}

void ButtonScale::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  if (applied_ != ButtonState::Normal) Apply(ButtonState::Normal);
}

void ButtonScale::UpdateState() {
  const ButtonState wanted = pressed_ ? ButtonState::Press : ButtonState::Normal;
  if (wanted != applied_) Apply(wanted);
}

void ButtonScale::Apply(ButtonState state) {
  applied_ = state;
  if (!rect_) return;
  const float scale = state == ButtonState::Press ? kPressedScale : 1;
  tween::Scale(*rect_, Vector3(scale, scale, scale), kSeconds).SetEase(Ease::Linear);
}
