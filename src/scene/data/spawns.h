/*
 * Describes where the player, other entities and preloaded assets appear in a scene. The public
 * fields are the input, and Prepare checks them and fills the computed ones, which hold no useful
 * value before that. The enum getters hand out plain numbers, so renumbering an enum changes what
 * their callers receive.
 */
#pragma once

#include "engine/math/shapes.h"
#include "scene/data/scene_obj_data.h"

// Where things appear.
namespace Game::Scene {

// PlayerForward and SpawnPosY come from one transform and the range from another node's box, so
// the two can be placed independently.
class SpawnPlayerData final : public SceneObjData<SceneObjectType::SpawnPlayer> {
 public:
  int pointIndexNum = 0;
  engine::Ref<engine::Node> spawnRangeGo;  ///< Its box collider is the range.
  engine::Ref<engine::Transform> playerForwardAndYTrans;

  // Computed, in the world.
  engine::Vector3 PlayerForward;
  float SpawnPosY = 0;
  engine::Vector3 RangeCenter;

  /// A point of the range, with y 0: the height is `SpawnPosY`.
  engine::Vector3 GenerateRandomPos() const;

 private:
  std::string ZeroIdFault() const override { return "生成玩家的object的Id不能为0"; }
  void Prepare() override;

  // In the space of the box's node, unlike RangeCenter, which is in the world. Only
  // GenerateRandomPos reads it.
  engine::Bounds localRange;
};

// One route of a SpawnEntityData: the parent and the points of the path belong together, and are
// fetched with the same index.
class SpecifyPathWalkAttribute final : public engine::Component {
 public:
  engine::Ref<engine::Transform> entityParent;
  RefList<engine::Transform> pathPointList;
};

class SpawnEntityData final : public SceneObjData<SceneObjectType::SpawnEntity> {
 public:
  // Starts at 1, so 0 is no clear type, whereas in the phase enum 0 is None.
  enum class EntityClearType { Destroy = 1, Hide };
  enum class EntityClearPhaseType { None, StartFish };

  std::string resName;
  // May be 0 only for the player; for others Prepare logs an error.
  int entityId = 0;
  bool isPlayer = false;
  RefList<engine::Transform> spawnPointList;
  bool enablePathWalk = false;
  RefList<SpecifyPathWalkAttribute> pathWalkAttrList;
  EntityClearType clearType = EntityClearType::Destroy;
  EntityClearPhaseType clearPhaseType = EntityClearPhaseType::StartFish;

  // A missing list and an empty one both count as 0.
  int GetPathWalkAttrCount() const { return pathWalkAttrList ? static_cast<int>(pathWalkAttrList->size()) : 0; }
  // None for an index that names no entry.
  engine::Ref<engine::Transform> GetPathWalkParent(int index) const;
  RefList<engine::Transform> GetPathWalkPathPointList(int index) const;
  int GetClearTypeNum() const { return static_cast<int>(clearType); }
  int GetClearPhaseTypeNum() const { return static_cast<int>(clearPhaseType); }

 private:
  std::string ZeroIdFault() const override { return "生成实体的objectId不能为0"; }
  void Prepare() override;
  // Null for a bad index, and also for an entry that is itself empty, so callers test the result.
  engine::Ref<SpecifyPathWalkAttribute> PathWalk(int index) const;
};

class PreloadAssetGoPosData final : public SceneObjData<SceneObjectType::PreloadAssetGoPos> {
 public:
  engine::Ref<engine::Transform> posPoint;
  std::string assetName;
  engine::Vector3 Position;  ///< Computed, in the world.

 private:
  std::string ZeroIdFault() const override { return "设置预加载的资源位置配置的id不能为0"; }
  void Prepare() override;
};

}  // namespace Game::Scene
