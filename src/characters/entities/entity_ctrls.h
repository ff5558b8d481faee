/*
 * Gives an entity its navigation, audio and physics components on demand, so one that never asks
 * for them carries no extra components. The base class keeps the owner and does the fetching and
 * disabling, while the derived classes cache what was fetched. Entity::Dispose runs their Dispose
 * when the manager pools the entity; the cached references survive that, and the next user gets
 * the same components back.
 */
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/node.h"

// An entity's engine components, each found or added when it is first asked for. Dispose disables them, and they stay
// disabled when the entity is used again.
namespace Core::Entities {

class ComponentCtrl : public engine::Object {
 public:
  // Entity passes itself in from its own member initialisers, before it is fully built, so this
  // must do no more than store the reference.
  explicit ComponentCtrl(engine::Component& entity) : _Owner(entity) {}

 protected:
  template <class T>
  T& Obtain(engine::Ref<T>& component) const {
    if (!component) component = _Owner->node().GetOrAddComponent<T>();
    return *component;
  }

  // A null reference means that nobody asked for the component, and it is not created just to be
  // disabled.
  static void Disable(const engine::Ref<engine::Component>& component) {
    if (component) component->SetEnabled(false);
  }

 private:
  engine::Ref<engine::Component> _Owner;
};

class NavCtrl final : public ComponentCtrl {
 public:
  using ComponentCtrl::ComponentCtrl;

  engine::NavAgent& NavMeshAgent() { return Obtain(_NavMeshAgent); }
  void Dispose() { Disable(_NavMeshAgent); }

 private:
  engine::Ref<engine::NavAgent> _NavMeshAgent;
};

class AudioCtrl final : public ComponentCtrl {
 public:
  using ComponentCtrl::ComponentCtrl;

  engine::AudioSource& AudioSource() { return Obtain(_AudioSource); }
  void Dispose() { Disable(_AudioSource); }

 private:
  engine::Ref<engine::AudioSource> _AudioSource;
};

class ColliderCtrl final : public ComponentCtrl {
 public:
  using ComponentCtrl::ComponentCtrl;

  /// It is kept, and never called.
  engine::Callback<void(int, std::string_view, engine::Ref<engine::Collider>)> TriggerCallBack;

  engine::BoxCollider& BoxCollider() { return Obtain(_BoxCollider); }
  /// Kinematic at first.
  engine::RigidBody& Rigidbody() {
    // Tested before Obtain, so that kinematic is set only on the first fetch and a caller's later
    // SetKinematic(false) survives further reads.
    if (!_Rigidbody) Obtain(_Rigidbody).SetKinematic(true);
    return *_Rigidbody;
  }

  void Dispose() {
    Disable(_BoxCollider);
    if (_BoxCollider) _BoxCollider->SetTrigger(false);
    // The body is not disabled but made kinematic again, the state in which a first caller finds
    // it.
    if (_Rigidbody) _Rigidbody->SetKinematic(true);
    TriggerCallBack = nullptr;
  }

 private:
  engine::Ref<engine::BoxCollider> _BoxCollider;
  engine::Ref<engine::RigidBody> _Rigidbody;
};

}  // namespace Core::Entities
