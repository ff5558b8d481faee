/*
 * Turns the fish toward a direction fixed on entry, braking meanwhile, until the duration has
 * passed; reaching the heading early does not end the state.
 */
#include "aquarium/states/instant_turn.h"

#include <algorithm>

#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/math/scalar.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
}

bool InstantTurn::OnEnter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  // Without a point to face, the fish faces its current target.
  const Vector3 target = _Param ? _Param->TargetPos : Target();
  _StartAngles = fish().transform().localEulerAngles();
  _DirectionRotation = Look(target - Position());
  _RadianTurnSpeed = _AngularTurnSpeed * kRadiansPerDegree;
  SetAnimatorFloat(FishTankCommon::AnimParamName_InstantTurnDirection,
                   InstantTurnDirection(_DirectionRotation, LocalRotation()));
  SetAnimatorTrigger(FishTankCommon::AnimParamName_InstantTurn);
  _ElapsedTime = 0;
  return true;
}

bool InstantTurn::OnMyUpdate() {
  if (_ElapsedTime >= _Duration) return false;
  const float dt = Dt();
  _ElapsedTime += dt;
  // At 360 degrees per second and a step of 0.02, the fish stops turning and braking within 7.2
  // degrees.
  if (engine::Angle(_DirectionRotation, LocalRotation()) <= _AngularTurnSpeed * dt) return true;
  // The same numbers give a fraction of 6.28 * 0.02, about 0.126 of the remaining angle, so the
  // turn slows as it closes in. The clamp keeps a long frame from overshooting.
  SetLocalRotation(engine::Slerp(LocalRotation(), _DirectionRotation, engine::Clamp01(dt * _RadianTurnSpeed)));
  const float speed = Mover().GetSpeed();
  // The floor at zero keeps a long frame from reversing the fish.
  Mover().SetSpeed(std::max(speed - speed * _Drag * dt, 0.f));
  return true;
}

}  // namespace Aquarium::Fish::State
