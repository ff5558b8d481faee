/*
 * Draws a dash time and a start speed on entry, then eases the speed toward the goal each frame
 * and feeds it to the animator, until the time is up and Idle is queued.
 */
#include "aquarium/states/spring.h"

#include "aquarium/fish/a_move_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_tank_common.h"

namespace Aquarium::Fish::State {

bool Spring::OnEnter(const StateParams& params) {
  _DurationRange.SetCurrentRandom();
  _ElapsedTime = 0;
  Mover().SetSpeed(_SpringStartSpeedRange.SetCurrentRandom());
  // The goal speed stays: the dash falls back to the speed the fish had in mind.
  Mover().GoalSpeedAccel = _SpringStartSpeedDecel;
  // Without a Param this entry leaves the mover's speed weight alone.
  if (const std::shared_ptr<Param> param = FirstParam<Param>(params)) {
    Mover().SetSpeedWeight(param->SpeedWeight, param->SpeedWeightDecelDuration);
  }
  Cue(FishTankCommon::AnimParamName_Spring);
  return true;
}

bool Spring::OnMyUpdate() {
  if (_ElapsedTime >= _DurationRange.Current()) {
    Queue(StateType::Idle);
    return false;
  }
  Mover().DrawToGoalSpeed();
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, Mover().GetSpeed() * _AnimSpeedWeight);
  _ElapsedTime += Dt();
  return true;
}

}  // namespace Aquarium::Fish::State
