/*
 * Runs the fixed physics step and reports what met. A step with bodies in it syncs the colliders,
 * gives moving bodies their velocities, runs the simulation and moves the nodes by its outcome;
 * listeners are told last, so they see the moved nodes. Overlaps are kept under sorted ids, which
 * lets one step's triggers be compared with the last one's.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace engine {
namespace {

bool IsPresent(const Ref<Collider>& collider) { return collider && collider->isActiveAndEnabled(); }

}  // namespace

PhysicsWorld::PhysicsWorld() {
  World::Current().Schedule(Phase::Physics, [this] { Step(); });
}

std::span<const RayHit> PhysicsWorld::Cast(Ray ray, float maxDistance, LayerMask layers) {
  hits_.clear();
  ray.direction = ray.direction.normalized();
  // Written so that NaN fails as well: such a ray, or one without direction or length, hits
  // nothing.
  const bool usable = Simulation::InRange(ray.origin) && ray.direction.sqrMagnitude() > 0 && maxDistance > 0;
  if (!usable) return hits_;

  colliders_.ForEach([&](Collider& collider) {
    const Solid* solid = layers.Has(collider.node().layer()) ? collider.Sync() : nullptr;
    if (const auto hit = solid ? solid->Cast(ray, maxDistance) : std::nullopt) {
      hits_.push_back({collider, ray.PointAt(hit->distance), hit->normal, hit->distance});
    }
  });
  return hits_;
}

void PhysicsWorld::Step() {
  overlaps_.clear();
  // Without bodies the simulation is skipped, but the reports still run, so that triggers which
  // overlapped a step ago can get their exit.
  if (!bodies_.empty()) {
    colliders_.ForEach([](Collider& collider) { collider.Sync(); });
    moving_.ForEach([](RigidBody& body) { body.BeginStep(Clock::kFixedStep); });
    simulation().Step(Clock::kFixedStep, overlaps_);
    moving_.ForEach([](RigidBody& body) { body.EndStep(Clock::kFixedStep); });
  }
  SortOverlaps();
  ReportTriggers();
  ReportContacts();
}

void PhysicsWorld::SortOverlaps() {
  earlierTriggers_.swap(triggers_);
  triggers_.clear();
  contacts_.clear();
  for (auto [first, second, point, normal] : overlaps_) {
    // The lower id goes first, so a pair has one key whichever way round it was found. Ids 9 and 4
    // with normal (0, 1, 0) become 4 and 9 with (0, -1, 0), since the normal runs from second to
    // first.
    if (first->instanceId() > second->instanceId()) {
      std::swap(first, second);
      normal = -normal;
    }
    auto& meetings = first->isTrigger() || second->isTrigger() ? triggers_ : contacts_;
    meetings.push_back({{first->instanceId(), second->instanceId()}, first, second, point, normal});
  }
  std::ranges::sort(triggers_, {}, &Meeting::ids);
  std::ranges::sort(contacts_, {}, &Meeting::ids);
}

// The binary search needs both lists sorted by ids. With (1, 2) and (1, 3) before and (1, 3) and
// (1, 4) now, (1, 2) exits first, then (1, 3) stays and (1, 4) enters.
void PhysicsWorld::ReportTriggers() {
  const auto holds = [](const std::vector<Meeting>& meetings, const Meeting& meeting) {
    return std::ranges::binary_search(meetings, meeting.ids, {}, &Meeting::ids);
  };
  const auto report = [this](const Meeting& meeting, void (TriggerListener::*hook)(Collider&)) {
    const auto& [ids, first, second, point, normal] = meeting;
    TellListeners(first, second, triggerListeners_, [&](TriggerListener& to) { (to.*hook)(*meeting.second); });
    TellListeners(second, first, triggerListeners_, [&](TriggerListener& to) { (to.*hook)(*meeting.first); });
  };

  for (const Meeting& meeting : earlierTriggers_) {
    if (!holds(triggers_, meeting)) report(meeting, &TriggerListener::OnTriggerExit);
  }
  for (const Meeting& meeting : triggers_) {
    report(meeting,
           holds(earlierTriggers_, meeting) ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter);
  }
}

void PhysicsWorld::ReportContacts() {
  const auto report = [this](const Ref<Collider>& collider, const Ref<Collider>& other, Vector3 point, Vector3 normal) {
    TellListeners(collider, other, contactListeners_, [&](ContactListener& listener) {
      listener.OnContactStay({other, other->contactNode(), point, normal});
    });
  };
  for (const Meeting& meeting : contacts_) {
    // The stored normal points away from the second collider, which is what the first must hear;
    // the second gets it reversed.
    report(meeting.first, meeting.second, meeting.point, meeting.normal);
    report(meeting.second, meeting.first, meeting.point, -meeting.normal);
  }
}

template <class Listener, class Tell>
void PhysicsWorld::TellListeners(const Ref<Collider>& collider, const Ref<Collider>& other,
                                 std::vector<Ref<Listener>>& listeners, Tell tell) {
  if (!collider) return;
  // Copied, since a listener may add a component and so have the collider look for its listeners again.
  const std::vector<Ref<Listener>>& heard = collider->Listeners<Listener>();
  listeners.assign(heard.begin(), heard.end());

  for (const Ref<Listener>& listener : listeners) {
    // Asked again before each call, since the listener before may have disabled or destroyed
    // either collider or the next listener.
    if (listener && IsPresent(collider) && IsPresent(other)) Guarded([&] { tell(*listener); });
  }
}

}  // namespace engine
