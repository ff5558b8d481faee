#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

// A component hears of overlaps by deriving from one of these as well. After each fixed step they reach every such
// component, enabled or not, on the nodes of both colliders and of their bodies. At least one of the two colliders
// must belong to a RigidBody, kinematic or not.
namespace engine {

class Collider;
class Node;

/// For overlaps in which either collider is a trigger. One that ends because a collider was disabled or destroyed
/// ends silently.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every later step while the overlap lasts.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

struct Contact {
  Ref<Collider> collider;  ///< The other one.
  Ref<Node> node;          ///< The node of the other's body, or its own when it has none.
  Vector3 point;
  Vector3 normal;  ///< Away from the other.
};

/// For solid colliders that touch.
class ContactListener {
 public:
  /// In every step while they do.
  virtual void OnContactStay(const Contact& contact) = 0;

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
