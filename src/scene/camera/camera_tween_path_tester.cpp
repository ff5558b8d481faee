/*
 * Prepares the asset and camera managers, switches from the map camera to the scene camera, and
 * plays the configured path once it has loaded.
 */
#include "scene/camera/camera_tween_path_tester.h"

#include "engine/core/log.h"
#include "scene/camera/camera_manager.h"
#include "shell/assets/asset_manager.h"

namespace EditorExtend::TweenPath {

using Game::CameraX::CameraManager;

void CameraTweenPathTester::OnCreate() {
  if (tweenPathCfgName.empty()) return engine::LogError("tween path 配置的文件名不能为空");
  Core::Asset::AssetManager::Init();
  CameraManager::Init();

  CameraManager& cameras = CameraManager::Instance();
  if (cameras.MapCamera()) cameras.MapCamera()->node().SetActive(false);
  cameras.SetSceneCameraEnable(true);
  // The duration is captured by value, so the callback does not depend on this component still
  // existing when the load ends.
  cameras.InitSceneCameraTweenPath(tweenPathCfgName, [fadeDuration = cameraFadeDuration](bool loaded) {
    if (!loaded) return;
    CameraManager::Instance().StartSceneCameraPlayTweenPath(nullptr);
    CameraManager::Instance().SetSceneCameraTweenFadeDuration(fadeDuration);
  });
}

}  // namespace EditorExtend::TweenPath
