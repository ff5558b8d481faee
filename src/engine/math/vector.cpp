/*
 * Holds the vector functions that need roots, trigonometry or content. SmoothDamp carries its
 * state between calls in the caller's velocity, and the scalar version runs through it too.
 */
#include "engine/math/vector.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/data_reader.h"

namespace engine {
namespace {

template <class V>
V ReadVector(const DataReader& data) {
  // The bit copy needs V to be nothing but its floats, in the order content lists them.
  std::array<float, sizeof(V) / sizeof(float)> numbers;
  data.Floats(numbers);
  return std::bit_cast<V>(numbers);
}

}  // namespace

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

float Angle(Vector3 a, Vector3 b) {
  const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

float Angle(Vector2 a, Vector2 b) { return Angle(Vector3::From(a), Vector3::From(b)); }

Vector3 Project(Vector3 v, Vector3 onto) {
  const float length2 = onto.sqrMagnitude();
  return length2 > 0 ? onto * (Dot(v, onto) / length2) : Vector3::Zero();
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for 0 matters when maxStep is negative, as the division would otherwise give NaN.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Limits the gap the spring sees, and so its speed. An infinite maxSpeed leaves the gap whole.
  const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 drift = (velocity + offset * stiffness) * deltaTime;

  // `drift` already holds the old velocity, so overwriting it here does not disturb `next`.
  velocity = (velocity - drift * stiffness) * decay;
  const Vector3 next = current - offset + (offset + drift) * decay;
  // A positive product means `next` has passed the target: from 0 toward 10, reaching 11 gives 10
  // * 1. It then lands on the target and stops.
  if (Dot(target - current, next - target) <= 0) return next;
  velocity = Vector3::Zero();
  return target;
}

void ReadData(const DataReader& data, Vector2& v) { v = ReadVector<Vector2>(data); }

void ReadData(const DataReader& data, Vector3& v) { v = ReadVector<Vector3>(data); }

void ReadData(const DataReader& data, Vector4& v) { v = ReadVector<Vector4>(data); }

}  // namespace engine
