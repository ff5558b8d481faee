#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/grid_broadphase.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Solid shapes count as touching across this gap, so that one that rests on another does not flicker.
constexpr float kContactGap = 0.005f;
constexpr float kLeastExtent = 1e-4f;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const Pose& pose) {
  const Quaternion q = pose.rotation.normalized();
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

const Solid::Role& RoleOf(const void* object) {
  return static_cast<const Solid*>(static_cast<const btCollisionObject*>(object)->getUserPointer())->role();
}

/// Bullet sets aside room for thousands of contacts up front, some megabytes a world; a game's scenes touch at a few
/// dozen places, and more than this are allocated one by one.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

struct DifferentBodies final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return RoleOf(a->m_clientObject).body != RoleOf(b->m_clientObject).body;
  }
};

std::optional<Overlap> OverlapOf(const btPersistentManifold& manifold) {
  const Solid::Role& first = RoleOf(manifold.getBody0());
  const Solid::Role& second = RoleOf(manifold.getBody1());
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() > (first.trigger || second.trigger ? 0 : kContactGap)) continue;
    return Overlap{first.owner, second.owner, FromBullet(point.getPositionWorldOnB()),
                   FromBullet(point.m_normalWorldOnB)};
  }
  return std::nullopt;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Shape& shape) {
  const float radius = std::max(shape.radius, kLeastExtent);
  const float shaft = 2 * (shape.extents[shape.axis] - radius);
  if (shaft < kLeastExtent) return std::make_unique<btSphereShape>(radius);
  if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
  return std::make_unique<btCapsuleShape>(radius, shaft);
}

}  // namespace

// Bullet's own dynamics world would go over every body a dozen times a step, though nearly all are moved by their
// nodes and touch nothing. Here only those that touch reach the solver.
struct Simulation::Parts {
  DifferentBodies filter;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  GridBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  btSequentialImpulseConstraintSolver solver;
  btContactSolverInfo solving;
  std::vector<btPersistentManifold*> pressing;
};

Simulation::Simulation() : parts_(std::make_unique<Parts>()) {
  parts_->world.getPairCache()->setOverlapFilterCallback(&parts_->filter);
  // However shallow an overlap, it is undone by position: bodies that their nodes push together must not fly apart.
  parts_->solving.m_splitImpulsePenetrationThreshold = 0;
  parts_->solving.m_splitImpulseTurnErp = 0;
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds, std::vector<Overlap>& overlaps) {
  auto& [filter, configuration, dispatcher, broadphase, world, solver, solving, pressing] = *parts_;
  world.computeOverlappingPairs();
  dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(), &dispatcher);

  overlaps.clear();
  pressing.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    if (const auto overlap = OverlapOf(*manifold)) overlaps.push_back(*overlap);
    if (dispatcher.needsResponse(manifold->getBody0(), manifold->getBody1())) pressing.push_back(manifold);
  }
  solving.m_timeStep = seconds;
  solver.solveGroup(nullptr, 0, pressing.data(), static_cast<int>(pressing.size()), nullptr, 0, solving, nullptr,
                    &dispatcher);
}

Solid::Solid(Simulation& simulation, const Shape& shape, const Pose& pose, const Role& role)
    : simulation_(simulation), role_(role), reach_(shape.extents.magnitude() * 1.01f + 0.01f) {
  Build(shape);
  // Whatever is not dynamic is static to Bullet, which would take a kinematic body's jumps for its speed.
  body_ = std::make_unique<btRigidBody>(role.dynamic ? 1.f : 0.f, nullptr, shape_.get());
  body_->setUserPointer(this);
  body_->setWorldTransform(ToBullet(pose));
  if (role.trigger) body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  simulation_.parts_->world.addCollisionObject(body_.get());
}

Solid::~Solid() { simulation_.parts_->world.removeCollisionObject(body_.get()); }

void Solid::Build(const Shape& shape) {
  if (shape.kind == Shape::Kind::Box) {
    shape_ = std::make_unique<btBoxShape>(ToBullet(Max(shape.extents, Vector3::One() * kLeastExtent)));
  } else if (shape.kind == Shape::Kind::Capsule) {
    shape_ = MakeCapsule(shape);
  } else {
    triangles_ = std::make_unique<btTriangleMesh>();
    for (auto corner = shape.corners.begin(); corner != shape.corners.end(); corner += 3) {
      triangles_->addTriangle(ToBullet(corner[0]), ToBullet(corner[1]), ToBullet(corner[2]));
    }
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
  }
}

Vector3 Solid::position() const { return FromBullet(body_->getWorldTransform().getOrigin()); }

void Solid::Place(const Pose& pose) {
  // A solid that is not dynamic has no inertia to turn with it.
  if (role_.dynamic) {
    body_->setCenterOfMassTransform(ToBullet(pose));
  } else {
    body_->setWorldTransform(ToBullet(pose));
  }
  simulation_.parts_->world.updateSingleAabb(body_.get());
}

std::optional<Solid::Hit> Solid::Cast(const Ray& ray, float maxDistance) const {
  // Only the stretch that passes the shape is cast, since Bullet's precision falls with the length of a ray.
  const Vector3 center = position();
  const float nearest = Dot(center - ray.origin, ray.direction);
  const float from = std::max(nearest - reach_, 0.f);
  const float to = std::min(nearest + reach_, maxDistance);
  if (from >= to || Distance(ray.PointAt(nearest), center) > reach_) return std::nullopt;

  const btTransform start(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(from)));
  const btTransform end(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(to)));
  btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::rayTestSingle(start, end, body_.get(), shape_.get(), body_->getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  return Hit{Lerp(from, to, result.m_closestHitFraction), FromBullet(result.m_hitNormalWorld).normalized()};
}

void Solid::SetMass(float mass, bool lockRotation) {
  body_->setAngularFactor(lockRotation ? 0.f : 1.f);
  if (std::exchange(mass_, mass) == mass) return;
  btVector3 inertia;
  shape_->calculateLocalInertia(mass, inertia);
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
}

Vector3 Solid::AngularAcceleration(Vector3 torque) const {
  return FromBullet(body_->getInvInertiaTensorWorld() * ToBullet(torque));
}

Vector3 Solid::velocity() const { return FromBullet(body_->getLinearVelocity()); }
Vector3 Solid::angularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void Solid::SetVelocities(Vector3 linear, Vector3 angular) {
  body_->setLinearVelocity(ToBullet(linear));
  body_->setAngularVelocity(ToBullet(angular));
}

}  // namespace engine
