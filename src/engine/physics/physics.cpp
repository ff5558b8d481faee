/*
 * Answers ray and line queries through PhysicsWorld::Cast, whose unsorted span is overwritten by
 * the next cast, so what is needed is copied out of it before returning.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  const auto hits = State<PhysicsWorld>().Cast(ray, maxDistance, {layerMask});
  if (hits.empty()) return std::nullopt;
  return *std::ranges::min_element(hits, {}, &RayHit::distance);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  const auto found = State<PhysicsWorld>().Cast(ray, maxDistance, {layerMask});
  std::vector<RayHit> hits(found.begin(), found.end());
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Linecast(Vector3 from, Vector3 to, int layerMask) {
  // Cast normalizes the direction, so the limit is in world units; equal ends give a length of
  // zero and no hit.
  return Raycast({from, to - from}, Distance(from, to), layerMask);
}

}  // namespace engine::Physics
