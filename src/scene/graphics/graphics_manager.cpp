/*
 * Applies each graphics setting to the engine or the scene, and stores it under its key. Start-up
 * takes the same path as a change by the player: OnCreate reads the stored numbers and passes them
 * to the setters.
 */
#include "scene/graphics/graphics_manager.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/render/graphics.h"
#include "scene/graphics/water_camera_depth_mode_set.h"
#include "scene/scene_manager.h"
#include "scene/world_cameras.h"

using namespace engine;

void GraphicsManager::OnCreate() {
  SingletonComponent::OnCreate();
  const Preferences& stored = State<Preferences>();
  // The setter writes the number back, so after the first start the defaults are stored as well.
  SetQuality(stored.GetInt(QualityPrefsKey, DefaultQuality));
  SetShaderLOD(stored.GetInt(ShaderLODPrefsKey, DefaultShaderLOD));
  SetWaterReflection(stored.GetInt(WaterReflectionPrefsKey, DefaultWaterReflection));
  SetCameraDepth(stored.GetInt(CameraDepthPrefsKey, DefaultCameraDepth));
}

void GraphicsManager::SetQuality(int value) {
  _Quality = value;
  // 3 becomes level 2 and 2 becomes level 1, while 0, 1 or 4 become level 0. The log shows this
  // level, but the number stored is the original one.
  State<Graphics>().qualityLevel = value == 2 || value == 3 ? value - 1 : 0;
  State<Preferences>().SetInt(QualityPrefsKey, value);
  LogInfo(fmt::format("Quality={}", State<Graphics>().qualityLevel));
}

void GraphicsManager::SetShaderLOD(int value) {
  _ShaderLOD = value;
  State<Graphics>().maximumShaderLod = value;
  State<Preferences>().SetInt(ShaderLODPrefsKey, value);
  LogInfo(fmt::format("ShaderLOD={}", State<Graphics>().maximumShaderLod));
}

void GraphicsManager::SetWaterReflection(int value) {
  // Set before the scene is told, so that reading the setting during the update gives the new
  // value.
  _WaterReflection = value;
  Core::Scene::SceneManager::Instance().UpdateWaterMode();
  State<Preferences>().SetInt(WaterReflectionPrefsKey, value);
}

void GraphicsManager::SetCameraDepth(int value) {
  _CameraDepth = value;
  for (const Ref<Camera>& camera : {scene::SceneCamera(), scene::FishingCamera()}) {
    if (!camera) continue;
    // IsCameraDepth reads the field assigned above, so that assignment must come first. A camera
    // without the component is passed over.
    if (const auto mode = camera->node().GetComponent<WaterCameraDepthModeSet>()) mode->SetIsDepth(IsCameraDepth());
  }
  State<Preferences>().SetInt(CameraDepthPrefsKey, value);
}
