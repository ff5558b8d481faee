/*
 * Wraps a state's hooks with shared bookkeeping: its controller and name, the animator speed given
 * on entry, and the pause flag that Pause sets and Enter and Resume clear.
 */
#include "aquarium/states/a_state.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/states/a_state_controller.h"
#include "engine/animation/animator.h"

namespace Aquarium::Fish::State {

void AState::Init(AStateController& controller) {
  // Stored before OnInit, because fish() reaches the fish through it.
  Controller = controller;
  Name = std::string(StateTypeName(GetStateType()));
  OnInit();
}

bool AState::Enter(const StateParams& params) {
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) animator->speed = _AnimatorSpeed;
  IsPaused = false;
  return OnEnter(params);
}

bool AState::Pause() {
  IsPaused = true;
  return OnPause();
}

bool AState::Resume() {
  IsPaused = false;
  return OnResume();
}

AFish& AState::fish() const { return *Controller->Owner; }

}  // namespace Aquarium::Fish::State
