#include "ui/events/button_scale.h"

#include "ui/tween/tween_tools.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kSeconds = 0.01f;
constexpr int kLinear = 1;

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
  com::game::TweenTool::TweenTools::DoScale(*rect_, scale, kSeconds, kLinear, nullptr, {});
}
