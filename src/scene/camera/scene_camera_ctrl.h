#pragma once

#include "engine/render/camera.h"
#include "scene/camera/camera_auto_zoom_controller.h"
#include "scene/camera/camera_tween_path_controller.h"

namespace Game::CameraX {

enum class CameraStatus { None, FollowTarget, TweenPath, AutoZoom };

/// `pitch`, from 0 to 360, held between `min` (negative: up) and `max`. What lies further up than `max` lies down goes
/// to `max` too.
float ClampPitch(float pitch, float min, float max);

/// Moves the scene camera as its status says. While following it orbits under a finger, keeps behind the character and
/// in front of "CameraObstacle" colliders, and hides the children of a "FOVObstacle" that is in the way.
class SceneCameraCtrl : public engine::Component {
 public:
  engine::Ref<engine::Camera> Cam;
  float avatarHeight = 3;
  float distance = 10;
  float maxCameraAngleX = 30;
  float minCameraAngleX = -5;
  // Degrees a second for each pixel that the finger moves in a frame.
  float RotateXSpeed = 3;
  float RotateYSpeed = 4;
  int TargetCharacterId = -1;  ///< None unless above 0.
  bool CanRotateCamera = true;
  int JoystickFingerId = -1;  ///< This finger never orbits.
  CameraStatus CurCameraStatus = CameraStatus::None;

  CameraTweenPathController& path() { return pathController; }
  CameraAutoZoomController& zoom() { return zoomController; }

  // These do nothing without a target.
  /// Turns to the character's heading and starts to follow.
  void InitSpawnFollowForward();
  void InitCameraFollowEulerAngles();
  /// Takes its place behind the character now.
  void FollowTargetImmediately();
  void UpdatePosition();
  void UpdateFOVObstacle();

  void ProcessRotate();
  void ProcessClickGround() {}

  engine::Vector3 GetForward() const { return transform().forward(); }
  engine::Vector3 TransformDirection(engine::Vector3 local) const { return transform().TransformDirection(local); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  bool hasTarget() const { return TargetCharacterId > 0; }
  engine::Vector3 Pivot() const;

  CameraTweenPathController pathController{*this};
  CameraAutoZoomController zoomController{*this};
  int cameraObstacleLayer = -1;
  int fovObstacleLayer = -1;
  engine::Ref<engine::Node> hiddenObstacle;
};

}  // namespace Game::CameraX
