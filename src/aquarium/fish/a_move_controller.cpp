/*
 * Turns speeds and a target into position and rotation in tank space. Forward motion goes through
 * the body controller, turning aims at the info controller's target, and the change of yaw can
 * feed the animation controller. Subclasses store the speed itself.
 */
#include "aquarium/fish/a_move_controller.h"

#include <algorithm>
#include <cmath>

#include "aquarium/fish/a_animation_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/tank/fish_tank.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/math/scalar.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {

using engine::Vector3;

void AMoveController::SetSpeedWeight(float speedWeight, float speedWeightDecelDuration) {
  _SpeedWeight = speedWeight;
  _SpeedWeightDecelDuration = speedWeightDecelDuration;
  // Weight lost per second: 3 over 2 seconds gives 1, while 0.5 over 2 seconds gives -0.25, whose
  // sign OnMyUpdate drops to climb back to 1.
  _SpeedWeightDecel = (speedWeight - 1) / speedWeightDecelDuration;
}

void AMoveController::OnMyUpdate() {
  const float dt = engine::Time().deltaTime();
  if (_SpeedWeight < 1) {
    _SpeedWeight = std::min(_SpeedWeight + std::abs(_SpeedWeightDecel) * dt, 1.f);
  } else if (_SpeedWeight > 1) {
    _SpeedWeight = std::max(_SpeedWeight - _SpeedWeightDecel * dt, 1.f);
  }
}

void AMoveController::DrawToGoalSpeed() {
  const float step = GoalSpeedAccel * engine::Time().deltaTime();
  float speed = OnGetSpeed();
  if (speed > GoalSpeed) {
    // The clamp stops the speed at the goal. Going up from 2 to 3 with a step of 2 likewise ends
    // at 3, not 4.
    speed = std::max(speed - step, GoalSpeed);
  } else if (speed < GoalSpeed) {
    speed = std::min(speed + step, GoalSpeed);
  }
  OnSetSpeed(speed);
}

void AMoveController::Move(Vector3 step) { fish().BodyController().AddLocalPosition(step); }

void AMoveController::Move(float speed) {
  if (engine::Time().timeScale() == 0) return;
  Vector3 forward = fish().transform().forward();
  // The step is added to the local position, so the world-space forward is first expressed in the
  // tank's frame.
  if (const engine::Ref<FishTank> tank = fish().FishTank())
    forward = tank->transform().InverseTransformDirection(forward);
  Move(forward.normalized() * speed * _SpeedWeight * engine::Time().deltaTime());
}

void AMoveController::Rotate(float turnAngularSpeedWeight) {
  engine::Transform& node = fish().transform();
  const Vector3 position = fish().BodyController().GetLocalPosition();
  const Vector3 target = fish().Info().TargetPos();
  node.SetLocalRotation(
      TurnToward(node.localRotation(), position, target, turnAngularSpeedWeight, engine::Time().deltaTime()));
}

void AMoveController::Rotate(float turnAngularSpeedWeight, float animAngularSpeedWeight, float animAngularSpeedAccel) {
  engine::Transform& node = fish().transform();
  // Must be read before Rotate overwrites the rotation. A change of 2 with a weight of 3 becomes
  // an easing target of 6, approached at `animAngularSpeedAccel` per second.
  const float before = HeadingYaw(node.localRotation());
  Rotate(turnAngularSpeedWeight);
  const float change = engine::DeltaAngle(before, HeadingYaw(node.localRotation()));
  fish().AnimationController().SetFloat(std::string(FishTankCommon::AnimParamName_AngularSpeed),
                                        change * animAngularSpeedWeight, animAngularSpeedAccel);
}

void AMoveController::LookAt(Vector3 worldPoint) { fish().transform().LookAt(worldPoint); }

}  // namespace Aquarium::Fish
