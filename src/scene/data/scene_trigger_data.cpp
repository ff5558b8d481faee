/*
 * Forwards trigger enter and exit to the scripts as events that carry the trigger's id and the
 * visiting node.
 */
#include "scene/data/scene_trigger_data.h"

#include "engine/physics/collider.h"
#include "shell/events/host_dispatcher.h"
#include "shell/settings/game_layer.h"

namespace Game::Scene {
namespace {

void Report(std::string_view event, int triggerId, engine::Node& visitor) {
  using namespace Core::LayerExt;
  // Only nodes on the Character or MyAvatar layer are reported; the layer tested is that of the
  // collider's own node.
  if (GameLayer::CompareLayer(visitor, GameLayer::Character) || GameLayer::CompareLayer(visitor, GameLayer::MyAvatar)) {
    GameEvent::HostDispatcher::DispatchToLua(event, triggerId, visitor);
  }
}

}  // namespace

void SceneTriggerData::OnTriggerEnter(engine::Collider& other) {
  Report(HostEvent::ON_ENTER_SCENE_TRIGGER, triggerId, other.node());
}

void SceneTriggerData::OnTriggerExit(engine::Collider& other) {
  Report(HostEvent::ON_EXIT_SCENE_TRIGGER, triggerId, other.node());
}

}  // namespace Game::Scene
