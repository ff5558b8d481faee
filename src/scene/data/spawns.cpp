/*
 * Checks the spawn settings of a scene and works out the world positions and directions that
 * follow from them. What Prepare copies from a transform is a snapshot, so moving that transform
 * later does not change it. The path walk getters share one bounds check and answer with nothing
 * for a bad index.
 */
#include "scene/data/spawns.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"

namespace Game::Scene {

using namespace engine;

void SpawnPlayerData::Prepare() {
  if (!playerForwardAndYTrans) return Complain("请设置玩家的朝向和出生Y坐标的gameObject！object id = ");
  PlayerForward = playerForwardAndYTrans->forward();
  SpawnPosY = playerForwardAndYTrans->position().y;

  if (const auto box = spawnRangeGo ? spawnRangeGo->GetComponent<BoxCollider>() : nullptr) {
    // Kept in the box's own space, so that GenerateRandomPos can apply the node's rotation and
    // scale to the point it picks.
    localRange = {box->center(), box->size()};
    RangeCenter = box->transform().TransformPoint(box->center());
  }
}

// Needs `spawnRangeGo`. A box centred on 0 with size 4 by 6 gives x from -2 to 2 and z from -3 to
// 3, before the node's transform as it is at the call.
Vector3 SpawnPlayerData::GenerateRandomPos() const {
  const Vector3 low = localRange.min(), high = localRange.max();
  const Vector3 local{Random::Range(low.x, high.x), 0, Random::Range(low.z, high.z)};
  return spawnRangeGo->transform().TransformPoint(local).WithY(0);
}

void SpawnEntityData::Prepare() {
  if (!isPlayer && entityId == 0) LogError("如果是非玩家，实体id不能为0！实体id在C_场景动态实体配置表中获取");
}

Ref<SpecifyPathWalkAttribute> SpawnEntityData::PathWalk(int index) const {
  // With two entries, 0 and 1 are accepted, while -1 and 2 give null. A missing list counts as 0,
  // so it is never dereferenced.
  return index >= 0 && index < GetPathWalkAttrCount() ? (*pathWalkAttrList)[index] : nullptr;
}

Ref<Transform> SpawnEntityData::GetPathWalkParent(int index) const {
  const auto walk = PathWalk(index);
  return walk ? walk->entityParent : nullptr;
}

RefList<Transform> SpawnEntityData::GetPathWalkPathPointList(int index) const {
  const auto walk = PathWalk(index);
  // No value stands both for a bad index and for an entry without a list.
  return walk ? walk->pathPointList : std::nullopt;
}

void PreloadAssetGoPosData::Prepare() {
  // Position keeps its initial value unless both the point and the name are set.
  if (!posPoint) return Complain("没有设置位置的gameObject点，id = ");
  if (assetName.empty()) return Complain("资源的名字不能为空，id = ");
  Position = posPoint->position();
}

}  // namespace Game::Scene
