#pragma once

#include "characters/entities/entity_avatar_ctrl.h"
#include "characters/entities/entity_ctrls.h"

namespace Core::Entities {

/// A model in the scene that the EntityManager hands out and takes back. Its node is named after its id.
class Entity final : public engine::Component {
 public:
  /// 0 while it is pooled.
  int EntityId() const { return id; }
  Entities::EntityAvatarCtrl& EntityAvatarCtrl() const { return *avatar; }
  Entities::NavCtrl& NavCtrl() const { return *nav; }
  Entities::ColliderCtrl& ColliderCtrl() const { return *collider; }
  Entities::AudioCtrl& AudioCtrl() const { return *audio; }

  engine::Ref<EntityAvatar> SetEntityAvatar(const engine::MaybeText& name) {
    return avatar->SetEntityAvatar(name, transform());
  }

 private:
  friend class EntityManager;

  void SetEntityId(int value) { node().name = std::to_string(id = value); }

  void Dispose() {
    avatar->ClearEntityAvatar();
    nav->Dispose();
    audio->Dispose();
    collider->Dispose();
  }

  int id = 0;
  const std::shared_ptr<Entities::EntityAvatarCtrl> avatar = std::make_shared<Entities::EntityAvatarCtrl>();
  const std::shared_ptr<Entities::NavCtrl> nav = std::make_shared<Entities::NavCtrl>(*this);
  const std::shared_ptr<Entities::ColliderCtrl> collider = std::make_shared<Entities::ColliderCtrl>(*this);
  const std::shared_ptr<Entities::AudioCtrl> audio = std::make_shared<Entities::AudioCtrl>(*this);
};

}  // namespace Core::Entities
