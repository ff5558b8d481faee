/*
 * Describes the scene folder's classes to the engine's type table under fixed string names, so
 * that they can be found by name. RegisterSceneTypes is the entry point: it describes this
 * folder's own classes through RegisterSwitching, then passes the same table on to the function of
 * each sub-folder. The functions here keep no state; the table they are given receives everything.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/keep_on_scene_load.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"

namespace {

// Each string is the name the table is given, and the pointer beside it is the C++ side. After a
// C++ rename only the pointer has to follow; changing the string changes what callers by name must
// ask for.
void RegisterSwitching(engine::Types& types) {
  using Core::Scene::SceneManager;
  types.Singleton<SceneManager>("Core.Scene.SceneManager")
      .Property("sceneName", &SceneManager::sceneName)
      .Property("sceneObject", &SceneManager::sceneObject)
      .Property("roleCharacterId", &SceneManager::roleCharacterId)
      .Method("StartSwitchScene", &SceneManager::StartSwitchScene)
      .Method("UnloadCurScene", &SceneManager::UnloadCurScene)
      .Method("AddLogicObjectsToScene", &SceneManager::AddLogicObjectsToScene)
      .Method("AddCameraObstacle", &SceneManager::AddCameraObstacle)
      .Method("GetSceneObject", &SceneManager::GetSceneObject)
      .Method("GetSceneTransform", &SceneManager::GetSceneTransform)
      .Method("UpdateWaterMode", &SceneManager::UpdateWaterMode)
      .Method("SetWaterMode", &SceneManager::SetWaterMode)
      .Method("GetWaterMode", &SceneManager::GetWaterMode)
      .Method("SetBloomMode", &SceneManager::SetBloomMode)
      .Method("GetBloomMode", &SceneManager::GetBloomMode)
      .Method("SetVibrateMode", &SceneManager::SetVibrateMode)
      .Method("GetVibrateMode", &SceneManager::GetVibrateMode);
  types.Component<SceneObject>("SceneObject")
      .Field("_SceneRoot", &SceneObject::_SceneRoot)
      .Field("_Environment", &SceneObject::_Environment)
      .Field("_Root_NorLayer", &SceneObject::_Root_NorLayer)
      .Field("_Root_RefLayer", &SceneObject::_Root_RefLayer)
      .Field("_Root_Water", &SceneObject::_Root_Water)
      .Field("_Root_Light", &SceneObject::_Root_Light)
      .Field("_Root_Light_Bake", &SceneObject::_Root_Light_Bake)
      .Field("_Editor_Navmesh", &SceneObject::_Editor_Navmesh)
      .Field("_Editor_Camera", &SceneObject::_Editor_Camera)
      .Field("_Camera_Obstacle", &SceneObject::_Camera_Obstacle)
      .Member("logicObjects", &SceneObject::logicObjects)
      .Member("water", &SceneObject::water);
  types.Component<SceneLogicObjectsTag>("SceneLogicObjectsTag").Field("sceneId", &SceneLogicObjectsTag::sceneId);
  // New is bound to SingletonUtils::Init for this class, so creation by name runs the same
  // function as a C++ call of Init.
  types.Component<KeepOnSceneLoad>("KeepOnSceneLoad")
      .Static("New", &Utils::Singleton::SingletonUtils::Init<KeepOnSceneLoad>);
}

}  // namespace

// A new sub-folder needs its declaration in scene/bindings.h and a call here, or this function
// leaves its types undescribed.
void RegisterSceneTypes(engine::Types& types) {
  RegisterSwitching(types);
  scene::RegisterCameraTypes(types);
  scene::RegisterCaptureTypes(types);
  scene::RegisterDataTypes(types);
  scene::RegisterEffectTypes(types);
  scene::RegisterGraphicsTypes(types);
  scene::RegisterInputTypes(types);
  scene::RegisterProfilingTypes(types);
}
