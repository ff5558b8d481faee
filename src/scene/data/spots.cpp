/*
 * Checks that each place has the trigger it needs, and derives the values of a fishing spot from
 * its nodes. The first fault found ends the check of that object.
 */
#include "scene/data/spots.h"

#include <algorithm>

namespace Game::Scene {

void FishSpotData::Prepare() {
  if (!triggerGo) return Complain("没有找到触发器gameObject， spot id = ");
  // Looked up on the node and kept as the interface, which offers only the id and the type number.
  TriggerData = triggerGo->GetComponent<SceneTriggerData>();
  if (!TriggerData) return Complain("没有在触发器gameObject中找到SceneTriggerData的脚本， spot id = ");
  // Optional: without this node the direction keeps its initial value and nothing is reported. It
  // is also left alone when the trigger is at fault.
  if (fishingPosGo) FishRodDir = fishingPosGo->transform().forward();
}

void FishSpotGroupData::Prepare() {
  if (!spotGroupTrigger) return Complain("钓点组的触发器没有配置！id : ");
  // A new trigger has the type FishingSpot, so the type must be set on purpose for a group.
  if (spotGroupTrigger->triggerType != TriggerType::FishSpotGroup) {
    return Complain("触发器的类型没有设置为FishSpotGroup！id : ");
  }
  if (!fishSpotItemList) return Complain("钓点组中的钓点列表为空！id : ");
  // Several holes still give one message.
  if (std::ranges::any_of(*fishSpotItemList, std::logical_not())) Complain("钓点组中的钓点列表项中存在为空的！id : ");
}

void CollectItemData::Prepare() {
  if (!trigger) return Complain("采集物品区域的触发器没有配置！id : ");
  if (trigger->triggerType != TriggerType::CollectItem) Complain("触发器的类型没有设置为CollectItem！id : ");
}

}  // namespace Game::Scene
