/*
 * Waits out a drawn time while the swim animation follows the fish's acceleration, then queues
 * PhysicsSwim.
 */
#include "aquarium/states/idle2.h"

#include <algorithm>

#include "aquarium/fish/a_move_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_tank_common.h"

namespace Aquarium::Fish::State {

bool Idle2::OnEnter(const StateParams& /*params*/) {
  Cue(FishTankCommon::AnimParamName_Swim);
  _ElapsedTime = 0;
  _DurationRange.SetCurrentRandom();
  _OldMoveSpeed = Mover().GetSpeed();
  return true;
}

float Idle2::GetCurrAnimSpeed() const {
  // A rise from 1 to 1.5 gives 0.5 * 0.8 = 0.4; when slowing, the difference is negative and the
  // minimum holds.
  return std::max((Mover().GetSpeed() - _OldMoveSpeed) * _AnimSpeedWeight, _AnimSpeedMin);
}

bool Idle2::OnMyUpdate() {
  EaseAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, GetCurrAnimSpeed(), _AnimSpeedAccel);
  _ElapsedTime += Dt();
  if (_ElapsedTime >= _DurationRange.Current()) {
    Queue(StateType::PhysicsSwim);
    return false;
  }
  // Saved after the animation step, which needs the previous frame's speed.
  _OldMoveSpeed = Mover().GetSpeed();
  return true;
}

}  // namespace Aquarium::Fish::State
