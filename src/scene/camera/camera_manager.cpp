/*
 * Finds the boot scene's cameras once, in OnCreate, and from then on forwards calls to them. Most
 * calls about the scene camera go to its controller, which owns the follow, the zoom and the
 * recorded path; blur and bloom are held separately. OnUpdate copies the follow settings to the
 * controller. The two texture rigs and the path data come through the asset manager and are taken
 * over in callbacks. Each reference may be empty, so it is tested before use.
 */
#include "scene/camera/camera_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/render/image_effect.h"
#include "engine/world/template.h"
#include "scene/camera/scene_camera_ctrl.h"
#include "scene/capture/ui_model_camera_ctrl.h"
#include "scene/capture/ui_screen_shot_camera_ctrl.h"
#include "scene/input/camera_pick.h"
#include "scene/keep_on_scene_load.h"
#include "shell/assets/asset_manager.h"

namespace Game::CameraX {

using namespace engine;
using Core::Asset::Asset;
using Core::Asset::AssetManager;
using Core::Asset::AssetType;
using TransitionState = CameraFadeInOutEffect::TransitionState;

namespace {

// Passes an empty node on as an empty result, so the outcome of FindChild can be handed in
// untested.
template <class T>
Ref<T> ComponentOn(const Ref<Node>& node) {
  return node ? node->GetComponent<T>() : nullptr;
}

// Looks on the camera's own node, where effects, listener and picker sit next to the camera.
template <class T>
Ref<T> ComponentBeside(const Ref<Camera>& camera) {
  return camera ? camera->node().GetComponent<T>() : nullptr;
}

}  // namespace

// Without the node "Cameras" everything stays empty, and the other methods then fall back to their
// empty results.
void CameraManager::OnCreate() {
  SingletonComponent::OnCreate();
  const Ref<Node> cameras = Node::Find("Cameras");
  if (!cameras) return;
  cameras->AddComponent<KeepOnSceneLoad>();

  if (const Ref<Node> sceneCamera = cameras->FindChild("SceneCamera")) {
    controller = sceneCamera->AddComponent<SceneCameraCtrl>();
    blur = sceneCamera->GetComponent<Blur>();
    bloom = sceneCamera->GetComponent<Bloom>();
  }
  // These follow the lookups above because each does nothing while its reference is empty; called
  // earlier, they would leave the camera and its effects as the scene has them.
  SetSceneCameraEnable(false);
  SetSceneCameraBlurEnable(false);
  SetSceneCameraBloomEnable(false);

  uiCamera = ComponentOn<Camera>(cameras->FindChild("UICamera"));
  mapCamera = ComponentOn<Camera>(cameras->FindChild("MapCamera"));
  if (mapCamera) mapCamera->SetEnabled(false);
  sceneEffectCamera = cameras->FindChild("SceneEffectCamera");
}

// With distance at 3.72, a controller distance of 5 set from elsewhere is back at 3.72 after this
// runs. A lasting change has to be made to the manager's own field.
void CameraManager::OnUpdate() {
  if (!controller) return;
  controller->avatarHeight = height;
  controller->distance = distance;
  controller->maxCameraAngleX = maxAngleX;
  controller->minCameraAngleX = minAngleX;
}

Ref<Camera> CameraManager::SceneCamera() const { return controller ? controller->Cam : nullptr; }

Ref<Transform> CameraManager::FishCameraTransform() const { return fishCamera ? &fishCamera->transform() : nullptr; }

// The callbacks passed in capture a bare `this`. That holds because onLoaded keeps a Ref to the
// manager and returns before calling them once the manager is gone; a caller that captures
// anything else must look after its lifetime itself.
void CameraManager::PlaceRig(std::string_view templateName, Callback<void(const Ref<Node>&)> placed) {
  const auto onLoaded = [self = Ref(this), placed](Asset& asset) {
    if (!self) return;
    const auto original = asset.Get<Template>();
    const Ref<Node> rig = original ? &Instantiate(*original, self->node()) : nullptr;
    // Drops the pose stored in the template, so that the rig sits exactly at this node.
    if (rig) rig->transform().ResetLocalPose();
    placed(rig);
  };
  AssetManager::Instance().LoadAsset(AssetType::Fishing, std::string(templateName), onLoaded, false);
}

// A missing template leaves modelRig as it was.
void CameraManager::InitUIModelCamera() {
  PlaceRig(Template_UIModelCamera, [this](const Ref<Node>& rig) {
    if (rig) modelRig = rig->GetComponent<CameraX::UIModelCameraCtrl>();
  });
}

void CameraManager::InitScreenCamera() {
  PlaceRig(Template_ScreenShotCam, [this](const Ref<Node>& rig) {
    if (rig) {
      shareRig = rig->GetComponent<CameraX::UIScreenShotCameraCtrl>();
    } else {
      LogInfo(" null >>>>>>>>");
      LogError(fmt::format("The ScreenShotCamera Asset is Empty! :{}", Template_ScreenShotCam));
    }
  });
}

void CameraManager::SetSceneCameraTargetCharacter(int characterId) {
  if (controller) controller->TargetCharacterId = characterId;
}

void CameraManager::InitSceneCameraSpawnFollowForward() {
  if (controller) controller->InitSpawnFollowForward();
}

// Clears the status along with the target, so IsSceneCameraFollowTarget is false as soon as this
// returns.
void CameraManager::ResetSceneCameraFollowTarget() {
  if (!controller) return;
  controller->TargetCharacterId = 0;
  controller->CurCameraStatus = CameraStatus::None;
}

bool CameraManager::IsSceneCameraFollowTarget() const {
  return controller && controller->CurCameraStatus == CameraStatus::FollowTarget;
}

void CameraManager::SetSceneCameraAvatarHeight(float avatarHeight) {
  if (controller) controller->avatarHeight = avatarHeight;
}

void CameraManager::SetSceneCameraDistance(float followDistance) {
  if (controller) controller->distance = followDistance;
}

float CameraManager::GetSceneCameraDistance() const { return controller ? controller->distance : 0; }

void CameraManager::SetSceneCameraCanRotate(bool canRotate) {
  if (controller) controller->CanRotateCamera = canRotate;
}

void CameraManager::SetSceneCameraJoystickFingerId(int fingerId) {
  if (controller) controller->JoystickFingerId = fingerId;
}

// The zoom sets the status to AutoZoom, so IsSceneCameraFollowTarget turns false although a target
// may still be named.
void CameraManager::StartSceneCameraAutoZoomIn(float speed, float destDistance) {
  if (controller) controller->zoom().StartZoomIn(speed, destDistance);
}

Ref<Transform> CameraManager::GetSceneCameraTransform() const {
  return controller ? &controller->transform() : nullptr;
}

void CameraManager::SetSceneCameraLocalPosition(Vector3 position) {
  if (controller) controller->transform().SetLocalPosition(position);
}

void CameraManager::SetSceneCameraLocalEulerAngles(Vector3 angles) {
  if (controller) controller->transform().SetLocalEulerAngles(angles);
}

Vector3 CameraManager::GetSceneCameraLocalPosition() const {
  return controller ? controller->transform().localPosition() : Vector3();
}

Vector3 CameraManager::GetSceneCameraLocalEulerAngles() const {
  return controller ? controller->transform().localEulerAngles() : Vector3();
}

Vector3 CameraManager::GetSceneCameraForward() const { return controller ? controller->GetForward() : Vector3(); }

Vector3 CameraManager::SceneCameraTransformDirection(Vector3 direction) const {
  return controller ? controller->TransformDirection(direction) : Vector3();
}

// The result is empty without a controller, so a caller that chains onto the tween must test it
// first.
Ref<Tween> CameraManager::StartSceneCameraLocalMoveTween(float duration, Vector3 target, bool snapping) {
  if (!controller) return nullptr;
  return tween::LocalMove(controller->transform(), target, duration).SetSnapping(snapping);
}

Ref<Tween> CameraManager::StartSceneCameraLocalRotateTween(float duration, Vector3 angles, tween::RotateMode mode) {
  if (!controller) return nullptr;
  return tween::AddLocalRotation(controller->transform(), angles, duration, mode);
}

// Finds the tweens by the transform they run on, the same one that both functions above pass, so
// no handle has to be kept.
void CameraManager::StopSceneCameraTween() { tween::Kill(GetSceneCameraTransform()); }

// The name is joined to the folder: "intro" is loaded as "TweenPath/intro". The lambda holds the
// controller instead of the manager, and it reports false both when the controller is gone and
// when the path refuses the data.
void CameraManager::InitSceneCameraTweenPath(const std::string& configName, Callback<void(bool)> callback) {
  const auto onLoaded = [controller = controller, callback](Asset& asset) {
    callback(controller && controller->path().InitFromTweenPathData(asset.Get<TweenPath::TweenPathObjectData>()));
  };
  AssetManager::Instance().LoadAsset(AssetType::Config_Scriptable, fmt::format("{}/{}", TWEEN_PATH_DIR, configName),
                                     onLoaded, false);
}

// Without a controller onFinished is dropped uncalled, so a sequence must not count on it unless
// the scene camera exists.
void CameraManager::StartSceneCameraPlayTweenPath(Callback<> onFinished) {
  if (controller) controller->path().StartPlay(std::move(onFinished));
}

void CameraManager::SetSceneCameraTweenFadeDuration(float seconds) {
  if (controller) controller->path().SetCameraFadeDuration(seconds);
}

void CameraManager::StopSceneCameraTweenPath() {
  if (controller) controller->path().StopPlay();
}

bool CameraManager::StartCameraFadeIn(Camera& camera, float duration, Callback<> onEnd) {
  return StartCameraFadeInOut(camera, TransitionState::In, duration, std::move(onEnd));
}

bool CameraManager::StartCameraFadeOut(Camera& camera, float duration, Callback<> onEnd) {
  return StartCameraFadeInOut(camera, TransitionState::Out, duration, std::move(onEnd));
}

// Enabling comes first because a finished fade in disables its component, and a disabled one would
// not advance. It does not touch a fade that is still running, so StartFade can still refuse the
// new one. The component is added on first use and reused afterwards.
bool CameraManager::StartCameraFadeInOut(Camera& camera, TransitionState state, float duration, Callback<> onEnd) {
  auto& fade = camera.node().GetOrAddComponent<CameraFadeInOutEffect>();
  fade.SetEnabled(true);
  return fade.StartFade(state, duration, std::move(onEnd));
}

// Acts only on a component that an earlier fade or the scene has put there; unlike starting a
// fade, it adds none.
void CameraManager::SetCameraFadeEnable(const Ref<Camera>& camera, bool enabled) {
  if (const auto fade = ComponentBeside<CameraFadeInOutEffect>(camera)) fade->SetEnabled(enabled);
}

void CameraManager::SetSceneCameraEnable(bool enabled) {
  if (const Ref<Camera> camera = SceneCamera()) camera->SetEnabled(enabled);
}

// The settings are written even when the effect is being switched off, so enabling it later
// through the short form brings back 1, 3 and 2 instead of the values used last.
void CameraManager::SetSceneCameraBlurEnable(bool enabled, int downsample, float blurSize, int blurIterations) {
  if (!blur) return;
  blur->SetEnabled(enabled);
  blur->downsample = downsample;
  blur->size = blurSize;
  blur->iterations = blurIterations;
}

void CameraManager::SetSceneCameraBloomEnable(bool enabled, float intensity, Color colorMix, float colorMixBlend) {
  if (!bloom) return;
  bloom->SetEnabled(enabled);
  bloom->intensity = intensity;
  bloom->colorMix = colorMix;
  bloom->colorMixBlend = colorMixBlend;
}

// Switches the whole node, not just a camera component as SetSceneCameraEnable does.
void CameraManager::SetSceneEffectCameraEnable(bool enabled) {
  if (sceneEffectCamera) sceneEffectCamera->SetActive(enabled);
}

void CameraManager::SetCameraAudioListenerEnable(const Ref<Camera>& camera, bool enabled) {
  if (const auto listener = ComponentBeside<AudioListener>(camera)) listener->SetEnabled(enabled);
}

// The cast accepts any number, so the range test after it does the checking. It relies on Sky
// being the lowest and Nothing the highest mode, with no gaps between them; a mode added outside
// that range would be ignored here.
void CameraManager::SetCameraClearFlag(const Ref<Camera>& camera, int flag) {
  const auto mode = static_cast<ClearMode>(flag);
  if (camera && mode >= ClearMode::Sky && mode <= ClearMode::Nothing) camera->clearMode = mode;
}

void CameraManager::RemoveCameraPickAllRaycastLayers(const Ref<Camera>& camera) {
  if (const auto pick = ComponentBeside<CameraPick>(camera)) pick->RemoveAllRaycastLayers();
}

}  // namespace Game::CameraX
