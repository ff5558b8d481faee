/*
 * Keeps a fish swimming after the finger. Each stay input sets a new target and goal speed, and
 * each frame turns the fish, draws its speed toward the goal, pushes it off close neighbours and
 * animates the result. Between inputs the last target and goal hold. Subclasses change the
 * steering, the gap and the animation through the virtual hooks.
 */
#include "aquarium/states/a_follow_finger.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/states/physics_swim.h"
#include "aquarium/tank/fish_tank_common.h"
#include "aquarium/tank/percentage.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

bool AFollowFinger::OnEnter(const StateParams& params) {
  Cue(FishTankCommon::AnimParamName_Swim);
  // Drawn once per entry, so the default gap stays fixed for the whole follow.
  _FishGapMinRange.SetCurrentRandom();
  Enter(params);
  return true;
}

void AFollowFinger::OnInputMouseButtonStay(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) {
  if (camera) Steer(mousePosition, *camera, followingFishCount);
}

void AFollowFinger::Steer(Vector3 mousePosition, const Camera& camera, int /*followingFishCount*/) {
  const Vector3 finger = FingerPoint(mousePosition, camera, TankDepth(camera)) + Vector3{0, 0, _FingerPosDepth};
  // The target is stored in tank space, but the speed below is measured between two world points;
  // mixing them would go wrong in a moved or scaled tank.
  SetTarget(ToTankSpace(finger));
  FollowSpeed(engine::Distance(fish().BodyController().GetPosition(), finger));
}

void AFollowFinger::FollowSpeed(float distance) {
  // With distances 2 to 4 and speeds 1 to 1.5, a finger 3 away gives 0.5 and so a goal of 1.25;
  // nearer than 2 stays at 1, beyond 4 at 1.5. The distance range must have a length, being the
  // divisor.
  const float e = engine::Clamp01((distance - _MoveSpeedDistanceRange.Min()) / _MoveSpeedDistanceRange.GetLength());
  Mover().GoalSpeed = _MoveSpeedRange.Min() + e * _MoveSpeedRange.GetLength();
  Mover().GoalSpeedAccel = _MoveSpeedAccel;
}

bool AFollowFinger::OnMyUpdate() {
  if (TurnsFastWhenNear() && engine::Distance(Position(), Target()) < _LookAtThresholdDistance) {
    Rotate();
  } else {
    Mover().Rotate(_TurnAngularSpeedWeight, _AnimAngularSpeedWeight, _AnimAngularSpeedAccel);
  }
  Mover().DrawToGoalSpeed();
  UpdateFishGap(GapMin());
  Animate(Mover().GetSpeed());
  return true;
}

void AFollowFinger::Rotate() {
  // On the target itself there is no direction to face.
  if (Position() == Target()) return;
  SetLocalRotation(engine::RotateTowards(LocalRotation(), Look(Target() - Position()), 360 * Dt()));
}

void AFollowFinger::UpdateFishGap(float gap) {
  const auto fishies = fish().TankFishies();
  if (!fishies) return;
  const Vector3 position = Position();
  Vector3 push;
  int count = 0;
  for (const FishRef& other : *fishies) {
    if (!other) continue;
    const Vector3 away = position - other->BodyController().GetLocalPosition();
    const float distance = away.magnitude();
    if (distance >= gap) continue;
    // The closer the neighbour, the stronger the push: with a gap of 2, fish at 1.5 and 1 add
    // lengths of 0.5 and 1. Both on the same side average 0.75, which moves the fish 0.75 units a
    // second at the default speed.
    push += away.normalized() * (gap - distance);
    ++count;
  }
  // The test also guards the division when nobody is too close.
  if (count > 0) Mover().Move(push / static_cast<float>(count) * _WidenFishGapSpeed * Dt());
}

void AFollowFinger::Animate(float speed) {
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, speed * _MoveAnimSpeedWeight);
}

void AFollowFinger::OnInputMouseButtonUp(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {
  Percentage::Init();
  Percentage::AddPercentage(_PercentageIdleAtEnd);
  Percentage::AddPercentage(_PercentagePhysicsSwimAtEnd);
  switch (Percentage::GetRandomIndex()) {
    case 0: Machine().ChangeState(StateType::Idle, {}); break;
    case 1: Machine().ChangeState(StateType::PhysicsSwim, {std::make_shared<PhysicsSwim::Param>(true)}); break;
    // A draw that picks neither leaves the fish in this state.
    default: break;
  }
}

// The turn value is eased to zero, not cut, so that the bend fades into the next state.
void AFollowFinger::OnExit() {
  Leave();
  EaseAnimatorFloat(FishTankCommon::AnimParamName_AngularSpeed, 0, _AnimAngularSpeedAccel);
}

}  // namespace Aquarium::Fish::State
