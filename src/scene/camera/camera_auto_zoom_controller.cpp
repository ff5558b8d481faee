/*
 * Slides the camera along its view axis by keeping a fixed centre point and changing only the
 * distance to it.
 */
#include "scene/camera/camera_auto_zoom_controller.h"

#include "engine/world/clock.h"
#include "scene/camera/scene_camera_ctrl.h"

namespace Game::CameraX {

void CameraAutoZoomController::StartZoomIn(float speed, float destDistance) {
  ZoomSpeed = speed;
  DestDistance = destDistance;
  distance = 0;
  wasFollowing = rig.CurCameraStatus == CameraStatus::FollowTarget;
  if (wasFollowing) {
    // Brings the camera to its follow pose first, since the centre is worked out from position and
    // direction: at distance 4, it lies 4 units ahead.
    rig.FollowTargetImmediately();
    distance = rig.distance;
    center = rig.transform().position() + rig.GetForward().normalized() * distance;
  }
  rig.CurCameraStatus = CameraStatus::AutoZoom;
}

void CameraAutoZoomController::Update() {
  if (!rig.Cam || !rig.Cam->enabled()) return;
  distance = engine::MoveTowards(distance, DestDistance, ZoomSpeed * engine::Time().deltaTime());
  if (wasFollowing) rig.transform().SetPosition(center - rig.GetForward().normalized() * distance);
}

}  // namespace Game::CameraX
