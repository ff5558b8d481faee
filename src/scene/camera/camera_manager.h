#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/singleton/singleton_component.h"
#include "scene/camera/camera_fade_in_out_effect.h"

namespace engine {
class Bloom;
class Blur;
}  // namespace engine

namespace Game::CameraX {

class SceneCameraCtrl;
class UIModelCameraCtrl;
class UIScreenShotCameraCtrl;

/// The cameras under the boot scene's node "Cameras", and the scripts' way to drive the scene camera. Where a camera is
/// missing its getters give none or zero, and its operations do nothing.
class CameraManager : public Utils::Singleton::SingletonComponent<CameraManager> {
 public:
  static constexpr std::string_view Template_ScreenShotCam = "UIScreenShotCamera";
  static constexpr std::string_view Template_UIModelCamera = "UIModelCamera";
  static constexpr std::string_view TWEEN_PATH_DIR = "TweenPath";

  // The follow's settings, which replace the controller's own in every update.
  float height = 1.65f;  ///< Of the pivot, above the character.
  float distance = 3.72f;
  float maxAngleX = 30;  ///< Looking down.
  float minAngleX = -5;

  engine::Ref<engine::Camera> SceneCamera() const;
  const engine::Ref<engine::Camera>& UICamera() const { return uiCamera; }
  const engine::Ref<engine::Camera>& MapCamera() const { return mapCamera; }
  /// Registered by the fishing view while it is in use.
  const engine::Ref<engine::Camera>& FishCamera() const { return fishCamera; }
  void SetFishCamera(const engine::Ref<engine::Camera>& camera) { fishCamera = camera; }
  engine::Ref<engine::Transform> FishCameraTransform() const;
  const engine::Ref<SceneCameraCtrl>& sceneCameraCtrl() const { return controller; }

  // The two rigs that render into textures, each from its template.
  void InitUIModelCamera();
  void InitScreenCamera();
  const engine::Ref<CameraX::UIModelCameraCtrl>& UIModelCameraCtrl() const { return modelRig; }
  const engine::Ref<CameraX::UIScreenShotCameraCtrl>& UIScreenShotCameraCtrl() const { return shareRig; }

  // Following a character. Naming one does not start the follow; InitSceneCameraSpawnFollowForward does.
  void SetSceneCameraTargetCharacter(int characterId);
  void InitSceneCameraSpawnFollowForward();
  void ResetSceneCameraFollowTarget();
  bool IsSceneCameraFollowTarget() const;
  void SetSceneCameraAvatarHeight(float avatarHeight);  ///< Until the next update.
  void SetSceneCameraDistance(float followDistance);    ///< Until the next update.
  float GetSceneCameraDistance() const;
  void SetSceneCameraCanRotate(bool canRotate);
  void SetSceneCameraJoystickFingerId(int fingerId);
  void StartSceneCameraAutoZoomIn(float speed, float destDistance);

  // The scene camera's pose.
  engine::Ref<engine::Transform> GetSceneCameraTransform() const;
  void SetSceneCameraLocalPosition(engine::Vector3 position);
  void SetSceneCameraLocalEulerAngles(engine::Vector3 angles);
  engine::Vector3 GetSceneCameraLocalPosition() const;
  engine::Vector3 GetSceneCameraLocalEulerAngles() const;
  engine::Vector3 GetSceneCameraForward() const;
  engine::Vector3 SceneCameraTransformDirection(engine::Vector3 direction) const;
  engine::Ref<engine::Tween> StartSceneCameraLocalMoveTween(float duration, engine::Vector3 target, bool snapping);
  /// Turns it by `angles`, on top of whatever else turns it.
  engine::Ref<engine::Tween> StartSceneCameraLocalRotateTween(float duration, engine::Vector3 angles,
                                                              engine::tween::RotateMode mode);
  void StopSceneCameraTween();

  // Recorded paths: see CameraTweenPathController.
  /// Calls back before it returns. With false, the path that was loaded before stays.
  void InitSceneCameraTweenPath(const std::string& configName, engine::Callback<void(bool)> callback);
  void StartSceneCameraPlayTweenPath(engine::Callback<> onFinished);
  void SetSceneCameraTweenFadeDuration(float seconds);
  void StopSceneCameraTweenPath();

  // Fades of any camera: see CameraFadeInOutEffect.
  bool StartCameraFadeIn(engine::Camera& camera, float duration, engine::Callback<> onEnd);
  bool StartCameraFadeOut(engine::Camera& camera, float duration, engine::Callback<> onEnd);
  bool StartCameraFadeInOut(engine::Camera& camera, CameraFadeInOutEffect::TransitionState state, float duration,
                            engine::Callback<> onEnd);
  void SetCameraFadeEnable(const engine::Ref<engine::Camera>& camera, bool enabled);

  void SetSceneCameraEnable(bool enabled);
  void SetSceneCameraBlurEnable(bool enabled) { SetSceneCameraBlurEnable(enabled, 1, 3, 2); }
  void SetSceneCameraBlurEnable(bool enabled, int downsample, float blurSize, int blurIterations);
  void SetSceneCameraBloomEnable(bool enabled) {
    SetSceneCameraBloomEnable(enabled, 0.5f, engine::Color::White(), 0.25f);
  }
  void SetSceneCameraBloomEnable(bool enabled, float intensity, engine::Color colorMix, float colorMixBlend);
  void SetSceneEffectCameraEnable(bool enabled);
  void SetCameraAudioListenerEnable(const engine::Ref<engine::Camera>& camera, bool enabled);
  /// A `flag` that is no ClearMode changes nothing.
  void SetCameraClearFlag(const engine::Ref<engine::Camera>& camera, int flag);
  void SetUICameraClearFlag(int flag) { SetCameraClearFlag(uiCamera, flag); }
  void RemoveCameraPickAllRaycastLayers(const engine::Ref<engine::Camera>& camera);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// Hands `placed` the instance under this node, or none when the template is missing.
  void PlaceRig(std::string_view templateName, engine::Callback<void(const engine::Ref<engine::Node>&)> placed);

  engine::Ref<SceneCameraCtrl> controller;
  engine::Ref<engine::Blur> blur;
  engine::Ref<engine::Bloom> bloom;
  engine::Ref<engine::Camera> uiCamera, mapCamera, fishCamera;
  engine::Ref<engine::Node> sceneEffectCamera;
  engine::Ref<CameraX::UIModelCameraCtrl> modelRig;
  engine::Ref<CameraX::UIScreenShotCameraCtrl> shareRig;
};

}  // namespace Game::CameraX
