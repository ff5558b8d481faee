#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// Swims after a held finger, faster the farther it is, pushing away from the fish that come too close; lifting
/// the finger sends the fish to idle or to a glide toward a new target. It never ends by itself.
class AFollowFinger : public AFreeSwim {
 public:
  float _MoveAnimSpeedWeight = 1;
  MyRange _MoveSpeedRange{1, 1.5f};
  MyRange _MoveSpeedDistanceRange{2, 4};
  float _MoveSpeedAccel = 0.5f;
  float _FingerPosDepth = 0;
  float _AnimAngularSpeedWeight = 1;
  float _AnimAngularSpeedAccel = 1;
  float _TurnAngularSpeedWeight = 9;
  MyRange _FishGapMinRange{1, 2};
  float _WidenFishGapSpeed = 1;
  float _PercentageIdleAtEnd = 50;
  float _PercentagePhysicsSwimAtEnd = 50;
  float _OriginAnimatorSpeed = 1;
  /// Below this distance to the target the fish turns at a fixed rate.
  float _LookAtThresholdDistance = 1;

  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
  void OnExit() override;
  void OnInputMouseButtonStay(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) override;
  void OnInputMouseButtonUp(Vector3 mousePosition, const CameraRef& camera) override;

  /// Moves the fish away from those nearer than `gap`, the mean push scaled by the widening speed.
  void UpdateFishGap(float gap);

 protected:
  virtual void Enter(const StateParams& /*params*/) {}
  /// The gap to keep this frame.
  virtual float GapMin() const { return _FishGapMinRange.Current(); }
  /// The target and the goal speed from the finger.
  virtual void Steer(Vector3 mousePosition, const Camera& camera, int followingFishCount);
  /// Whether the fish turns at a fixed rate when its target is near.
  virtual bool TurnsFastWhenNear() const { return true; }
  virtual void Animate(float speed);
  virtual void Leave() {}

  /// The goal speed for a finger at `distance`.
  void FollowSpeed(float distance);
  /// Toward the target by at most 360 degrees a second.
  void Rotate();
};

}  // namespace Aquarium::Fish::State
