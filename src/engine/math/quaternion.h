#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation. Angles are degrees; Euler angles turn about z, then x, then y. A yaw of 90 faces +x and a positive
/// pitch looks down.
struct Quaternion {
  static constexpr bool kCopiedToScripts = true;
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(Vector3 angles);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  /// The identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Turns +z to `forward`, keeping +y as near to `up` as it can. The identity for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// Each in [0, 360).
  Vector3 eulerAngles() const;
  /// The identity when there is no length to divide by.
  Quaternion normalized() const;
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

  /// First `q`, then this.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * w + Cross(axis, twice);
  }
  constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
  constexpr bool operator==(const Quaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w > 0.999999f; }
};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float Angle(Quaternion a, Quaternion b);

// All take the shorter way round. Lerp and Slerp clamp `t` to [0, 1].
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// In content a rotation is its three Euler angles.
void ReadData(const DataReader& data, Quaternion& rotation);

}  // namespace engine
