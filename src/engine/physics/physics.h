#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/world/layers.h"

namespace engine {

struct RayHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// Casts against the enabled colliders, triggers included, whose node's layer is in the mask. A box, a sphere or a
/// capsule that the ray starts inside is not hit.
namespace Physics {

/// Every layer but "IgnoreRaycast".
inline constexpr int kDefaultLayers = ~LayerBit(2);
inline constexpr int kAllLayers = -1;

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultLayers);
/// A hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultLayers);
/// The hit nearest to `from`.
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, int layerMask = kDefaultLayers);

}  // namespace Physics
}  // namespace engine
