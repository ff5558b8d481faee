#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/listeners.h"
#include "engine/physics/shape.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

class RigidBody;
class Solid;

/// A volume that follows its node. Rays, contacts and triggers see it while it is enabled, and every change at once.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// In the node's space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { Change(center_, center); }
  /// A trigger stops nothing, and tells TriggerListeners what overlaps it.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { Change(isTrigger_, trigger); }

  /// The box round it in the world, enabled or not.
  Bounds bounds() const;
  /// The nearest body on its node or above.
  Ref<RigidBody> body() const;

 protected:
  template <class T>
  void Change(T& setting, T value) {
    setting = std::move(value);
    changed_ = true;
  }

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  /// The node of the body, or the collider's own when it has none.
  const Ref<Node>& contactNode() const { return body_ ? bodyNode_ : ownNode_; }

  virtual Shape ShapeAt(Vector3 scale) const = 0;
  /// Whether it can give a dynamic body its form.
  virtual bool convex() const { return true; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { changed_ = true; }

  /// Brings the solid up to date with the settings and the node. Null while their numbers are beyond use.
  Solid* Sync();
  /// The components that hear of its meetings: on its node, and on its body's when that is another. Looking for them
  /// casts every component there, and each lies apart in memory, so the lists are kept until a component is added
  /// anywhere or the body changes. Removed ones drop out of them by themselves, as handles.
  template <class Listener>
  const std::vector<Ref<Listener>>& Listeners() {
    if (listenersAt_ != World::Current().lastInstanceId()) FindListeners();
    if constexpr (std::same_as<Listener, ContactListener>) {
      return contactListeners_;
    } else {
      return triggerListeners_;
    }
  }
  void FindListeners();
  void Rebuild(Vector3 scale);

  Vector3 center_;
  bool isTrigger_ = false;
  bool changed_ = true;
  std::uint32_t revision_ = 0;
  Vector3 scale_;
  Ref<RigidBody> body_;  ///< As of the last Sync.
  /// The nodes that contacts name, kept with `body_` so that reporting one makes no handle.
  Ref<Node> bodyNode_, ownNode_;
  std::unique_ptr<Solid> solid_;
  std::vector<Ref<TriggerListener>> triggerListeners_;
  std::vector<Ref<ContactListener>> contactListeners_;
  int listenersAt_ = -1;  ///< The world's newest component when they were found.
  StableList<Collider>::Membership present_;
};

}  // namespace engine
