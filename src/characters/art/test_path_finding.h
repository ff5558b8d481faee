#pragma once

#include <memory>
#include <optional>

#include "characters/art/character_anim_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"

namespace Avatar {

/// For development scenes: walks its node to wherever the ground is clicked, or by the keyboard, with the main camera
/// following. The secondary button pitches the camera. It needs a NavAgent beside it, and shows a click with the node
/// "MouseClickPointLight".
class TestPathFinding : public engine::Component {
 public:
  /// Of the point that the camera aims at.
  float avatarHeight = 3;
  float distance = 10;
  /// By the keyboard.
  float moveSpeed = 20;
  float maxCameraAngleX = 30;
  float minCameraAngleX = -5;

  bool IsMoving() const { return _isMoving; }
  void DoStartAutoFindPath(engine::Vector3 destination);
  /// Puts the camera behind the avatar, without turning it.
  void InitCamera();

  /// For a debug overlay: works the path out, once a walk, and draws it in red when called from an AfterCamera hook.
  void DrawDebugPath();
  /// A step along the corners of that path. Throws when there is none.
  void DoMove();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void SetWalking(bool walking);
  void Halt();
  void StopOnArrival();
  void FollowClick();
  void FollowKeys();
  void PitchCamera();

  engine::Ref<engine::NavAgent> _pathFindAgent;
  engine::Ref<engine::Transform> _avatarCameraTrans;
  engine::Ref<engine::Transform> _mouseClickLightTrans;
  engine::Ref<CharacterAnimController> _animCtrller;
  engine::Vector3 _targetPos;
  bool _isMoving = false;
  bool _isAutoFindPath = false;
  int _pathIndex = 0;
  std::optional<engine::NavPath> _resultNavPath;
};

/// Brings a pitch that is read from 0 to 360 back between `min`, which is negative, and `max`.
float ClampCameraPitch(float pitch, float min, float max);

}  // namespace Avatar
