#pragma once

#include "engine/render/camera.h"

// What the water components share: the mathematics of a flat mirror, and rendering through one.
namespace Core::Scene {

struct Mirror {
  engine::Vector3 point;
  engine::Vector3 normal;  ///< Of length 1, toward the side that is reflected.

  /// The same mirror, moved along its normal.
  Mirror Raised(float offset) const { return {point + normal * offset, normal}; }
  /// (a, b, c, d) of the plane ax + by + cz + d = 0, in the space that `space` leads into.
  engine::Vector4 PlaneIn(const engine::Matrix4& space) const;
  /// Takes a point to its mirror image.
  engine::Matrix4 Reflection() const;
};

/// `projection` with `clipPlane`, which is in the camera's space, as its near plane.
engine::Matrix4 ObliqueProjection(engine::Matrix4 projection, engine::Vector4 clipPlane);

/// Takes the world to the picture of `camera`, from 0 to 1 on each axis after the perspective divide.
engine::Matrix4 WorldToPicture(const engine::Camera& camera);
/// Undoes the scale that `transform` has in the world.
engine::Matrix4 Unscaling(const engine::Transform& transform);

/// Makes `reflection` see what `viewer` sees in the mirror, and nothing that lies behind it. Its triangles are then
/// turned round, so it must render with inverted culling.
void AimThrough(const Mirror& mirror, const engine::Camera& viewer, engine::Camera& reflection);

/// Switches the per-pixel lights off for as long as it lives, if asked to.
class PixelLightsOff {
 public:
  explicit PixelLightsOff(bool off);
  PixelLightsOff(const PixelLightsOff&) = delete;
  PixelLightsOff& operator=(const PixelLightsOff&) = delete;
  ~PixelLightsOff();

 private:
  std::optional<int> formerCount;
};

}  // namespace Core::Scene
