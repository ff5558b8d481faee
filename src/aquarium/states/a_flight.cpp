/*
 * Carries a fish away from a point. Start picks the target, draws speed and duration, and chooses
 * between turning first and dashing at once; OnMyUpdate then runs the current phase each frame
 * until the drawn duration is over and idle is queued. Both phases share one total clock, so a
 * long turn shortens the dash.
 */
#include "aquarium/states/a_flight.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_tank_bound.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/math/scalar.h"
#include "engine/physics/colliders.h"

namespace Aquarium::Fish::State {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
}

Vector3 AFlight::SwimBoxClamp(Vector3 point) const {
  const FishTankBound* bound = Bound();
  if (!bound) return point;
  const engine::Ref<engine::CapsuleCollider>& capsule = fish().CapsuleCollider();
  const float half = capsule ? capsule->height() / 2 : 0;
  const float left = bound->GetLeft(), back = bound->GetBack(), bottom = bound->GetBottom() + half;
  // The low edge is tested first. std::clamp would be undefined if half a tall capsule pushed the
  // bottom above the top; these lines still give a point.
  point.x = point.x < left ? left : std::min(point.x, bound->GetRight());
  point.z = point.z < back ? back : std::min(point.z, bound->GetForward() - half);
  point.y = point.y < bottom ? bottom : std::min(point.y, bound->GetTop());
  return point;
}

void AFlight::Start(Vector3 from) {
  const Vector3 position = Position();
  // A fish at x 1 fleeing from x 0 aims at x 6 before the box cuts it short.
  const Vector3 aim = SwimBoxClamp(position + (position - from).normalized() * _EnoughDistance);
  // Must precede HeadingError below, which measures against the stored target.
  SetTarget(aim);
  _TargetVector = aim - position;
  _TotalElapsedTime = 0;
  Mover().SetSpeed(_SpringStartSpeedRange.SetCurrentRandom());
  _SpringDurationRange.SetCurrentRandom();
  // Only the rate is set here; the goal speed stays what the mover already holds.
  Mover().GoalSpeedAccel = _SpringStartSpeedDecel;
  if (HeadingError() >= _InstantTurnAngleThreshold) {
    RunInstantTurn();
  } else {
    Cue(FishTankCommon::AnimParamName_Spring);
    RunSpring();
  }
}

void AFlight::RunInstantTurn() {
  _IsInstantTurn = true;
  _ElapsedTime = 0;
  _DirectionRotation = Look(Target() - Position());
  _RadianTurnSpeed = _AngularTurnSpeed * kRadiansPerDegree;
  SetAnimatorFloat(FishTankCommon::AnimParamName_InstantTurnDirection,
                   InstantTurnDirection(_DirectionRotation, LocalRotation()));
  SetAnimatorTrigger(FishTankCommon::AnimParamName_InstantTurn);
}

void AFlight::RunSpring() {
  _IsInstantTurn = false;
  _ElapsedTime = 0;
  _TurnAngularSpeedWeightRange.SetCurrentRandom();
}

void AFlight::UpdateSpring() {
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, Mover().GetSpeed() * _SpringAnimSpeedWeight);
  Mover().Rotate(_TurnAngularSpeedWeightRange.Current());
}

void AFlight::UpdateInstantTurn() {
  // At 360 degrees a second and frames of 0.02 s, the last 7.2 degrees are taken in one step,
  // which ends the easing exactly on the goal. Farther off, each frame covers about 0.126 of the
  // remaining angle.
  if (engine::Angle(_DirectionRotation, LocalRotation()) <= _AngularTurnSpeed * Dt()) {
    SetLocalRotation(_DirectionRotation);
  } else {
    SetLocalRotation(engine::Slerp(LocalRotation(), _DirectionRotation, engine::Clamp01(Dt() * _RadianTurnSpeed)));
  }
}

bool AFlight::OnMyUpdate() {
  BeforeFrame();
  Mover().DrawToGoalSpeed();
  if (!_IsInstantTurn) {
    UpdateSpring();
  } else if (_ElapsedTime >= _InstantTurnDuration) {
    Cue(FishTankCommon::AnimParamName_Swim);
    RunSpring();
  } else {
    UpdateInstantTurn();
  }
  // Turn time counts too: of a 0.8 s flight, a 0.5 s turn leaves about 0.3 s of dash.
  if (_TotalElapsedTime >= _SpringDurationRange.Current()) {
    Queue(StateType::Idle);
    return false;
  }
  _ElapsedTime += Dt();
  _TotalElapsedTime += Dt();
  return true;
}

}  // namespace Aquarium::Fish::State
