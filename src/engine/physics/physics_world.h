#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"

namespace engine {

/// Steps the enabled colliders and bodies and tells the listeners: `State<PhysicsWorld>()`.
class PhysicsWorld {
 public:
  PhysicsWorld();

  /// In no order, and valid until the next cast.
  std::span<const RayHit> Cast(Ray ray, float maxDistance, LayerMask layers);

 private:
  friend class Collider;
  friend class RigidBody;

  /// An overlap that is safe to hold while listeners run.
  struct Meeting {
    std::pair<int, int> ids;
    Ref<Collider> first, second;
    Vector3 point, normal;
  };

  Simulation& simulation() { return simulation_ ? *simulation_ : simulation_.emplace(); }
  void Step();
  void SortOverlaps();
  void ReportTriggers();
  void ReportContacts();
  /// Calls `tell(Listener&)` for the listeners of `collider`, for as long as both colliders stay enabled.
  template <class Listener, class Tell>
  void TellListeners(const Ref<Collider>& collider, const Ref<Collider>& other, std::vector<Ref<Listener>>& listeners,
                     Tell tell);

  std::optional<Simulation> simulation_;
  StableList<Collider> colliders_;
  StableList<RigidBody> bodies_;
  StableList<RigidBody> moving_;  ///< The bodies that are not kinematic.
  // By the colliders' ids, so that listeners hear of them in the same order in every run.
  std::vector<Meeting> contacts_, triggers_, earlierTriggers_;

  // Kept only to spare allocations.
  std::vector<Overlap> overlaps_;
  std::vector<RayHit> hits_;
  std::vector<Ref<TriggerListener>> triggerListeners_;
  std::vector<Ref<ContactListener>> contactListeners_;
};

}  // namespace engine
