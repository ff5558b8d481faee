/*
 * Describes the camera classes to the engine's type table: the manager, the script helpers, the
 * recorded paths and the components that sit on camera nodes. RegisterCameraTypes is called from
 * RegisterSceneTypes and runs RegisterManager and RegisterPaths before it adds the remaining
 * components itself. The manager takes up most of the table, because it forwards calls to the
 * scene camera's controller and effects.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "engine/tween/path_bindings.h"
#include "scene/camera/camera_look_at_target_ctrller.h"
#include "scene/camera/camera_manager.h"
#include "scene/camera/camera_tween_path_tester.h"
#include "scene/camera/lua_extend_for_camera.h"
#include "scene/camera/scene_camera_ctrl.h"
#include "scene/capture/ui_model_camera_ctrl.h"
#include "scene/capture/ui_screen_shot_camera_ctrl.h"

namespace {

using namespace Game::CameraX;
using engine::Overload;

// The blur and bloom switches are listed twice under one name, since each has a short and a full
// form. A plain member pointer to either would be ambiguous, so Overload names the parameter types
// and picks one. The short blur form, called with true, ends up in the full one as true, 1, 3, 2;
// the short bloom form adds 0.5, white and 0.25. If a parameter list changes in the manager, the
// matching Overload has to change with it.
void RegisterManager(engine::Types& types) {
  using M = CameraManager;
  // Height, distance and the two angle limits are the manager's own values, which it copies to the
  // controller in every update, so a value set through them lasts. The methods
  // SetSceneCameraDistance and SetSceneCameraAvatarHeight write to the controller instead and are
  // overwritten by that copy. FishCamera is the one property given a separate setter.
  types.Singleton<M>("Game.CameraX.CameraManager")
      .Static("New", &Utils::Singleton::SingletonUtils::Init<M>)
      .Constant("Template_ScreenShotCam", M::Template_ScreenShotCam)
      .Constant("Template_UIModelCamera", M::Template_UIModelCamera)
      .Property("height", &M::height)
      .Property("distance", &M::distance)
      .Property("maxAngleX", &M::maxAngleX)
      .Property("minAngleX", &M::minAngleX)
      .Property("SceneCamera", &M::SceneCamera)
      .Property("UICamera", &M::UICamera)
      .Property("MapCamera", &M::MapCamera)
      .Property("FishCamera", &M::FishCamera, &M::SetFishCamera)
      .Property("FishCameraTransform", &M::FishCameraTransform)
      .Property("UIModelCameraCtrl", &M::UIModelCameraCtrl)
      .Property("UIScreenShotCameraCtrl", &M::UIScreenShotCameraCtrl)
      .Method("InitUIModelCamera", &M::InitUIModelCamera)
      .Method("InitScreenCamera", &M::InitScreenCamera)
      .Method("SetSceneCameraTargetCharacter", &M::SetSceneCameraTargetCharacter)
      .Method("InitSceneCameraSpawnFollowForward", &M::InitSceneCameraSpawnFollowForward)
      .Method("ResetSceneCameraFollowTarget", &M::ResetSceneCameraFollowTarget)
      .Method("IsSceneCameraFollowTarget", &M::IsSceneCameraFollowTarget)
      .Method("SetSceneCameraAvatarHeight", &M::SetSceneCameraAvatarHeight)
      .Method("SetSceneCameraDistance", &M::SetSceneCameraDistance)
      .Method("GetSceneCameraDistance", &M::GetSceneCameraDistance)
      .Method("SetSceneCameraCanRotate", &M::SetSceneCameraCanRotate)
      .Method("SetSceneCameraJoystickFingerId", &M::SetSceneCameraJoystickFingerId)
      .Method("StartSceneCameraAutoZoomIn", &M::StartSceneCameraAutoZoomIn)
      .Method("GetSceneCameraTransform", &M::GetSceneCameraTransform)
      .Method("SetSceneCameraLocalPosition", &M::SetSceneCameraLocalPosition)
      .Method("SetSceneCameraLocalEulerAngles", &M::SetSceneCameraLocalEulerAngles)
      .Method("GetSceneCameraLocalPosition", &M::GetSceneCameraLocalPosition)
      .Method("GetSceneCameraLocalEulerAngles", &M::GetSceneCameraLocalEulerAngles)
      .Method("GetSceneCameraForward", &M::GetSceneCameraForward)
      .Method("SceneCameraTransformDirection", &M::SceneCameraTransformDirection)
      .Method("StartSceneCameraLocalMoveTween", &M::StartSceneCameraLocalMoveTween)
      .Method("StartSceneCameraLocalRotateTween", &M::StartSceneCameraLocalRotateTween)
      .Method("StopSceneCameraTween", &M::StopSceneCameraTween)
      .Method("InitSceneCameraTweenPath", &M::InitSceneCameraTweenPath)
      .Method("StartSceneCameraPlayTweenPath", &M::StartSceneCameraPlayTweenPath)
      .Method("SetSceneCameraTweenFadeDuration", &M::SetSceneCameraTweenFadeDuration)
      .Method("StopSceneCameraTweenPath", &M::StopSceneCameraTweenPath)
      .Method("StartCameraFadeIn", &M::StartCameraFadeIn)
      .Method("StartCameraFadeOut", &M::StartCameraFadeOut)
      .Method("SetCameraFadeEnable", &M::SetCameraFadeEnable)
      .Method("SetSceneCameraEnable", &M::SetSceneCameraEnable)
      .Method("SetSceneEffectCameraEnable", &M::SetSceneEffectCameraEnable)
      .Method("SetCameraAudioListenerEnable", &M::SetCameraAudioListenerEnable)
      .Method("SetCameraClearFlag", &M::SetCameraClearFlag)
      .Method("SetUICameraClearFlag", &M::SetUICameraClearFlag)
      .Method("RemoveCameraPickAllRaycastLayers", &M::RemoveCameraPickAllRaycastLayers)
      .Method("SetSceneCameraBlurEnable", Overload<bool>(&M::SetSceneCameraBlurEnable))
      .Method("SetSceneCameraBlurEnable", Overload<bool, int, float, int>(&M::SetSceneCameraBlurEnable))
      .Method("SetSceneCameraBloomEnable", Overload<bool>(&M::SetSceneCameraBloomEnable))
      .Method("SetSceneCameraBloomEnable", Overload<bool, float, engine::Color, float>(&M::SetSceneCameraBloomEnable));

  using namespace Extend::LuaExtendForCamera;
  // These are free functions, found through the using directive just above. Two of them share the
  // names StartCameraFadeIn and StartCameraFadeOut with methods of the manager; the M:: prefix in
  // the list above is what keeps the two sets apart.
  types.Statics("Extend.LuaExtendForCamera")
      .Static("SetSceneCameraTweenPathCfg", &SetSceneCameraTweenPathCfg)
      .Static("StartPlaySceneCameraTweenPath", &StartPlaySceneCameraTweenPath)
      .Static("StartCameraFadeIn", &StartCameraFadeIn)
      .Static("StartCameraFadeOut", &StartCameraFadeOut);
}

// Covers the data of a recorded path and the component that tries one out.
void RegisterPaths(engine::Types& types) {
  using namespace Game::TweenPath;
  using EditorExtend::TweenPath::CameraTweenPathTester;

  // Kept in a variable because the description is passed to a helper before the record's own
  // fields are added.
  auto segment = types.Record<TweenPathRecordData>("Game.TweenPath.TweenPathRecordData");
  // The helper adds the general path settings and returns the description, so the chain goes on
  // with the fields that belong to camera paths.
  engine::tween::DescribePathSettings(segment)
      .Field("id", &TweenPathRecordData::id)
      .Field("isCustomDefLookAtTarget", &TweenPathRecordData::isCustomDefLookAtTarget)
      .Field("lockEulerAnglesMask", &TweenPathRecordData::lockEulerAnglesMask)
      .Field("relative", &TweenPathRecordData::relative)
      .Field("originPosition", &TweenPathRecordData::originPosition)
      .Field("originEulerAngles", &TweenPathRecordData::originEulerAngles);
  // Described as a Resource because it is loaded as an asset:
  // CameraManager::InitSceneCameraTweenPath asks the loaded asset for exactly this type.
  types.Class<TweenPathObjectData, engine::Resource>("Game.TweenPath.TweenPathObjectData")
      .Field("objectId", &TweenPathObjectData::objectId)
      .Field("sceneNodeName", &TweenPathObjectData::sceneNodeName)
      .Field("tweenPathDataList", &TweenPathObjectData::tweenPathDataList);
  types.Component<CameraTweenPathTester>("EditorExtend.TweenPath.CameraTweenPathTester")
      .Field("tweenPathCfgName", &CameraTweenPathTester::tweenPathCfgName)
      .Field("cameraFadeDuration", &CameraTweenPathTester::cameraFadeDuration);
}

}  // namespace

// Defined with its qualified name, so the compiler rejects it if it no longer matches the
// declaration in scene/bindings.h. The short class names still resolve here, because the using
// directive inside the unnamed namespace reaches the rest of the file.
void scene::RegisterCameraTypes(engine::Types& types) {
  RegisterManager(types);
  RegisterPaths(types);
  // Described by name alone, without fields; the manager adds this component to the scene camera's
  // node in code and sets its values there.
  types.Component<SceneCameraCtrl>("Game.CameraX.SceneCameraCtrl");
  types.Component<CameraFadeInOutEffect>("Game.CameraX.CameraFadeInOutEffect");
  types.Component<CameraLookAtTargetCtrller>("Game.CameraX.CameraLookAtTargetCtrller")
      .Field("target", &CameraLookAtTargetCtrller::target)
      .Field("lockEulerAnglesMask", &CameraLookAtTargetCtrller::lockEulerAnglesMask);
}
