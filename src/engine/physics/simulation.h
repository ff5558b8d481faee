#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/shape.h"

// The only part of the engine that speaks to Bullet.
class btCollisionShape;
class btRigidBody;
class btTriangleMesh;

namespace engine {

class Collider;

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

/// Two solids that touch or overlap.
struct Overlap {
  Collider* first;
  Collider* second;
  Vector3 point;
  Vector3 normal;  ///< From the second toward the first.
};

/// The space that solids meet in. Forces and movement are left to their owners.
class Simulation {
 public:
  /// Whether a position or a size is small enough to simulate. False for NaN.
  static bool InRange(Vector3 v) { return v.sqrMagnitude() < 1e11f; }

  Simulation();
  ~Simulation();

  /// Fills `overlaps`, nudges dynamic solids out of what they are in, and changes their velocities as contacts demand.
  void Step(float seconds, std::vector<Overlap>& overlaps);

 private:
  friend class Solid;
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

/// A shape in the simulation, for as long as this object lives.
class Solid {
 public:
  struct Role {
    Collider* owner = nullptr;
    /// Solids of the same body never meet, and neither do two that have none.
    const void* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
  };
  struct Hit {
    float distance;
    Vector3 normal;
  };

  Solid(Simulation& simulation, const Shape& shape, const Pose& pose, const Role& role);
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;
  ~Solid();

  const Role& role() const { return role_; }
  Vector3 position() const;
  void Place(const Pose& pose);
  /// `ray` has a direction of length one. A ray that starts inside a convex shape misses it.
  std::optional<Hit> Cast(const Ray& ray, float maxDistance) const;

  // For a dynamic solid.
  void SetMass(float mass, bool lockRotation);
  Vector3 AngularAcceleration(Vector3 torque) const;
  Vector3 velocity() const;
  Vector3 angularVelocity() const;
  void SetVelocities(Vector3 linear, Vector3 angular);

 private:
  void Build(const Shape& shape);

  Simulation& simulation_;
  Role role_;
  float reach_;  ///< No part of it lies further from its centre.
  float mass_ = 0;
  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine
