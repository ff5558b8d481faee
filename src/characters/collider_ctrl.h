#pragma once

#include <string_view>

#include "characters/controller.h"
#include "engine/core/callback.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"

namespace Core::CharacterX {

class Character;

/// Takes the character's id and "TriggerEnter", "TriggerStay" or "TriggerExit".
using TriggerCallBack = engine::Callback<void(int, std::string_view)>;

/// A character's box and body, and whom to tell when they meet a trigger.
class ColliderCtrl final : public engine::Object, public IDispose {
 public:
  TriggerCallBack CallBack;

  explicit ColliderCtrl(Ref<Character> owner = nullptr) : owner(std::move(owner)) {}

  /// None once disposed.
  const Ref<Character>& Owner() const { return owner; }
  const Ref<engine::BoxCollider>& BoxCollider() const { return box; }
  const Ref<engine::RigidBody>& Rigidbody() const { return body; }
  bool Enable() const { return enable; }

  /// Enables or disables it as `Enable` says.
  void SetBoxCollider(const Ref<engine::BoxCollider>& collider);
  /// Makes it kinematic.
  void SetRigidbody(const Ref<engine::RigidBody>& rigidbody);
  void SetColliderEnable(bool value);
  void SetColliderCenter(Vector3 center);
  void SetColliderSize(Vector3 size);
  void SetColliderTriggerCallBack(TriggerCallBack callBack) { CallBack = std::move(callBack); }
  void Dispose() override;

 private:
  Ref<Character> owner;
  Ref<engine::BoxCollider> box;
  Ref<engine::RigidBody> body;
  bool enable = true;
};

}  // namespace Core::CharacterX
