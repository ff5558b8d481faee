/*
 * Gathers the scene's data components at creation and sends them to the scripts in one event.
 * Collect fills the list, which CheckIdsExistRepeated later reads to report clashes.
 */
#include "scene/data/scene_data_entry.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/log.h"
#include "engine/world/walk_down.h"
#include "scene/data/spots.h"
#include "shell/events/host_dispatcher.h"

namespace Game::Scene {

using namespace engine;

namespace {

// Gives null for data of other types and for a spot, item or group whose trigger is unset; the
// caller skips both.
Ref<ITriggerData> TriggerOf(const Ref<ISceneObjData>& data) {
  if (const auto spot = data.As<FishSpotData>()) return spot->TriggerData;
  if (const auto item = data.As<CollectItemData>()) return item->trigger;
  if (const auto group = data.As<FishSpotGroupData>()) return group->spotGroupTrigger;
  return nullptr;
}

}  // namespace

void SceneDataEntry::OnCreate() {
  Collect(node());
  GameEvent::HostDispatcher::DispatchToLua(HostEvent::SEND_SCENE_DATA_TO_LUA, collected);
}

void SceneDataEntry::Collect(const Node& from) {
  WalkDown(from, [this](const Node& node, int level) {
    // Level 0 is the entry's own node, which is searched even when inactive. Returning false keeps
    // the walk from going below a node.
    if (level > 0 && !node.activeSelf()) return false;
    const auto data = node.GetComponent<ISceneObjData>();
    if (!data) return true;
    collected.push_back(data);
    const auto initializer = data.As<ISceneRootInitializer>();
    // The root is the parent of the entry's node. It is set during the walk, so before OnCreate
    // dispatches the data.
    if (initializer && this->node().parent()) initializer->SetSceneRoot(this->node().parent());
    return false;
  });
}

void SceneDataEntry::CheckIdsExistRepeated() const {
  std::set<int> ids, groupNums, triggerIds;
  for (const Ref<ISceneObjData>& data : collected) {
    if (!data) continue;
    // insert gives false for a value already present: ids 7, 7, 7 log two errors.
    if (!ids.insert(data->id).second) LogError(fmt::format("存在重复的scene object id = {}", data->id));

    const auto group = data.As<FishSpotGroupData>();
    const std::string owner = fmt::format(", {} object id = {}", group ? "spot group" : "scene", data->id);
    if (group && !groupNums.insert(group->groupNum).second) {
      LogError(fmt::format("存在重复的group num = {}{}", group->groupNum, owner));
    }
    if (const auto trigger = TriggerOf(data); trigger && !triggerIds.insert(trigger->GetId()).second) {
      LogError(fmt::format("存在重复的triggerId = {}{}", trigger->GetId(), owner));
    }
  }
}

}  // namespace Game::Scene
