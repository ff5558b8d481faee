#pragma once

#include "engine/math/vector.h"

namespace Game::CameraX {

class SceneCameraCtrl;

/// Moves a camera that was following along its view axis, for a close-up. Any other camera stays where it is.
class CameraAutoZoomController {
 public:
  explicit CameraAutoZoomController(SceneCameraCtrl& owner) : rig(owner) {}

  float ZoomSpeed = 1;  ///< Units a second.
  float DestDistance = 0;

  /// The rig's status becomes AutoZoom, and stays so after the distance is reached.
  void StartZoomIn(float speed, float destDistance);
  void Update();

 private:
  SceneCameraCtrl& rig;
  engine::Vector3 center;
  float distance = 0;
  bool wasFollowing = false;
};

}  // namespace Game::CameraX
