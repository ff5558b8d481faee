#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// The cruise: toward the target at a drawn speed, turning as it goes, with a new target on arrival. When its
/// drawn time runs out it throws dice for a new target and for what to do next.
class Swim : public AFreeSwim {
 public:
  float _SwimSpeed = 1;
  MyRange _MoveSpeedRange{0.8f, 1};
  float _MoveSpeedAccel = 0.5f;
  MyRange _DurationRange{2, 5};
  float _ChangeDirectionChance = 40;
  float _IdlePercentage = 25;
  float _SlowSwimPercentage = 25;
  float _FastSwimPercentage = 25;
  float _PhysicsSwimPercentage = 25;
  float _InstantTurnAngleThreshold = 90;
  /// Its Current is the retarget distance; no step draws it.
  MyRange _TargetPosDistanceRange{10, 20};
  float _TargetPosHeightAngleMax = 20;
  MyRange _TurnAngularSpeedWeightRange{5, 9};
  float _TargetPosArriveDistanceThreshold = 1;
  float _ElapsedTime = 0;

  float MoveSpeed() const { return _MoveSpeedRange.Current(); }
  float MoveSpeedAccel() const { return _MoveSpeedAccel; }

  StateType GetStateType() const override { return StateType::Swim; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;

 protected:
  /// New draws of speed, time and turn weight.
  void Reset();
  /// Whether it queued another state.
  bool ThrowDice();
  /// The cruise turn with the current turn weight.
  void Rotate() const;
};

class Idle final : public Swim {
 public:
  StateType GetStateType() const override { return StateType::Idle; }
};

class SlowSwim final : public Swim {
 public:
  StateType GetStateType() const override { return StateType::SlowSwim; }
};

class FastSwim final : public Swim {
 public:
  StateType GetStateType() const override { return StateType::FastSwim; }
};

}  // namespace Aquarium::Fish::State
