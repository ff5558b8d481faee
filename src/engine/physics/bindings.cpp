/*
 * Describes the physics components, the hit type and the casts to Types. RegisterPhysicsTypes is
 * the way in: it runs the two helpers above it and then adds RigidBody. Casts hand out their hits
 * as shared objects, which Hold makes from the plain results.
 */
#include "engine/physics/bindings.h"

#include "engine/core/describe.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/world/node.h"

namespace engine {
namespace {

/// A RayHit that a script can hold.
struct HeldHit : Object, RayHit {
  explicit HeldHit(RayHit hit) : RayHit(std::move(hit)) {}
};

// No hit becomes a null pointer; otherwise the object holds its own copy.
std::shared_ptr<HeldHit> Hold(const std::optional<RayHit>& hit) {
  return hit ? std::make_shared<HeldHit>(*hit) : nullptr;
}

void RegisterColliders(Types& types) {
  // These setters go through Change, which makes the next Sync rebuild the solid. A bare write to
  // the center would go unnoticed while the node stays still.
  types.Component<Collider>("Engine.Collider")
      .Member("center", &Collider::center, &Collider::SetCenter)
      .Member("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
      .Property("bounds", &Collider::bounds)
      .Property("body", &Collider::body);
  types.Component<BoxCollider, Collider>("Engine.BoxCollider")
      .Member("size", &BoxCollider::size, &BoxCollider::SetSize);
  types.Component<SphereCollider, Collider>("Engine.SphereCollider")
      .Member("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
  types.Component<CapsuleCollider, Collider>("Engine.CapsuleCollider")
      .Member("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
      .Member("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
      .Member("axis", &CapsuleCollider::axis, &CapsuleCollider::SetAxis);
  types.Component<MeshCollider, Collider>("Engine.MeshCollider")
      .Member("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh);
  // It derives from Component directly and so names no Collider base. No solid is built from the
  // points, so they need no setter.
  types.Component<PolygonCollider>("Engine.PolygonCollider").Member("points", &PolygonCollider::points);
}

void RegisterCasts(Types& types) {
  // The node is taken from the collider at each read, and is null for a hit without one.
  types.Class<HeldHit>("Engine.RayHit")
      .ReadOnly("collider", &HeldHit::collider)
      .ReadOnly("node", [](HeldHit& self) { return self.collider ? &self.collider->node() : nullptr; })
      .ReadOnly("point", &HeldHit::point)
      .ReadOnly("normal", &HeldHit::normal)
      .ReadOnly("distance", &HeldHit::distance);

  const auto raycast = [](Ray ray, float distance, int mask) { return Hold(Physics::Raycast(ray, distance, mask)); };
  const auto linecast = [](Vector3 from, Vector3 to, int mask) { return Hold(Physics::Linecast(from, to, mask)); };
  const auto raycastAll = [](Ray ray, float distance, int mask) {
    std::vector<std::shared_ptr<HeldHit>> hits;
    // Each hit is wrapped on its own, so no entry is null; without hits the list is empty.
    for (const RayHit& hit : Physics::RaycastAll(ray, distance, mask)) hits.push_back(Hold(hit));
    return hits;
  };
  // The defaults stand for the last parameters: distance and mask for the rays, and the mask alone
  // for Linecast, whose two points already bound its length.
  types.Statics("Engine.Physics")
      .Static("Raycast", raycast, {kInfinity, Physics::kDefaultLayers})
      .Static("RaycastAll", raycastAll, {kInfinity, Physics::kDefaultLayers})
      .Static("Linecast", linecast, {Physics::kDefaultLayers});
}

}  // namespace

void RegisterPhysicsTypes(Types& types) {
  RegisterColliders(types);
  RegisterCasts(types);
  types.Component<RigidBody>("Engine.RigidBody")
      .Member("mass", &RigidBody::mass, &RigidBody::SetMass)
      .Member("isKinematic", &RigidBody::isKinematic, &RigidBody::SetKinematic)
      .Member("useGravity", &RigidBody::useGravity)
      .Member("drag", &RigidBody::drag)
      .Member("angularDrag", &RigidBody::angularDrag)
      .Member("lockRotation", &RigidBody::lockRotation)
      .Property("velocity", &RigidBody::velocity)
      .Property("angularVelocity", &RigidBody::angularVelocity)
      .Method("AddForce", &RigidBody::AddForce)
      .Method("AddTorque", &RigidBody::AddTorque);
}

}  // namespace engine
