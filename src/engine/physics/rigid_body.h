#pragma once

#include "engine/math/vector.h"
#include "engine/world/component.h"

namespace engine {

class Collider;

/// Makes the colliders on its node and below take part in contacts and triggers. Unless kinematic it also moves the
/// node: by its velocity, by forces, and out of whatever the node's own first solid box, sphere or capsule runs into.
/// The node can be moved directly at any time; that gives it no velocity.
class RigidBody : public Component {
 public:
  static constexpr Vector3 kGravity{0, -9.81f, 0};

  bool useGravity = true;
  /// The share of its speed that it loses in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  /// Whether it never turns by itself.
  bool lockRotation = false;
  Vector3 velocity;
  /// In radians a second, about the world's axes.
  Vector3 angularVelocity;

  float mass() const { return mass_; }
  /// Kept above zero.
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  // In world space. They add up until the next fixed step, and act for that step. A kinematic body takes none.
  void AddForce(Vector3 force);
  void AddTorque(Vector3 torque);

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnCreate() override { RebuildColliders(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { RebuildColliders(); }

  void RebuildColliders();
  /// In the step's list of bodies to move while enabled and not kinematic.
  void JoinMoving();
  /// Whether `collider` is, from now on, the form in which this body is simulated.
  bool Adopt(Collider& collider);
  void BeginStep(float seconds);
  void EndStep(float seconds);

  float mass_ = 1;
  bool isKinematic_ = false;
  Vector3 force_;
  Vector3 torque_;
  Ref<Collider> form_;
  StableList<RigidBody>::Membership simulated_;
  StableList<RigidBody>::Membership moving_;
};

}  // namespace engine
