/*
 * Builds, projects through and inverts 4x4 matrices, leaving the frustum, determinant and inverse
 * to GLM. Both matrix types hold sixteen floats column by column, so values cross over by a bit
 * copy.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4>(m); }

}  // namespace

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is where a scaled axis lands after the rotation, so a point is
  // scaled, then turned, then moved.
  return {{Vector4::From(rotation * Vector3{scale.x, 0, 0}), Vector4::From(rotation * Vector3{0, scale.y, 0}),
           Vector4::From(rotation * Vector3{0, 0, scale.z}), Vector4::From(translation, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
  // Half the height at the near plane: 90 degrees with a near plane of 0.1 gives 0.1.
  const float top = nearPlane * std::tan(verticalDegrees * kDegToRad / 2);
  return FromGlm(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

void Matrix4::SetRow(int index, Vector4 values) {
  for (int column = 0; column < 4; ++column) columns[column][index] = values[column];
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
  const Vector4 projected = *this * Vector4::From(point, 1);
  // With w at 0 there is nothing to divide by.
  return projected.w == 0 ? Vector3::Zero() : projected.xyz() / projected.w;
}

Matrix4 Matrix4::inverse() const { return FromGlm(determinant() == 0 ? glm::mat4(0) : glm::inverse(ToGlm(*this))); }

float Matrix4::determinant() const { return glm::determinant(ToGlm(*this)); }

}  // namespace engine
