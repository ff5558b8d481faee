/*
 * Each update passes the node, the target's position and the angles selected by the mask to the
 * path helper; without a target the rotation stays unchanged.
 */
#pragma once

#include "scene/camera/tween_path_utils.h"

namespace Game::CameraX {

/// Keeps its node turned toward `target`.
class CameraLookAtTargetCtrller : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  int lockEulerAnglesMask = 0;

 private:
  void OnUpdate() override {
    using namespace TweenPath::TweenPathUtils;
    if (!target) return;
    UpdateCustomLookAtTarget(transform(), target->position(), GetLockEulerAnglesSelectList(lockEulerAnglesMask));
  }
};

}  // namespace Game::CameraX
