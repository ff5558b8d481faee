/*
 * Makes, takes apart and blends rotations, partly through GLM. Euler and eulerAngles must agree on
 * the order of turns. The blends share one rule: q and -q are the same rotation, so the sign that
 * gives the shorter way is used.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first, while Quaternion stores it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding leaves a turn of nothing a hair below zero, which must not read as 360.
float WrappedDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // So -90 becomes 270, while -0.00005 becomes 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
  const Vector3 half = angles * (kDegToRad / 2);
  const Quaternion pitch{std::sin(half.x), 0, 0, std::cos(half.x)};
  const Quaternion yaw{0, std::sin(half.y), 0, std::cos(half.y)};
  const Quaternion roll{0, 0, std::sin(half.z), std::cos(half.z)};
  // The right-hand factor acts first: roll, then pitch, then yaw.
  return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  axis = axis.normalized();
  return axis == Vector3::Zero() ? Identity() : FromGlm(glm::angleAxis(angle * kDegToRad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  if (forward == Vector3::Zero()) return Identity();
  const Vector3 right = Cross(up.normalized(), forward).normalized();
  // `forward` runs along `up`, or `up` is zero, so no side axis exists; any roll will do.
  if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
  // The columns are where x, y and z land. They must be perpendicular and of unit length for the
  // cast to hold.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
  return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Vector3 Quaternion::eulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // m[2] is where +z lands: its y is minus the sine of the pitch, and `level` is the cosine's
  // size. Pitch thus stays within 90 degrees of level, and Euler(100, 0, 0) comes back as (80,
  // 180, 180).
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = WrappedDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
  if (level < 1e-5) return {pitch, WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrappedDegrees(std::atan2(m[2].x, m[2].z)), WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

float Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = a.inverse() * b;
  // atan2 stays accurate for tiny turns, where acos of w would not. Dropping the sign of w keeps
  // the result within 180.
  return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.magnitude(), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
  t = Clamp01(t);
  // A negative dot product means `to` is on the far side, so it is negated to avoid the long way
  // round.
  return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // 30 degrees of a 90 degree turn is t = 1/3. The test for 0 avoids a division by zero.
  return angle == 0 ? to : SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

void ReadData(const DataReader& data, Quaternion& rotation) {
  Vector3 angles;
  ReadData(data, angles);
  rotation = Quaternion::Euler(angles);
}

}  // namespace engine
