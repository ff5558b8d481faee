#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// A flight from a point: a turn phase first when the way out lies far off the heading, then a dash toward a point
/// some way off, kept inside the swim box. SpringTo flees a tap, BeAttacked an attacker.
class AFlight : public AFreeSwim {
 public:
  MyRange _SpringStartSpeedRange{10, 12};
  float _SpringStartSpeedDecel = 21;
  MyRange _SpringDurationRange{0.8f, 1.2f};
  float _SpringAnimSpeedWeight = 1;
  float _AngularTurnSpeed = 360;
  float _InstantTurnDuration = 0.5f;
  float _InstantTurnAngleThreshold = 45;
  MyRange _TurnAngularSpeedWeightRange{0.2f, 0.25f};
  float _EnoughDistance = 5;
  bool _IsInstantTurn = false;
  float _ElapsedTime = 0;
  float _TotalElapsedTime = 0;
  Vector3 _TargetVector;

  bool OnMyUpdate() override;

  void RunInstantTurn();
  void RunSpring();
  void UpdateInstantTurn();
  void UpdateSpring();

 protected:
  /// Aims away from `from`, draws the dash and starts the first phase.
  void Start(Vector3 from);
  /// `point` kept inside the tank's bound, its bottom raised and its front lowered by half the capsule height.
  Vector3 SwimBoxClamp(Vector3 point) const;
  /// What a flight does first in each frame.
  virtual void BeforeFrame() {}

 private:
  engine::Quaternion _DirectionRotation;
  float _RadianTurnSpeed = 0;
};

}  // namespace Aquarium::Fish::State
