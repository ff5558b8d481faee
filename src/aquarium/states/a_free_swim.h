#pragma once

#include <string_view>

#include "aquarium/states/a_state.h"
#include "engine/math/quaternion.h"

namespace Aquarium {
class FishTankBound;
}

namespace Aquarium::Fish {
class AMoveController;
}

namespace Aquarium::Fish::State {

/// The base of every behaviour state: thirteen gates that decide which outside inputs may replace the state, and the
/// small steps that the states share. An admitted input changes to its state at once and empties the queue.
class AFreeSwim : public AState {
 public:
  bool _AbleToFeverAttack = false;
  bool _AbleToAttack = false;
  bool _AbleToRangeAttack = false;
  bool _AbleToSerialAttack = false;
  bool _AbleToBeAttacked = false;
  bool _AbleToSpring = false;
  bool _AbleToSpringTo = false;
  bool _AbleToSpringByFinger = false;
  bool _AbleToSpringToByFinger = false;
  bool _AbleToFollowFinger = false;
  bool _AbleToFollowFingerVR = false;
  bool _AbleToFollowPath = false;
  bool _AbleToBeLuredByFeed = false;

  bool AbleToFeverAttack() const { return _AbleToFeverAttack; }
  bool AbleToAttack() const { return _AbleToAttack; }
  bool AbleToRangeAttack() const { return _AbleToRangeAttack; }
  bool AbleToSerialAttack() const { return _AbleToSerialAttack; }
  bool AbleToBeAttacked() const { return _AbleToBeAttacked; }
  bool AbleToSpring() const { return _AbleToSpring; }
  bool AbleToSpringTo() const { return _AbleToSpringTo; }
  bool AbleToSpringByFinger() const { return _AbleToSpringByFinger; }
  bool AbleToSpringToByFinger() const { return _AbleToSpringToByFinger; }
  bool AbleToFollowFinger() const { return _AbleToFollowFinger; }
  bool AbleToFollowFingerVR() const { return _AbleToFollowFingerVR; }
  bool AbleToFollowPath() const { return _AbleToFollowPath; }
  bool AbleToBeLuredByFeed() const { return _AbleToBeLuredByFeed; }

  void OnInputBeAttacked(const FishRef& attacker, float speedWeight, float speedWeightDecelDuration) override;
  void OnInputAttack(const FishRef& target) override;
  void OnInputSpring(float speedWeight, float speedWeightDecelDuration) override;
  void OnInputSpringTo(Vector3 from) override;
  void OnInputSpringByFinger(Vector3 mousePosition, const CameraRef& camera) override;
  void OnInputSpringToByFinger(Vector3 mousePosition, const CameraRef& camera) override;
  void OnInputFollowFinger(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) override;
  void OnInputFollowFingerVR(Vector3 mousePosition, const CameraRef& camera) override;
  void OnInputBeLuredByFeed(const FeedRef& feed) override;

 protected:
  static float Dt();
  AStateController& Machine() const { return *Controller; }
  Fish::AMoveController& Mover() const;
  /// The fish's body point in tank space.
  Vector3 Position() const;
  Vector3 Target() const;
  void SetTarget(Vector3 target) const;
  /// The angle between the fish's heading and the look toward its target.
  float HeadingError() const;
  engine::Quaternion LocalRotation() const;
  void SetLocalRotation(engine::Quaternion rotation) const;
  /// Asks the AI for a new target.
  void Retarget(float distance, float heightAngleMax) const;
  /// The tank's current bound, when the fish is in a tank that has one.
  const FishTankBound* Bound() const;

  /// Sets the trigger of that name unless the animator already plays the state of that name on layer 0.
  void Cue(std::string_view name) const;
  void SetAnimatorFloat(std::string_view name, float value) const;
  void EaseAnimatorFloat(std::string_view name, float value, float speed) const;
  void SetAnimatorTrigger(std::string_view name) const;

  /// Drops what was queued behind the current state and queues `next`.
  void Queue(StateType next, const StateParams& params = {}) const;
  /// The same with two states, the second with no parameters.
  void Queue(StateType first, const StateParams& params, StateType second) const;
  /// The parameters of an instant turn toward `target`.
  const StateParams& TurnParams(Vector3 target) const;

  /// The world point of a screen position at `depth` along the camera's view.
  static Vector3 FingerPoint(Vector3 mousePosition, const Camera& camera, float depth);
  /// The depth of the tank's plane before `camera`: the tank's world z less the camera's.
  float TankDepth(const Camera& camera) const;
  /// A world point in the tank object's own frame.
  Vector3 ToTankSpace(Vector3 world) const;
};

}  // namespace Aquarium::Fish::State
