/*
 * Registers the entity classes with the engine's type table, so that scripts reach them under
 * their Core.Entities names. Scripts start at the EntityManager singleton, which gives out an
 * Entity; its read-only properties lead to the controllers, and the avatar controller leads on to
 * the fashion, accessory and effect slots. The string is the name scripts use and the pointer is
 * what runs, so a C++ member can be renamed freely while its string stays.
 */
#include "characters/bindings.h"

#include "characters/entities/entity_manager.h"
#include "engine/core/describe.h"

namespace Core::Entities {

void RegisterEntityTypes(engine::Types& types) {
  // The three point lists are named twice, through Field and LiveList, with the same member
  // pointer, so a renamed list has to change in both calls.
  types.Component<EntityAvatar>("Core.Entities.EntityAvatar")
      .Member("_Animator", &EntityAvatar::_Animator)
      .Member("_Renderer", &EntityAvatar::_Renderer)
      .Field("_FashionBones", &EntityAvatar::_FashionBones)
      .LiveList("_FashionBones", &EntityAvatar::_FashionBones)
      .Field("_AccessoryPoints", &EntityAvatar::_AccessoryPoints)
      .LiveList("_AccessoryPoints", &EntityAvatar::_AccessoryPoints)
      .Field("_EffectPoints", &EntityAvatar::_EffectPoints)
      .LiveList("_EffectPoints", &EntityAvatar::_EffectPoints);

  // The slot base keeps Get, Clear and ClearAll protected; the public wrappers of each derived
  // class are what can be listed here.
  types.Class<FashionCtrl>("Core.Entities.FashionCtrl")
      .Method("SetFashion", &FashionCtrl::SetFashion)
      .Method("GetFashion", &FashionCtrl::GetFashion)
      .Method("GetMaterial", &FashionCtrl::GetMaterial)
      .Method("ClearFashion", &FashionCtrl::ClearFashion)
      .Method("ClearAllFashion", &FashionCtrl::ClearAllFashion);
  // SetAccessory and GetAccessory give an EntityAvatarCtrl, the type registered below, so scripts
  // can dress an accessory just as they dress an entity.
  types.Class<AccessoryCtrl>("Core.Entities.AccessoryCtrl")
      .Method("SetAccessory", &AccessoryCtrl::SetAccessory)
      .Method("GetAccessory", &AccessoryCtrl::GetAccessory)
      .Method("ClearAccessory", &AccessoryCtrl::ClearAccessory)
      .Method("ClearAllAccessory", &AccessoryCtrl::ClearAllAccessory);
  types.Class<EffectCtrl>("Core.Entities.EffectCtrl")
      .Method("SetEffect", &EffectCtrl::SetEffect)
      .Method("GetEffect", &EffectCtrl::GetEffect)
      .Method("ClearEffect", &EffectCtrl::ClearEffect)
      .Method("ClearAllEffect", &EffectCtrl::ClearAllEffect);
  types.Class<EntityAvatarCtrl>("Core.Entities.EntityAvatarCtrl")
      .ReadOnly("EntityAvatar", &EntityAvatarCtrl::EntityAvatar)
      .ReadOnly("FashionCtrl", &EntityAvatarCtrl::FashionCtrl)
      .ReadOnly("AccessoryCtrl", &EntityAvatarCtrl::AccessoryCtrl)
      .ReadOnly("EffectCtrl", &EntityAvatarCtrl::EffectCtrl)
      .Method("SetEntityAvatar", &EntityAvatarCtrl::SetEntityAvatar)
      .Method("ClearEntityAvatar", &EntityAvatarCtrl::ClearEntityAvatar);

  // Reading this property can change the node: the first read adds the component if the node has
  // none. The same goes for the audio and collider properties below.
  types.Class<NavCtrl>("Core.Entities.NavCtrl").ReadOnly("NavMeshAgent", &NavCtrl::NavMeshAgent);
  types.Class<AudioCtrl>("Core.Entities.AudioCtrl").ReadOnly("AudioSource", &AudioCtrl::AudioSource);
  types.Class<ColliderCtrl>("Core.Entities.ColliderCtrl")
      .ReadOnly("BoxCollider", &ColliderCtrl::BoxCollider)
      .ReadOnly("Rigidbody", &ColliderCtrl::Rigidbody)
      .Property("TriggerCallBack", &ColliderCtrl::TriggerCallBack);
  // SetEntityId and Dispose are private to Entity and its manager, so scripts can end an entity's
  // use only through RemoveEntity or ClearAllEntity.
  types.Component<Entity>("Core.Entities.Entity")
      .ReadOnly("EntityId", &Entity::EntityId)
      .ReadOnly("EntityAvatarCtrl", &Entity::EntityAvatarCtrl)
      .ReadOnly("NavCtrl", &Entity::NavCtrl)
      .ReadOnly("ColliderCtrl", &Entity::ColliderCtrl)
      .ReadOnly("AudioCtrl", &Entity::AudioCtrl)
      .Method("SetEntityAvatar", &Entity::SetEntityAvatar);

  // A null parent makes AddEntity use the manager's own node. RemoveEntity is overloaded, so
  // Overload has to pick each pointer; by id it throws for an unknown id, by reference it ignores
  // null and entities already pooled.
  types.Singleton<EntityManager>("Core.Entities.EntityManager")
      .Method("AddEntity", &EntityManager::AddEntity, {nullptr})
      .Method("RemoveEntity", engine::Overload<int>(&EntityManager::RemoveEntity))
      .Method("RemoveEntity", engine::Overload<const engine::Ref<Entity>&>(&EntityManager::RemoveEntity))
      .Method("GetEntity", &EntityManager::GetEntity)
      .Method("ClearAllEntity", &EntityManager::ClearAllEntity)
      .Method("ClearPools", &EntityManager::ClearPools)
      .Method("LoadEntityAvatar", &EntityManager::LoadEntityAvatar)
      .Method("UnloadEntityAvatar", &EntityManager::UnloadEntityAvatar)
      .Method("LoadEffect", &EntityManager::LoadEffect)
      .Method("UnloadEffect", &EntityManager::UnloadEffect)
      .Method("LoadTexture", &EntityManager::LoadTexture)
      .Method("LoadAudioClip", &EntityManager::LoadAudioClip);
}

}  // namespace Core::Entities
