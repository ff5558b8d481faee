#pragma once

#include "engine/physics/listeners.h"
#include "engine/world/component.h"

namespace Game::Scene {

enum class TriggerType { FishingSpot = 1, FishSpotGroup, CollectItem };

class ITriggerData {
 public:
  virtual int GetId() const = 0;
  virtual int GetTriggerTypeNum() const = 0;

 protected:
  ~ITriggerData() = default;
};

/// Beside a trigger collider. Raises ON_ENTER_SCENE_TRIGGER and ON_EXIT_SCENE_TRIGGER, with its id and the node, for
/// colliders on the layers "Character" and "MyAvatar".
class SceneTriggerData : public engine::Component, public ITriggerData, public engine::TriggerListener {
 public:
  int triggerId = 0;
  TriggerType triggerType = TriggerType::FishingSpot;

  int GetId() const override { return triggerId; }
  int GetTriggerTypeNum() const override { return static_cast<int>(triggerType); }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Game::Scene
