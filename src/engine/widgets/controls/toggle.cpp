/*
 * Keeps a toggle's state, its mark and its group in step. Enabled toggles join their group and
 * leave it when disabled. Set applies the group's rule against switching off the last one, while
 * Turn changes the state without that check, which lets the group turn its members off.
 */
#include "engine/widgets/controls/toggle.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on = toggles_;
  std::erase_if(on, [](const Ref<Toggle>& toggle) { return !toggle || !toggle->isOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff() { TurnOffAllBut(nullptr, true); }

void ToggleGroup::TurnOffAllBut(const Toggle* keep, bool notify) {
  // ActiveToggles gives a copy, so toggles may join or leave during the loop.
  for (const Ref<Toggle>& toggle : ActiveToggles()) {
    if (toggle && toggle.get() != keep) toggle->Turn(false, notify);
  }
}

void Toggle::Set(bool on, bool notify) {
  const bool mustStayOn = grouped() && !group_->allowSwitchOff && group_->ActiveToggles().size() == 1;
  if (on || !mustStayOn) Turn(on, notify);
}

void Toggle::Turn(bool on, bool notify) {
  if (!Change(isOn_, on)) return;
  ShowMark(fadeSeconds);
  if (on && grouped()) group_->TurnOffAllBut(this, notify);
  // Turning the others off may have changed this toggle again; the event is then out of date and
  // is dropped.
  if (notify && isOn_ == on) Raise(onValueChanged, on);
}

void Toggle::ShowMark(float seconds) {
  if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1 : 0, seconds, true);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  // Must come before the assignment, since Leave removes this toggle from the group that `group_`
  // still names.
  Leave();
  group_ = group;
  if (IsActive()) Join();
}

void Toggle::Join() {
  if (!group_) return;
  group_->toggles_.emplace_back(this);
  if (isOn_ && grouped()) group_->TurnOffAllBut(this, true);
}

void Toggle::Leave() {
  if (group_) std::erase(group_->toggles_, Ref(this));
}

void Toggle::OnEnable() {
  ClickControl::OnEnable();
  ShowMark(0);
  Join();
}

void Toggle::OnDisable() {
  Leave();
  ClickControl::OnDisable();
}

}  // namespace engine
