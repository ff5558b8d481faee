#pragma once

#include <unordered_map>

#include "characters/entities/entity.h"
#include "characters/entities/node_pool.h"
#include "foundation/singleton/singleton_component.h"

namespace Core::Entities {

/// Hands out entities, models and effects, and keeps those that come back for the next request. What comes from a
/// pool is inactive. Returning something that is already waiting in its pool does nothing. It exists once the scripts
/// have called `Init`.
class EntityManager : public Utils::Singleton::SingletonComponent<EntityManager> {
 public:
  /// Under `parent`, or else under the manager. Ids start at 1 and are never used again.
  Entity& AddEntity(const engine::Ref<engine::Transform>& parent);
  // These two throw a KeyNotFoundError for an id that is not live.
  engine::Ref<Entity> GetEntity(int entityId) const { return EntityDict.at(entityId); }
  void RemoveEntity(int entityId);
  void RemoveEntity(const engine::Ref<Entity>& entity);
  void ClearAllEntity();

  // Each gives nothing for an empty name, for an asset of another kind, and for one that is in the queue of loads.
  engine::Ref<EntityAvatar> LoadEntityAvatar(const engine::MaybeText& name);
  engine::Ref<engine::Node> LoadEffect(const engine::MaybeText& name);
  std::shared_ptr<engine::Texture> LoadTexture(const engine::MaybeText& name);
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const engine::MaybeText& name);

  // To the pool of the node's name. An avatar gets its own bones back.
  void UnloadEntityAvatar(const engine::Ref<EntityAvatar>& avatar);
  void UnloadEffect(const engine::Ref<engine::Node>& effect);
  /// Destroys the waiting models and effects, and forgets the textures and clips. Entities stay.
  void ClearPools();

 private:
  void OnCreate() override;

  int EntityNumber = 0;
  engine::OrderedMap<int, engine::Ref<Entity>> EntityDict;
  NodeQueue entityPool;
  NodePool effectPool, avatarPool;
  std::unordered_map<std::string, std::shared_ptr<engine::Texture>> TexturePoolDict;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> AudioClipPoolDict;
};

}  // namespace Core::Entities
