#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/matrix.h"

/// Bits, angles, the ground plane ("XOZ") and small matrices. Angles are radians unless a name says otherwise.
namespace GameBase::MathExt::MathLib {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

inline constexpr float PI2 = 2 * engine::kPi;
inline constexpr float PI_Div2 = engine::kPi / 2;
inline constexpr float PI_Div4 = engine::kPi / 4;
inline constexpr float PI_Div8 = engine::kPi / 8;
inline constexpr float Sqrt2 = std::numbers::sqrt2_v<float>;
inline constexpr float Sqrt2Half = Sqrt2 / 2;

/// Four bytes, read in any of three ways.
class IntOrFloat {
 public:
  constexpr explicit IntOrFloat(int value) : bits_(static_cast<std::uint32_t>(value)) {}
  constexpr explicit IntOrFloat(float value) : bits_(std::bit_cast<std::uint32_t>(value)) {}

  constexpr int i() const { return static_cast<int>(bits_); }
  constexpr std::uint32_t u() const { return bits_; }
  constexpr float f() const { return std::bit_cast<float>(bits_); }

 private:
  std::uint32_t bits_;
};

/// Row, then column.
struct Matrix3x3 {
  float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0, m20 = 0, m21 = 0, m22 = 0;
};

struct GPlane {
  float a = 0, b = 0, c = 0, d = 0;
};

enum FustrumPlaneMask { Left = 1, Right = 2, Top = 4, Bottom = 8, Near = 16, Far = 32, All = INT32_MAX };

// Integers.

constexpr float IntToFloat(int value) { return static_cast<float>(value); }
/// The lowest integer stays as it is.
constexpr int Abs(int x) { return x < 0 ? engine::WrappingSubtract(0, x) : x; }
constexpr int BitCount(int x) { return std::popcount(static_cast<unsigned>(x)); }
int BitReverse(int x);
constexpr bool IsPowerOfTwo(int x) { return x > 0 && BitCount(x) == 1; }
// Each gives 0 when there is no such power that fits; the first two, also for 0 and below.
constexpr int FloorPowerOfTwo(int x) { return x > 0 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(x))) : 0; }
constexpr int CeilPowerOfTwo(int x) {
  return x > 0 && x <= 1 << 30 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(x))) : 0;
}
constexpr unsigned Right_PowerOf2(unsigned v) { return v <= 1u << 31 ? std::bit_ceil(v) : 0; }

/// Clamped to [0, 1]; 0 when `fullNum` is.
constexpr float CalculateRatio(int currentNum, int fullNum) {
  return engine::InverseLerp(0, static_cast<float>(fullNum), static_cast<float>(currentNum));
}

// Angles.

/// From +z round toward +x. A quarter turn for a direction that has no part on the ground.
float CalculateYaw(Vector3 direction);
/// Down from the horizon, so an upward direction is close to a full turn.
float CalculatePitch(Vector3 direction);
// Into one turn, from 0 up.
float NormalizeAngle(float degrees);
float NormalizeRadian(float radians);

// Vectors.

constexpr Vector3 ToVector3_XOZ(Vector2 point) { return {point.x, 0, point.y}; }
constexpr Vector2 ToVector2_XOZ(Vector3 point) { return point.xz(); }
/// Of length 1, but (1, 1) between equal points.
Vector2 GetDirection(Vector2 start, Vector2 end);
/// Of length 1; -x when one point lies over the other.
Vector3 GetDirection_XOZ(Vector3 start, Vector3 end);
constexpr float GetDistanceSq(Vector2 start, Vector2 end) { return (end - start).sqrMagnitude(); }
constexpr float GetDistanceSq_XOZ(Vector3 start, Vector3 end) { return GetDistanceSq(start.xz(), end.xz()); }
inline float GetDistance_XOZ(Vector3 start, Vector3 end) { return Distance(start.xz(), end.xz()); }

template <engine::AnyVector V>
float GetDistance(V start, V end) {
  return Distance(start, end);
}

template <engine::AnyVector V>
constexpr float VectorDot(V a, V b) {
  return Dot(a, b);
}

// A random point of the square or the cube round the origin, normalised.
Vector2 RandomVector2();
Vector3 RandomVector3();

// Matrices.

Matrix3x3 ToMatrix3(Quaternion rotation);
inline Matrix4 ToMatrix4(Quaternion rotation) { return Matrix4::TRS({}, rotation, Vector3::One()); }
Matrix3x3 Mul(const Matrix3x3& a, const Matrix3x3& b);
inline Matrix4 Mul(const Matrix4& a, const Matrix4& b) { return a * b; }

inline Matrix4 CreateFromSRT(Vector3 scale, Quaternion rotation, Vector3 translation = {}) {
  return Matrix4::TRS(translation, rotation, scale);
}
inline Matrix4 CreateFromSRT(Quaternion rotation, Vector3 translation) {
  return CreateFromSRT(Vector3::One(), rotation, translation);
}

/// Without the perspective divide.
inline Vector3 TransformCoord(const Matrix4& matrix, Vector3 point) { return matrix.MultiplyPoint(point); }
inline Vector3 TransformCoordXY(const Matrix4& matrix, Vector3 point) { return matrix.MultiplyPoint(point.WithZ(0)); }
/// With it.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix.ProjectPoint(point); }
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return matrix.MultiplyVector(vector); }

}  // namespace GameBase::MathExt::MathLib
