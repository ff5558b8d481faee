#pragma once

#include "characters/entities/entity_slots.h"

namespace Core::Entities {

/// One pooled avatar and what it wears: an entity's own, or an accessory.
class EntityAvatarCtrl final : public engine::Object {
 public:
  const engine::Ref<Entities::EntityAvatar>& EntityAvatar() const { return avatar; }
  Entities::FashionCtrl& FashionCtrl() const { return *fashions; }
  Entities::AccessoryCtrl& AccessoryCtrl() const { return *accessories; }
  Entities::EffectCtrl& EffectCtrl() const { return *effects; }

  /// The name that is loaded already changes nothing. Any other clears first, so a failed load leaves no avatar.
  engine::Ref<Entities::EntityAvatar> SetEntityAvatar(const engine::MaybeText& name, engine::Transform& parent);
  /// Returns the avatar and all that it wears to their pools.
  void ClearEntityAvatar();

 private:
  engine::Ref<Entities::EntityAvatar> avatar;
  const std::shared_ptr<Entities::FashionCtrl> fashions = std::make_shared<Entities::FashionCtrl>(this);
  const std::shared_ptr<Entities::AccessoryCtrl> accessories = std::make_shared<Entities::AccessoryCtrl>(this);
  const std::shared_ptr<Entities::EffectCtrl> effects = std::make_shared<Entities::EffectCtrl>(this);
};

}  // namespace Core::Entities
