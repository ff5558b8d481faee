/*
 * Holds the settings of fishing spots, groups of spots and collecting areas. A single spot finds
 * its trigger component through a node, while the other two refer to the component directly.
 * Prepare verifies these links, and for groups and collecting areas also the trigger's type.
 */
#pragma once

#include "scene/data/scene_obj_data.h"
#include "scene/data/scene_trigger_data.h"

// Places that a character walks up to, each with a trigger.
namespace Game::Scene {

class FishSpotData final : public SceneObjData<SceneObjectType::FishSpot> {
 public:
  int spotNum = 0;
  engine::Ref<engine::Node> fishingPosGo, triggerGo, avatarDestPosGo;
  engine::Ref<engine::Transform> fishPlatformPivot;

  // Computed.
  engine::Vector3 FishRodDir;  ///< The way `fishingPosGo` faces.
  // Null until Prepare finds a trigger component on `triggerGo`. It cannot be used to delete the
  // trigger, because the interface's destructor is protected.
  engine::Ref<ITriggerData> TriggerData;

 private:
  std::string ZeroIdFault() const override { return "钓点的id不能为0"; }
  void Prepare() override;
};

// One spot of a group. It has no trigger of its own, as the group's `spotGroupTrigger` serves them
// all.
class FishSpotGroupItem final : public engine::Component {
 public:
  int spotNum = 0;
  engine::Ref<engine::Transform> spotPositionTrans, spotForwardTrans, fishPlatformPivot;
};

class FishSpotGroupData final : public SceneObjData<SceneObjectType::FishSpotGroup> {
 public:
  int groupNum = 0;
  RefList<FishSpotGroupItem> fishSpotItemList;
  engine::Ref<SceneTriggerData> spotGroupTrigger;

 private:
  std::string ZeroIdFault() const override { return "钓点组的id不能为0！"; }
  void Prepare() override;
};

// Its trigger must have the type CollectItem, or Prepare reports it.
class CollectItemData final : public SceneObjData<SceneObjectType::CollectItem> {
 public:
  int collectId = 0;
  engine::Ref<SceneTriggerData> trigger;
  engine::Ref<engine::Node> modelPivotGo;

 private:
  std::string ZeroIdFault() const override { return "采集物品区域的id不能为0！"; }
  void Prepare() override;
};

}  // namespace Game::Scene
