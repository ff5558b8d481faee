/*
 * Runs the cruise that several state types share by inheritance. Entry cues the animation and
 * Reset draws the speed, time and turn weight; each frame then eases the speed, renews a reached
 * target and turns the fish. Once the drawn time is up, ThrowDice either queues another state or
 * restarts this one through Reset.
 */
#include "aquarium/states/swim.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/states/instant_turn.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/math/random.h"

namespace Aquarium::Fish::State {

bool Swim::OnEnter(const StateParams& /*params*/) {
  Cue(FishTankCommon::AnimParamName_Swim);
  Reset();
  return true;
}

void Swim::Reset() {
  _MoveSpeedRange.SetCurrentRandom();
  _DurationRange.SetCurrentRandom();
  _TurnAngularSpeedWeightRange.SetCurrentRandom();
  Mover().GoalSpeed = _MoveSpeedRange.Current();
  Mover().GoalSpeedAccel = _MoveSpeedAccel;
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, _SwimSpeed);
  _ElapsedTime = 0;
}

bool Swim::OnMyUpdate() {
  // A false from ThrowDice means this same state was drawn and Reset has zeroed the time, so the
  // frame goes on as usual.
  if (_ElapsedTime >= _DurationRange.Current() && ThrowDice()) return false;
  Mover().DrawToGoalSpeed();
  if (engine::Distance(Position(), Target()) <= _TargetPosArriveDistanceThreshold) {
    Retarget(_TargetPosDistanceRange.Current(), _TargetPosHeightAngleMax);
  }
  Rotate();
  _ElapsedTime += Dt();
  return true;
}

bool Swim::ThrowDice() {
  if (engine::Random::Value() * 100 < _ChangeDirectionChance) {
    Retarget(_TargetPosDistanceRange.Current(), _TargetPosHeightAngleMax);
  }
  if (HeadingError() >= _InstantTurnAngleThreshold) {
    Queue(StateType::InstantTurn, TurnParams(Target()), GetStateType());
    return true;
  }
  // The four weights stack into bounds and need not add up to 100: with 25 each the bounds are 25,
  // 50 and 75, and a roll of 60 picks FastSwim.
  const float idle = _IdlePercentage;
  const float slow = idle + _SlowSwimPercentage;
  const float fast = slow + _FastSwimPercentage;
  const float roll = engine::Random::Range(0.f, fast + _PhysicsSwimPercentage);
  const StateType pick = roll < idle   ? StateType::Idle
                         : roll < slow ? StateType::SlowSwim
                         : roll < fast ? StateType::FastSwim
                                       : StateType::PhysicsSwim;
  if (pick == GetStateType()) {
    Reset();
    return false;
  }
  Queue(pick);
  return true;
}

void Swim::Rotate() const {
  SetLocalRotation(CruiseTurn(LocalRotation(), Position(), Target(), _TurnAngularSpeedWeightRange.Current(), Dt()));
}

}  // namespace Aquarium::Fish::State
