/*
 * Remembers whether the collider should be on, apart from the box itself, so that the choice also
 * holds for a box set later.
 */
#include "characters/collider_ctrl.h"

#include "characters/character.h"

namespace Core::CharacterX {

void ColliderCtrl::SetBoxCollider(const Ref<engine::BoxCollider>& collider) {
  box = collider;
  SetColliderEnable(enable);
}

void ColliderCtrl::SetRigidbody(const Ref<engine::RigidBody>& rigidbody) {
  body = rigidbody;
  if (body) body->SetKinematic(true);
}

void ColliderCtrl::SetColliderEnable(bool value) {
  enable = value;
  if (box) box->SetEnabled(value);
}

void ColliderCtrl::SetColliderCenter(Vector3 center) {
  if (box) box->SetCenter(center);
}

void ColliderCtrl::SetColliderSize(Vector3 size) {
  if (box) box->SetSize(size);
}

void ColliderCtrl::Dispose() {
  owner = nullptr;
  CallBack = nullptr;
  // Also leaves the flag false, so a box set after this comes up disabled.
  SetColliderEnable(false);
}

}  // namespace Core::CharacterX
