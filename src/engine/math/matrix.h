#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace engine {

/// Stored column by column, as OpenGL takes it. It multiplies column vectors, so `a * b` applies `b` first.
struct Matrix4 {
  std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static constexpr Matrix4 Identity() { return {}; }
  static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4 Scaling(Vector3 scale) { return TRS({}, {}, scale); }
  // Both look down -z and give clip z from -1 to 1.
  static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  float& operator()(int row, int column) { return columns[column][row]; }
  float operator()(int row, int column) const { return columns[column][row]; }
  Vector4 row(int index) const { return {columns[0][index], columns[1][index], columns[2][index], columns[3][index]}; }
  void SetRow(int index, Vector4 values);
  const float* data() const { return &columns[0].x; }

  Vector4 operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
  }
  Matrix4 operator*(const Matrix4& m) const {
    return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
  }

  /// For an affine matrix.
  Vector3 MultiplyPoint(Vector3 point) const { return (*this * Vector4::From(point, 1)).xyz(); }
  Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4::From(vector, 0)).xyz(); }
  /// With the perspective divide.
  Vector3 ProjectPoint(Vector3 point) const;

  /// All zeros when there is none.
  Matrix4 inverse() const;
  float determinant() const;
};

}  // namespace engine
