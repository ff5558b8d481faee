#pragma once

#include "engine/world/node.h"
#include "shell/events/host_dispatcher.h"

/// Tells the scripts, by its instance id, that its node is being destroyed.
class ObjectPoolMonitor : public engine::Component {
  void OnDestroy() override {
    GameEvent::HostDispatcher::DispatchToLua(HostEvent::C2L_GAME_OBJECT_DESTROY, node().instanceId());
  }
};
