/*
 * Turns forces, gravity and drag into velocities before the simulation runs, and the velocities
 * that come out of it into movement of the node afterwards. One collider of the node, picked in
 * Adopt, stands for the body there; without one the body just follows its velocity. Enabling or
 * disabling drops that choice and marks the colliders for a rebuild, as does SetKinematic on an
 * enabled body.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"
#include "engine/world/node.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-7f;
constexpr float kGreatestMass = 1e9f;
constexpr float kTopSpeed = 1000;
constexpr float kTopAngularSpeed = 7;

Vector3 Slowed(Vector3 velocity, float drag, float seconds, float topSpeed) {
  // Clamped so that strong drag stops the body and does not reverse it: 100 over 0.02 seconds
  // gives -1, taken as 0.
  velocity *= Clamp01(1 - drag * seconds);
  return std::isfinite(velocity.sqrMagnitude()) ? ClampMagnitude(velocity, topSpeed) : Vector3::Zero();
}

}  // namespace

// NaN fails the comparison too and ends as the least mass.
void RigidBody::SetMass(float mass) { mass_ = mass > kLeastMass ? std::min(mass, kGreatestMass) : kLeastMass; }

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(isKinematic_, kinematic) == kinematic) return;
  if (kinematic) force_ = torque_ = {};
  // For a disabled body OnEnable does the rest later.
  if (!isActiveAndEnabled()) return;
  JoinMoving();
  RebuildColliders();
}

void RigidBody::AddForce(Vector3 force) {
  if (!isKinematic_) force_ += force;
}

void RigidBody::AddTorque(Vector3 torque) {
  if (!isKinematic_) torque_ += torque;
}

void RigidBody::OnEnable() {
  simulated_.Join(State<PhysicsWorld>().bodies_, *this);
  JoinMoving();
  RebuildColliders();
}

void RigidBody::OnDisable() {
  simulated_.Leave();
  moving_.Leave();
  RebuildColliders();
}

void RigidBody::JoinMoving() {
  // Its node moves a kinematic body, and the step would find nothing to do for it.
  if (isKinematic_) {
    moving_.Leave();
  } else {
    moving_.Join(State<PhysicsWorld>().moving_, *this);
  }
}

void RigidBody::RebuildColliders() {
  form_ = nullptr;
  for (const auto& collider : node().GetComponentsInChildren<Collider>()) collider->changed_ = true;
}

bool RigidBody::Adopt(Collider& collider) {
  // While the current form has a solid the answer is no, even for that form itself.
  if (form_ && form_->solid_) return false;
  const bool fit = &collider.node() == &node() && collider.convex() && !collider.isTrigger();
  form_ = fit && !isKinematic_ && isActiveAndEnabled() ? &collider : nullptr;
  return form_.get() == &collider;
}

void RigidBody::BeginStep(float seconds) {
  const Vector3 force = std::exchange(force_, {});
  const Vector3 torque = std::exchange(torque_, {});

  Solid* solid = form_ ? form_->solid_.get() : nullptr;
  // Must come before AngularAcceleration, which reads the inertia set here.
  if (solid) solid->SetMass(mass_, lockRotation);
  // Mass 2 and force (10, 0, 0) give 5 along x; gravity is added after the division, since it does
  // not depend on mass.
  const Vector3 acceleration = force / mass_ + (useGravity ? kGravity : Vector3::Zero());
  const Vector3 angularAcceleration = solid ? solid->AngularAcceleration(torque) : torque / mass_;
  velocity = Slowed(velocity + acceleration * seconds, drag, seconds, kTopSpeed);
  angularVelocity = Slowed(angularVelocity + angularAcceleration * seconds, angularDrag, seconds, kTopAngularSpeed);
  if (lockRotation) angularVelocity = {};
  if (solid) solid->SetVelocities(velocity, angularVelocity);
}

void RigidBody::EndStep(float seconds) {
  Transform& pose = transform();
  const Solid* solid = form_ ? form_->solid_.get() : nullptr;
  if (solid) {
    velocity = solid->velocity();
    angularVelocity = solid->angularVelocity();
  }

  const Vector3 localCenter = solid ? form_->center() : Vector3::Zero();
  const Vector3 center = (solid ? solid->position() : pose.position()) + velocity * seconds;
  // A body that would leave the range, or whose centre is NaN, stays where it is.
  if (!Simulation::InRange(center)) return;
  const float turn = angularVelocity.magnitude() * kRadToDeg * seconds;
  if (turn > 0) pose.Rotate(angularVelocity, turn, Space::World);
  // Measured after the turn, which goes about the node's origin and so swings an off-centre form
  // away from its goal.
  const Vector3 shift = center - pose.TransformPoint(localCenter);
  if (shift != Vector3::Zero()) pose.Translate(shift, Space::World);
}

}  // namespace engine
