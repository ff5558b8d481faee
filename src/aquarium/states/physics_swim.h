#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"
#include "engine/math/curve.h"

namespace Aquarium::Fish::State {

/// The glides: the physics mover is pushed by a force that follows a curve over a drawn time while the fish turns
/// toward its target; on arrival it turns or glides again, and when the time runs out it idles. The three classes
/// serve the same state type and differ in how they turn, weigh the force and animate (see each).
class AGlide : public AFreeSwim {
 public:
  struct Param : StateParam {
    explicit Param(bool forceChangeDirection = false) : ForceChangeDirection(forceChangeDirection) {}
    /// Pick a new target on entry whatever the dice say.
    bool ForceChangeDirection = false;
  };

  float _AnimSpeedWeight = 0.8f;
  float _AnimAngularSpeedWeight = 1;
  float _AnimAngularSpeedAccel = 1;
  MyRange _DurationRange{4, 5};
  MyRange _ForceWeightRange{0.8f, 1.2f};
  engine::Curve _ForceCurve;
  float _AnimSpeedMin = 0.2f;
  MyRange _TurnAngularSpeedWeightRange{5, 9};
  engine::Curve _TurnAngularSpeedWeightCurve;
  float _TargetPosArriveDistanceThreshold = 1;
  MyRange _TargetPosDistanceRange{4, 8};
  float _TargetPosHeightAngleMax = 20;
  float _ChangeDirectionChance = 40;
  float _InstantTurnAngleThreshold = 90;
  bool _UseInstantTurn = true;
  /// Set, the state only gives the swim cue and holds the fish until an input replaces it.
  bool _ForceMute = true;
  float _ElapsedTime = 0;
  bool _IsArrivedAtTargetPos = false;

  StateType GetStateType() const override { return StateType::PhysicsSwim; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
  void OnExit() override;

  /// The force of this moment of the glide.
  float GetCurrForce() const;
  float GetCurrAnimSpeed() const;
  bool IsThereCohesionLeader() const { return false; }
  bool IsThereBigFish() const;

 protected:
  enum class Variant {
    Weighted,  ///< Turn with animator feedback along a weight curve; the force follows the AI's speed weight.
    Cruising,  ///< The cruise turn; entry only resets; the swim animation follows the speed.
    Plain,     ///< Turn with animator feedback at a steady weight; never muted.
  };
  explicit AGlide(Variant variant) : variant_(variant) {}

 private:
  void Reset();
  bool Muted() const { return variant_ == Variant::Weighted && _ForceMute; }
  bool UsesInstantTurn() const { return variant_ == Variant::Cruising || _UseInstantTurn; }
  float Progress() const;
  /// Arrival: a new target, then a turn or a fresh glide.
  void QueueAfterArrival();
  void Turn() const;
  void UpdateAnimSpeed() const;

  Variant variant_;
};

class PhysicsSwim final : public AGlide {
 public:
  PhysicsSwim() : AGlide(Variant::Weighted) {}
};

class PhysicsSwim2 final : public AGlide {
 public:
  PhysicsSwim2() : AGlide(Variant::Cruising) {}
};

class PhysicsSwim3 final : public AGlide {
 public:
  PhysicsSwim3() : AGlide(Variant::Plain) {}
};

}  // namespace Aquarium::Fish::State
