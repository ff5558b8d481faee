#pragma once

#include "aquarium/fish/a_controller.h"
#include "engine/math/vector.h"

namespace Aquarium::Fish {

/// Moves and turns the fish in tank space. A speed weight set from outside relaxes back to 1 over time.
class AMoveController : public AController {
 public:
  float _SpeedWeight = 1;
  float _SpeedWeightDecelDuration = 1;
  float _SpeedWeightDecel = 1;
  float GoalSpeed = 0;
  float GoalSpeedAccel = 0;

  void SetSpeedWeight(float speedWeight, float speedWeightDecelDuration);
  float GetSpeedWeight() const { return _SpeedWeight; }
  void SetSpeed(float speed) { OnSetSpeed(speed); }
  void AddForce(float force) { OnAddForce(force); }
  float GetSpeed() const { return OnGetSpeed(); }

  /// One frame of speed change toward GoalSpeed, at GoalSpeedAccel per second.
  void DrawToGoalSpeed();
  void Move(engine::Vector3 step);
  /// One frame of forward motion at `speed`.
  void Move(float speed);
  /// One frame of turning toward the info controller's target.
  void Rotate(float turnAngularSpeedWeight);
  /// The same, and reports this frame's change of yaw to the animator float "AngularSpeed".
  void Rotate(float turnAngularSpeedWeight, float animAngularSpeedWeight, float animAngularSpeedAccel);
  void LookAt(engine::Vector3 worldPoint);

  /// Speed-weight relaxation, which every mover runs first.
  void OnMyUpdate() override;

  virtual void OnSetSpeed(float speed) = 0;
  virtual void OnAddForce(float force) = 0;
  virtual float OnGetSpeed() const = 0;
};

}  // namespace Aquarium::Fish
