#pragma once

#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "scene/input/camera_pick.h"

namespace ComponentExt {

/// Makes its 3D object tappable through the picker of a camera.
class TouchTargetCtrl : public engine::Component {
 public:
  /// Adds the object's layer to the picker's and registers the callback; the picker keeps an object's first one.
  void Init(engine::Camera& camera, Game::CameraX::CameraPick::TouchCallback callback);

 private:
  void OnDestroy() override;

  engine::Ref<Game::CameraX::CameraPick> cameraPick_;
};

}  // namespace ComponentExt
