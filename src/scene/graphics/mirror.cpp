/*
 * Works out the matrices with which a second camera draws what a flat mirror shows, and those with
 * which a shader finds its place in that picture. AimThrough ties them together: the reflection is
 * applied to the world before the viewer's own view, and the mirror's plane, carried through the
 * same view, replaces the near plane of the projection.
 */
#include "scene/graphics/mirror.h"

#include "engine/core/context.h"
#include "engine/render/graphics.h"
#include "engine/world/transform.h"

namespace Core::Scene {

using namespace engine;

namespace {

float SignOrZero(float value) { return value == 0 ? 0 : Sign(value); }

}  // namespace

Vector4 Mirror::PlaneIn(const Matrix4& space) const {
  const Vector3 facing = space.MultiplyVector(normal).normalized();
  return Vector4::From(facing, -Dot(space.MultiplyPoint(point), facing));
}

Matrix4 Mirror::Reflection() const {
  const Vector4 plane = Vector4::From(normal, -Dot(normal, point));
  Matrix4 reflection;
  // Relies on a fresh Matrix4 being the identity. For a level mirror at height 1 the plane is (0,
  // 1, 0, -1), so row 1 becomes (0, -1, 0, 2) and height 3 goes to -1.
  for (int row = 0; row < 3; ++row) reflection.SetRow(row, reflection.row(row) - plane * (2 * normal[row]));
  return reflection;
}

Matrix4 ObliqueProjection(Matrix4 projection, Vector4 clipPlane) {
  const Vector4 farCorner = projection.inverse() * Vector4{SignOrZero(clipPlane.x), SignOrZero(clipPlane.y), 1, 1};
  // A point on the plane gets z = -w, the near limit. The scale is chosen so that farCorner gets 2
  // - 1 = 1, the far limit.
  projection.SetRow(2, clipPlane * (2 / Dot(clipPlane, farCorner)) - projection.row(3));
  return projection;
}

Matrix4 WorldToPicture(const Camera& camera) {
  const Vector3 half = Vector3::One() / 2;
  // Multiplied from the right: view, projection, then halving and shifting by a half, which takes
  // -1 to 0 and 1 to 1.
  return Matrix4::TRS(half, {}, half) * camera.projection() * camera.worldToCamera();
}

Matrix4 Unscaling(const Transform& transform) {
  const Vector3 scale = transform.lossyScale();
  return Matrix4::Scaling({1 / scale.x, 1 / scale.y, 1 / scale.z});
}

void AimThrough(const Mirror& mirror, const Camera& viewer, Camera& reflection) {
  const Matrix4 mirroring = mirror.Reflection();
  const Matrix4 view = viewer.worldToCamera() * mirroring;
  reflection.SetWorldToCamera(view);
  reflection.SetProjection(ObliqueProjection(viewer.projection(), mirror.PlaneIn(view)));
  reflection.transform().SetPosition(mirroring.MultiplyPoint(viewer.transform().position()));
}

PixelLightsOff::PixelLightsOff(bool off) {
  if (off) formerCount = std::exchange(State<Graphics>().pixelLightCount, 0);
}

PixelLightsOff::~PixelLightsOff() {
  // The optional tells "not switched" from a former count of 0, so the count is written back only
  // if the constructor changed it.
  if (formerCount) State<Graphics>().pixelLightCount = *formerCount;
}

}  // namespace Core::Scene
