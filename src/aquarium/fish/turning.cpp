/*
 * Computes headings and turns on plain values and keeps no state. Look builds the goal rotation
 * that the error and both turns measure against. TurnToward steps by a capped angle, while
 * CruiseTurn steps by a fraction of the remaining angle; weight multiplies in the first and
 * divides in the second.
 */
#include "aquarium/fish/turning.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace Aquarium::Fish {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

Quaternion Look(Vector3 direction) { return Quaternion::LookRotation(direction, Vector3::Up()); }

float HeadingError(Quaternion rotation, Vector3 position, Vector3 target) {
  return engine::Angle(rotation, Look(target - position));
}

float HeadingYaw(Quaternion rotation) {
  const Vector3 forward = rotation * Vector3::Forward();
  return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
}

Quaternion TurnToward(Quaternion rotation, Vector3 position, Vector3 target, float weight, float dt) {
  const float distance = engine::Distance(position, target);
  if (distance == 0) return rotation;
  const Quaternion goal = Look(target - position);
  // An error of 90 degrees, distance 3, weight 2 and dt 0.02 allow 1.2 degrees.
  return engine::RotateTowards(rotation, goal, engine::Angle(rotation, goal) / distance * weight * dt);
}

Quaternion CruiseTurn(Quaternion rotation, Vector3 position, Vector3 target, float weight, float dt) {
  const float distance = engine::Distance(position, target);
  if (distance == 0) return rotation;
  const Quaternion goal = Look(target - position);
  float fraction = engine::Angle(rotation, goal) / distance / weight * dt;
  // A zero weight with no error left gives 0 / 0: there is nothing to turn.
  if (std::isnan(fraction)) fraction = 0;
  // An infinite fraction, from a zero weight with error left, clamps to 1 and finishes the turn at
  // once.
  return engine::Slerp(rotation, goal, engine::Clamp01(fraction));
}

float InstantTurnDirection(Quaternion direction, Quaternion current) {
  // Yaw 0 turning to 90 gives -(-90) / 180 = 0.5.
  return -engine::DeltaAngle(direction.eulerAngles().y, current.eulerAngles().y) / 180;
}

}  // namespace Aquarium::Fish
