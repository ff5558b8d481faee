/*
 * Registers its node with a camera's picker, which is added when the camera lacks one, and takes
 * the callback out again on destruction.
 */
#include "ui/events/touch_target_ctrl.h"

#include "engine/core/context.h"
#include "engine/world/layers.h"

using namespace engine;
using Game::CameraX::CameraPick;

namespace ComponentExt {

void TouchTargetCtrl::Init(Camera& camera, CameraPick::TouchCallback callback) {
  CameraPick& pick = camera.node().GetOrAddComponent<CameraPick>();
  cameraPick_ = &pick;
  pick.AddRaycastLayerName(State<Layers>().NameOf(node().layer()));
  pick.AddTouchCallback(node(), std::move(callback));
}

void TouchTargetCtrl::OnDestroy() {
  // The reference is empty when Init never ran.
  if (cameraPick_) cameraPick_->RemoveTouchCallback(&node());
}

}  // namespace ComponentExt
