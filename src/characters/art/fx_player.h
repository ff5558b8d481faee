#pragma once

#include "engine/world/node.h"

/// Deactivates its node after a number of frames. Until then it copies the local position of `target`.
class FXPlayer : public engine::Component {
 public:
  /// In frames; for ever unless it is above 0.
  float duration = 0;
  float tick = 0;
  engine::Ref<engine::Transform> target;
  // A locked axis keeps its own value.
  bool lockX = false, lockY = false, lockZ = false;

 private:
  void OnStart() override { tick = 0; }
  void OnUpdate() override;
};
