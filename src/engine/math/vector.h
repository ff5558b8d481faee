/*
 * Defines the small vector types that the rest of the maths is built on, passed by value and
 * mostly constexpr. Each type has its own arithmetic and a tolerant equality, while templates
 * limited by AnyVector add the operators and helpers they share. Functions that need more than a
 * line or two are only declared here. Angles are in degrees.
 */
#pragma once

#include "engine/math/scalar.h"

namespace engine {

// A declaration is enough, since ReadData takes the reader by reference.
class DataReader;

// Space is left-handed: x right, y up, z forward. Two vectors are equal when the square of their distance is below
// 1e-10, and a vector no longer than 1e-5 normalises to zero.
inline constexpr float kVectorEpsilon = 1e-5f;

struct Vector2 {
  static constexpr bool kCopiedToScripts = true;
  // The fields must stay plain floats in this order: ReadData counts them by the size of the type
  // and fills them by a bit copy.
  float x = 0, y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Up() { return {0, 1}; }

  // The index is not checked: anything but 0 gives y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Values 5e-6 apart are equal and values 2e-5 apart are not. Near matches do not chain: a == b
  // and b == c can hold without a == c, so this does not suit hashing or ordering. A NaN component
  // equals nothing, itself included.
  constexpr bool operator==(const Vector2& v) const { return (*this - v).sqrMagnitude() < 1e-10f; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The length is tested before dividing, so a tiny vector gives zero rather than noise or NaN.
  // Callers such as Quaternion::LookRotation compare the result with Zero() to detect this.
  Vector2 normalized() const { return magnitude() > kVectorEpsilon ? *this / magnitude() : Zero(); }
};

struct Vector3 {
  static constexpr bool kCopiedToScripts = true;
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

  // Anything but 0 and 1 gives z.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vector3& v) const { return (*this - v).sqrMagnitude() < 1e-10f; }

  constexpr Vector2 xy() const { return {x, y}; }
  // The ground plane, as y is up: z moves into the result's y, so From does not undo it.
  constexpr Vector2 xz() const { return {x, z}; }
  // These return a changed copy and leave the vector itself alone.
  constexpr Vector3 WithX(float value) const { return {value, y, z}; }
  constexpr Vector3 WithY(float value) const { return {x, value, z}; }
  constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The result has length 1 or is exactly zero, as long as the squares do not overflow. A NaN
  // length fails the comparison and also gives zero.
  Vector3 normalized() const { return magnitude() > kVectorEpsilon ? *this / magnitude() : Zero(); }
};

struct Vector4 {
  static constexpr bool kCopiedToScripts = true;
  // w starts at 0, unlike in Quaternion, so a default Vector4 is all zeros.
  float x = 0, y = 0, z = 0, w = 0;

  // With a matrix, w = 1 makes a point, which translation moves, and w = 0 a direction, which it
  // does not.
  static constexpr Vector4 From(Vector3 v, float w = 0) { return {v.x, v.y, v.z, w}; }

  // Anything but 0, 1 and 2 gives w.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr bool operator==(const Vector4& v) const { return (*this - v).sqrMagnitude() < 1e-10f; }

  // Drops w without dividing by it; Matrix4::ProjectPoint does that division itself.
  constexpr Vector3 xyz() const { return {x, y, z}; }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

// Keeps the templates below from matching other types that have + and *, such as Color.
template <class V>
concept AnyVector = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>;

// clang-format off
template <AnyVector V> constexpr V operator-(V v) { return v * -1.f; }
template <AnyVector V> constexpr V operator*(float s, V v) { return v * s; }
// Only `a` decides V, so the right side may be a braced list, as in `v += {0, 1, 0}`.
template <AnyVector V> constexpr V& operator+=(V& a, std::type_identity_t<V> b) { return a = a + b; }
template <AnyVector V> constexpr V& operator-=(V& a, std::type_identity_t<V> b) { return a = a - b; }
template <AnyVector V> constexpr V& operator*=(V& v, float s) { return v = v * s; }
template <AnyVector V> float Distance(V a, std::type_identity_t<V> b) { return (a - b).magnitude(); }
// A finite number times 0 is 0, while infinity or NaN gives NaN. Multiplying first also keeps
// large finite values, such as 1e30, from overflowing when squared.
template <AnyVector V> bool IsFinite(V v) { return std::isfinite((v * 0).sqrMagnitude()); }
// clang-format on

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Swapping the arguments flips the sign. Cross(Right(), Up()) is Forward(), and LookRotation
// relies on this order for its axes.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);

/// Unsigned, from 0 to 180 degrees; 0 when either vector is zero.
float Angle(Vector3 a, Vector3 b);
float Angle(Vector2 a, Vector2 b);
// `onto` may have any length, as its square is divided out; a zero `onto` gives zero.
Vector3 Project(Vector3 v, Vector3 onto);
// What is left of `v` without its part along `normal`: (1, 2, 3) with an up normal gives (1, 0,
// 3). A zero normal leaves `v` as it is.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
// Keeps the direction; a vector already short enough comes back unchanged.
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Lands exactly on `to` once it is within maxStep. A negative step moves away from it.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
// Pass the same `velocity` on each call, as it is both read and written. A smoothTime below 1e-4
// counts as 1e-4.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);

// In content a vector is a list of numbers.
void ReadData(const DataReader& data, Vector2& v);
// Quaternion's ReadData reads its Euler angles through this one.
void ReadData(const DataReader& data, Vector3& v);
// Rect's ReadData takes its x, y, width and height through this one.
void ReadData(const DataReader& data, Vector4& v);

}  // namespace engine
