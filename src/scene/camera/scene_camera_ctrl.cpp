/*
 * Drives the camera by CurCameraStatus: the zoom and path controllers advance in OnUpdate, and
 * following runs in OnLateUpdate. Following derives the position anew each time from the camera's
 * rotation, the character's position and `distance`, so ProcessRotate only has to turn the camera
 * and UpdatePosition moves it to match.
 */
#include "scene/camera/scene_camera_ctrl.h"

#include "characters/character_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/widgets/events/ui_events.h"
#include "engine/world/clock.h"
#include "shell/settings/game_layer.h"

namespace Game::CameraX {

using namespace engine;
using Core::CharacterX::CharacterManager;

namespace {

constexpr float kLeastOrbitPixels = 1.5f;
/// The sight line starts this far behind the camera, so that it also meets an obstacle that the camera is inside.
constexpr float kSightLineSetBack = 10;

// The result points into the input state's own list of touches, so use it at once and do not keep
// it.
const Touch* FirstFreeTouch(int joystickFinger) {
  for (const Touch& touch : State<Input>().touches()) {
    if (touch.fingerId != joystickFinger && !State<UiEvents>().IsPointerOverUi(touch.fingerId)) return &touch;
  }
  return nullptr;
}

float WithoutJitter(float pixels) { return std::abs(pixels) < 0.01f ? 0 : pixels; }

std::optional<RayHit> FirstHitOn(int layer, Vector3 from, Vector3 to) {
  auto hit = Physics::Linecast(from, to, LayerBit(layer));
  // An unknown layer's bit is that of layer 31.
  return hit && hit->collider->node().layer() == layer ? hit : std::nullopt;
}

void ShowChildren(const Ref<Node>& obstacle, bool shown) {
  if (!obstacle) return;
  for (const Ref<Node>& child : obstacle->Children()) {
    if (child) child->SetActive(shown);
  }
}

}  // namespace

// With min -5 and max 30, a pitch of 40 becomes 30 and one of 340 becomes -5, while 10 and 357
// pass unchanged. The boundary is 360 - max: 330 still goes to 30. The upper limit comes back as a
// negative angle, not as 355.
float ClampPitch(float pitch, float min, float max) {
  if (pitch > max && pitch <= 360 - max) return max;
  if (pitch > 360 - max && pitch < 360 + min) return min;
  return pitch;
}

void SceneCameraCtrl::OnCreate() {
  Cam = node().GetComponent<Camera>();
  cameraObstacleLayer = Core::LayerExt::GameLayer::GetLayer("CameraObstacle");
  fovObstacleLayer = Core::LayerExt::GameLayer::GetLayer("FOVObstacle");
}

void SceneCameraCtrl::OnUpdate() {
  if (CurCameraStatus == CameraStatus::AutoZoom) zoomController.Update();
  if (CurCameraStatus == CameraStatus::TweenPath) pathController.Update();
}

void SceneCameraCtrl::OnLateUpdate() {
  if (CurCameraStatus != CameraStatus::FollowTarget) return;
  // The order matters: the position follows from the new rotation, and the sight line from the new
  // position.
  ProcessRotate();
  UpdatePosition();
  UpdateFOVObstacle();
}

void SceneCameraCtrl::InitSpawnFollowForward() {
  InitCameraFollowEulerAngles();
  if (hasTarget()) CurCameraStatus = CameraStatus::FollowTarget;
}

void SceneCameraCtrl::InitCameraFollowEulerAngles() {
  if (!hasTarget()) return;
  const float heading = CharacterManager::Instance().GetCharacterEulerAngles(TargetCharacterId).y;
  // Only the heading is replaced; the camera keeps its pitch and roll.
  transform().SetEulerAngles(transform().eulerAngles().WithY(heading));
}

void SceneCameraCtrl::FollowTargetImmediately() {
  InitCameraFollowEulerAngles();
  UpdatePosition();
  UpdateFOVObstacle();
}

void SceneCameraCtrl::ProcessRotate() {
  const Touch* touch = CanRotateCamera ? FirstFreeTouch(JoystickFingerId) : nullptr;
  if (!touch || touch->phase != TouchPhase::Moved) return;
  const Vector2 moved = touch->deltaPosition;
  // Ignored only if both axes are below the threshold: a move of (2, 0.5) pixels still turns the
  // camera on both.
  if (std::abs(moved.x) < kLeastOrbitPixels && std::abs(moved.y) < kLeastOrbitPixels) return;

  // At the default speed, 10 pixels sideways in a frame of 0.02 seconds turn the camera by 10 * 4
  // * 0.02 = 0.8 degrees.
  const Vector3 turn{-WithoutJitter(moved.y) * RotateXSpeed, WithoutJitter(moved.x) * RotateYSpeed, 0};
  transform().Rotate(turn * Time().deltaTime());
  const Vector3 angles = transform().localEulerAngles();
  // Roll is set to 0 so that what the combined turns add to it cannot build up.
  transform().SetLocalEulerAngles({ClampPitch(angles.x, minCameraAngleX, maxCameraAngleX), angles.y, 0});
}

Vector3 SceneCameraCtrl::Pivot() const {
  return CharacterManager::Instance().GetCharacterPosition(TargetCharacterId) + Vector3::Up() * avatarHeight;
}

void SceneCameraCtrl::UpdatePosition() {
  if (!hasTarget()) return;
  const Vector3 pivot = Pivot();
  const Vector3 behind = pivot - GetForward().normalized() * distance;
  // Cast from the pivot outward, so the hit is the obstacle nearest to the character and the
  // camera stops on the character's side of it.
  const auto obstacle = FirstHitOn(cameraObstacleLayer, pivot, behind);
  transform().SetPosition(obstacle ? obstacle->point : behind);
}

void SceneCameraCtrl::UpdateFOVObstacle() {
  if (!hasTarget()) return;
  const auto hit = FirstHitOn(fovObstacleLayer, transform().position() - GetForward() * kSightLineSetBack, Pivot());
  const Ref<Node> obstacle = hit ? &hit->collider->node() : nullptr;
  // Nothing is switched while the same obstacle stays in the way. Its node remains active and only
  // its children are hidden, so its collider can still be hit in the next frame; otherwise it
  // would flicker.
  if (obstacle == hiddenObstacle) return;
  ShowChildren(std::exchange(hiddenObstacle, obstacle), true);
  ShowChildren(obstacle, false);
}

}  // namespace Game::CameraX
