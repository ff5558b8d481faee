/*
 * Swaps the pooled model that a controller shows and, before a model goes back, empties the
 * fashion, accessory and effect slots that depend on it.
 */
#include "characters/entities/entity_avatar_ctrl.h"

#include "characters/entities/entity_manager.h"
#include "characters/placement.h"

namespace Core::Entities {

engine::Ref<EntityAvatar> EntityAvatarCtrl::SetEntityAvatar(const engine::MaybeText& name, engine::Transform& parent) {
  if (avatar && avatar->name() == name) return avatar;
  ClearEntityAvatar();
  avatar = EntityManager::Instance().LoadEntityAvatar(name);
  if (!avatar) return nullptr;
  Mount(avatar->node(), parent);
  avatar->node().SetActive(true);
  return avatar;
}

void EntityAvatarCtrl::ClearEntityAvatar() {
  // Accessories and effects hang from the avatar's points, so they leave first; otherwise they
  // would travel into the pool beneath it.
  fashions->ClearAllFashion();
  accessories->ClearAllAccessory();
  effects->ClearAllEffect();
  if (avatar) EntityManager::Instance().UnloadEntityAvatar(std::exchange(avatar, nullptr));
}

}  // namespace Core::Entities
