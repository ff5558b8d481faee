/*
 * Runs the life cycle of entities, models and effects: take one from a pool or load it, hand it
 * out, and file it again when it comes back. Nodes go through TakeOrLoad, and a node's name is the
 * key that brings it back to the right queue. Textures and clips go through FindOrLoad instead,
 * which shares one object among all who ask. Both rely on LoadNow, which turns the callback style
 * of loading into a plain return value.
 */
#include "characters/entities/entity_manager.h"

#include "characters/load_asset.h"
#include "characters/placement.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/template.h"

namespace Core::Entities {
namespace {

using Asset::AssetType;
using engine::MaybeText;
using engine::Node;
using engine::Ref;

// Gives null when the load has not finished by the time this returns; a late result lands in a
// slot that nobody reads any more, so the caller has to ask again.
template <class T>
std::shared_ptr<T> LoadNow(AssetType type, const std::string& name) {
  // On the heap, since a load that is held up ends after this call.
  const auto loaded = std::make_shared<std::shared_ptr<T>>();
  // Runs only when no object was found. An object of another type gives null without this line in
  // the log.
  const auto missing = [type, name] { engine::LogError(engine::Format("The Asset is Empty! :{0},{1}", type, name)); };
  LoadMainObject<T>(
      type, name, [loaded](std::shared_ptr<T> object) { *loaded = std::move(object); }, missing);
  return *loaded;
}

Ref<Node> TakeOrLoad(NodePool& pool, AssetType type, const MaybeText& name) {
  if (engine::IsAbsentOrEmpty(name)) return nullptr;
  if (Ref<Node> pooled = pool.Take(*name)) return pooled;
  const auto model = LoadNow<engine::Template>(type, *name);
  if (!model) return nullptr;
  Node& instance = engine::Instantiate(*model);
  // UnloadEffect and UnloadEntityAvatar file a node by its name, so it must carry the requested
  // one: "hat" is loaded, named "hat", returned to the queue "hat" and found there by the next
  // request.
  instance.name = *name;
  return instance;
}

template <class T>
std::shared_ptr<T> FindOrLoad(std::unordered_map<std::string, std::shared_ptr<T>>& cache, AssetType type,
                              const MaybeText& name) {
  if (engine::IsAbsentOrEmpty(name)) return nullptr;
  if (const auto cached = cache.find(*name); cached != cache.end()) return cached->second;
  const auto loaded = LoadNow<T>(type, *name);
  // Failures are not cached, so a name that gave nothing is tried again on the next request.
  if (loaded) cache[*name] = loaded;
  return loaded;
}

}  // namespace

// Until this runs the pools have a null root, which a returning node could not be put under.
void EntityManager::OnCreate() {
  SingletonComponent::OnCreate();
  entityPool = NodeQueue(CreateChild(node(), "_EntityPoolRoot"));
  effectPool = NodePool(CreateChild(node(), "_EffectPoolRoot"));
  avatarPool = NodePool(CreateChild(node(), "_EntityAvatarPoolRoot"));
}

Entity& EntityManager::AddEntity(const Ref<engine::Transform>& parent) {
  const Ref<Node> pooled = entityPool.Take();
  auto& entity = (pooled ? *pooled : Node::Create()).GetOrAddComponent<Entity>();
  entity.SetEntityId(++EntityNumber);
  EntityDict.Add(EntityNumber, entity);
  entity.node().SetParent(parent ? parent->node() : node());
  return entity;
}

void EntityManager::RemoveEntity(int entityId) {
  const Ref<Entity> entity = GetEntity(entityId);
  // Erased here too, because the overload returns early for an entity that was destroyed meanwhile
  // and would leave its id behind.
  EntityDict.erase(entityId);
  RemoveEntity(entity);
}

void EntityManager::RemoveEntity(const Ref<Entity>& entity) {
  if (!entity || entityPool.Holds(entity->node())) return;
  // The id is the key, so it has to be read before SetEntityId(0). Entity 7 leaves the dictionary
  // under 7, is then named "0" and waits in the queue.
  EntityDict.erase(entity->EntityId());
  entity->Dispose();
  entity->SetEntityId(0);
  entityPool.Return(entity->node());
}

void EntityManager::ClearAllEntity() {
  // The dictionary is emptied first, so the erase inside RemoveEntity cannot disturb the loop.
  for (const auto& [id, entity] : std::exchange(EntityDict, {})) RemoveEntity(entity);
}

Ref<EntityAvatar> EntityManager::LoadEntityAvatar(const MaybeText& name) {
  const Ref<Node> instance = TakeOrLoad(avatarPool, AssetType::Avatar_Prefab, name);
  const Ref<EntityAvatar> avatar = instance ? instance->GetComponent<EntityAvatar>() : nullptr;
  // A model without the component cannot be worn, so its instance is destroyed and not pooled.
  if (!avatar) engine::Destroy(instance);
  return avatar;
}

Ref<Node> EntityManager::LoadEffect(const MaybeText& name) { return TakeOrLoad(effectPool, AssetType::Effect, name); }

std::shared_ptr<engine::Texture> EntityManager::LoadTexture(const MaybeText& name) {
  return FindOrLoad(TexturePoolDict, AssetType::Avatar_Texture, name);
}

std::shared_ptr<engine::AudioClip> EntityManager::LoadAudioClip(const MaybeText& name) {
  return FindOrLoad(AudioClipPoolDict, AssetType::Audio, name);
}

void EntityManager::UnloadEntityAvatar(const Ref<EntityAvatar>& avatar) {
  if (!avatar) return;
  // SetFashion points the skin at the wearer's skeleton. Without this reset a pooled piece would
  // still refer to the bones of an avatar it no longer belongs to.
  if (const auto skin = avatar->_Renderer.As<engine::SkinnedMeshRenderer>()) skin->bones = avatar->_FashionBones;
  avatarPool.Return(avatar->node());
}

void EntityManager::UnloadEffect(const Ref<Node>& effect) {
  if (effect) effectPool.Return(*effect);
}

// Models in use are not in the queues, so they survive and can still be returned later. A texture
// or clip held elsewhere lives on through its shared pointer.
void EntityManager::ClearPools() {
  effectPool.DestroyAll();
  avatarPool.DestroyAll();
  TexturePoolDict.clear();
  AudioClipPoolDict.clear();
}

}  // namespace Core::Entities
