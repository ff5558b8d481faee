/*
 * Computes angles, unit directions, bit reversal and 3x3 matrices without keeping state of its
 * own. Yaw and pitch both take an arc cosine between unit vectors, which covers half a turn, and
 * pick the other half by the sign of one component. The 3x3 operations borrow the engine's 4x4
 * matrices and cut the result back down.
 */
#include "foundation/math/math_lib.h"

#include "engine/math/random.h"

namespace GameBase::MathExt::MathLib {
namespace {

/// The angle between two directions, taken the long way round when `reflex`.
float Turn(Vector3 a, Vector3 b, bool reflex) {
  // Rounding can push the product of two unit vectors just past 1, where `acos` would give NaN.
  const float angle = std::acos(engine::Clamp(Dot(a, b), -1, 1));
  return reflex ? PI2 - angle : angle;
}

float Wrap(float value, float turn) {
  // `fmod` keeps the sign of the value: -90 in a turn of 360 leaves -90, which becomes 270.
  const float rest = std::fmod(value, turn);
  const float wrapped = rest < 0 ? rest + turn : rest;
  return wrapped == turn ? 0 : wrapped;  // A tiny negative rest is lost in the sum.
}

Vector2 UnitOr(Vector2 v, Vector2 fallback) {
  return v.sqrMagnitude() <= std::numeric_limits<float>::denorm_min() ? fallback : v / v.magnitude();
}

float RandomAxis() { return engine::Random::Range(-1.f, 1.f); }

Matrix3x3 UpperLeft(const Matrix4& m) {
  return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1), m(2, 2)};
}

Matrix4 Widened(const Matrix3x3& m) {
  // The engine's matrix is filled column by column, while Matrix3x3 lists its rows. The added
  // corner of 1 and the zeros around it keep the product's upper left equal to the 3x3 product.
  return {{{{m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21}, {m.m02, m.m12, m.m22}, {0, 0, 0, 1}}}};
}

}  // namespace

int BitReverse(int x) {
  unsigned reversed = 0;
  // The lowest bit goes in first and is pushed up to bit 31, so 1 becomes the lowest integer.
  for (int bit = 0; bit < 32; ++bit) reversed = reversed << 1 | (x >> bit & 1);
  return static_cast<int>(reversed);
}

float CalculateYaw(Vector3 direction) {
  const Vector3 heading = direction.WithY(0).normalized();
  // Both +x and -x are a quarter turn from forward by arc cosine; the sign of x makes the second
  // three quarters.
  return Turn(Vector3::Forward(), heading, heading.x < 0);
}

float CalculatePitch(Vector3 direction) {
  const Vector3 unit = direction.normalized();
  // Compares the direction with its own shadow on the ground: 30 degrees down gives 30 degrees and
  // 30 degrees up gives 330, both in radians.
  return Turn(direction.WithY(0).normalized(), unit, unit.y > 0);
}

float NormalizeAngle(float degrees) { return Wrap(degrees, 360); }
float NormalizeRadian(float radians) { return Wrap(radians, PI2); }

Vector2 GetDirection(Vector2 start, Vector2 end) { return UnitOr(end - start, Vector2::One()); }
Vector3 GetDirection_XOZ(Vector3 start, Vector3 end) { return ToVector3_XOZ(UnitOr((end - start).xz(), {-1, 0})); }

Vector2 RandomVector2() { return Vector2{RandomAxis(), RandomAxis()}.normalized(); }
Vector3 RandomVector3() { return Vector3{RandomAxis(), RandomAxis(), RandomAxis()}.normalized(); }

Matrix3x3 ToMatrix3(Quaternion rotation) { return UpperLeft(ToMatrix4(rotation)); }
Matrix3x3 Mul(const Matrix3x3& a, const Matrix3x3& b) { return UpperLeft(Widened(a) * Widened(b)); }

}  // namespace GameBase::MathExt::MathLib
