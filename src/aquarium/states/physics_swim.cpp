/*
 * Drives a glide by a force that follows a curve over a drawn duration. Entry may pick a new
 * target and hand over to an instant turn; otherwise it resets the timer and draws new values.
 * Each update turns, pushes and animates the fish until it arrives, which picks the next target,
 * or until time runs out, which queues Idle. The variant decides how turning, force and animation
 * speed are worked out.
 */
#include "aquarium/states/physics_swim.h"

#include <algorithm>

#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/states/instant_turn.h"
#include "aquarium/tank/fish_tank_bound.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/math/random.h"

namespace Aquarium::Fish::State {

bool AGlide::OnEnter(const StateParams& params) {
  const std::shared_ptr<Param> param = FirstParam<Param>(params);
  const bool force = param && param->ForceChangeDirection;
  Cue(FishTankCommon::AnimParamName_Swim);
  // A muted glide skips both the retargeting and the reset, and its updates do nothing.
  if (Muted()) return true;
  if (variant_ != Variant::Cruising) {
    const FishTankBound* bound = Bound();
    const bool outside = bound && !bound->IsInBound(Position());
    // A chance of 30 passes when the random value is at most 0.3. A fish outside the bound
    // retargets regardless, and without a bound it never counts as outside.
    if (force || engine::Random::Value() * 100 <= _ChangeDirectionChance || outside) {
      Retarget(_TargetPosDistanceRange.Current(), _TargetPosHeightAngleMax);
      if (UsesInstantTurn() && HeadingError() >= _InstantTurnAngleThreshold) {
        // Leaves before Reset, so the timer and draws stay as they were.
        Queue(StateType::InstantTurn, TurnParams(Target()), StateType::Idle);
        return false;
      }
    }
  }
  Reset();
  return true;
}

void AGlide::Reset() {
  _ElapsedTime = 0;
  _IsArrivedAtTargetPos = false;
  _DurationRange.SetCurrentRandom();
  _ForceWeightRange.SetCurrentRandom();
  _TurnAngularSpeedWeightRange.SetCurrentRandom();
  // Drawn after any retarget on entry, so this distance serves the next one.
  _TargetPosDistanceRange.SetCurrentRandom();
}

float AGlide::Progress() const { return _ElapsedTime / _DurationRange.Current(); }

bool AGlide::OnMyUpdate() {
  if (Muted()) return true;
  // Measured before turning. Cruising still turns on the arrival frame, while the other variants
  // skip it.
  const bool arrived = engine::Distance(Position(), Target()) <= _TargetPosArriveDistanceThreshold;
  if (variant_ == Variant::Cruising) Turn();
  if (arrived) {
    QueueAfterArrival();
    return false;
  }
  if (variant_ != Variant::Cruising) Turn();
  const float force = GetCurrForce();
  Mover().AddForce(force);
  UpdateAnimSpeed();
  _ElapsedTime += Dt();
  if (_ElapsedTime >= _DurationRange.Current()) {
    Queue(StateType::Idle);
    return false;
  }
  return true;
}

void AGlide::QueueAfterArrival() {
  // The heading error below is measured against this new target, so the retarget must come first.
  Retarget(_TargetPosDistanceRange.Current(), _TargetPosHeightAngleMax);
  if (UsesInstantTurn() && HeadingError() >= _InstantTurnAngleThreshold) {
    Queue(StateType::InstantTurn, TurnParams(Target()), StateType::Idle);
  } else {
    Queue(StateType::PhysicsSwim);
  }
}

void AGlide::Turn() const {
  const float weight = _TurnAngularSpeedWeightRange.Current();
  switch (variant_) {
    case Variant::Weighted:
      Mover().Rotate(weight * _TurnAngularSpeedWeightCurve.Evaluate(Progress()), _AnimAngularSpeedWeight,
                     _AnimAngularSpeedAccel);
      break;
    case Variant::Plain: Mover().Rotate(weight, _AnimAngularSpeedWeight, _AnimAngularSpeedAccel); break;
    case Variant::Cruising: SetLocalRotation(CruiseTurn(LocalRotation(), Position(), Target(), weight, Dt())); break;
  }
}

float AGlide::GetCurrForce() const {
  const float force = _ForceCurve.Evaluate(Progress()) * _ForceWeightRange.Current();
  // Only the weighted variant scales its push by the AI's speed weight.
  return variant_ == Variant::Weighted ? force * fish().AIController().GetSpeedWeight() : force;
}

float AGlide::GetCurrAnimSpeed() const {
  switch (variant_) {
    // A negative force from the curve would otherwise pull the animation below its minimum.
    case Variant::Weighted: return _AnimSpeedMin + std::max(GetCurrForce(), 0.f) * _AnimSpeedWeight;
    case Variant::Cruising: return Mover().GetSpeed() * _AnimSpeedWeight;
    case Variant::Plain: break;
  }
  return _AnimSpeedMin + Mover().GetSpeed() * _AnimSpeedWeight;
}

void AGlide::UpdateAnimSpeed() const { SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, GetCurrAnimSpeed()); }

void AGlide::OnExit() {
  // Cruising turns without the mover and never passes it the angular animation values, so it has
  // nothing to ease back.
  if (variant_ != Variant::Cruising)
    EaseAnimatorFloat(FishTankCommon::AnimParamName_AngularSpeed, 0, _AnimAngularSpeedAccel);
}

bool AGlide::IsThereBigFish() const {
  const Fish::AAIController& ai = fish().AIController();
  // A big fish matters only to a fish in coward mode.
  return ai.IsCowardMode() && ai.IsThereBigFish();
}

}  // namespace Aquarium::Fish::State
