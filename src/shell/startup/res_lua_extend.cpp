/*
 * Wraps the scene, asset, effect and character managers in free functions that report through a
 * callback. A scene switch runs in two halves: StartSwitchScene leaves the caller's function in
 * shared state, and OnLoadedScene takes it out again when the scene manager reports back, so one
 * function at most is waiting. The loaders for prefabs and fonts go through LoadAsset. The two
 * functions that add a SceneDataEntry check the node first, and log an error instead of adding
 * anything when a check fails.
 */
#include "shell/startup/res_lua_extend.h"

#include "characters/character_manager.h"
#include "characters/effects/effect_manager.h"
#include "characters/slots/effect.h"
#include "engine/core/log.h"
#include "scene/data/scene_data_entry.h"
#include "scene/scene_object.h"
#include "shell/assets/asset_manager.h"

namespace Extend::ResLuaExtend {

using Core::Asset::AssetType;
using Core::Scene::SceneManager;

namespace {

/// The function of the switch under way.
struct SceneSwitch {
  SceneManager::SwitchCallback _loadSceneCallback;
};

}  // namespace

void StartSwitchScene(const std::string& sceneName, SceneManager::SwitchCallback function) {
  // Stored before the switch is asked for, so that it is in place however early OnLoadedScene is
  // called.
  engine::State<SceneSwitch>()._loadSceneCallback = std::move(function);
  SceneManager::Instance().StartSwitchScene(sceneName, &OnLoadedScene);
}

void OnLoadedScene(bool result, const engine::Ref<engine::Node>& sceneGo) {
  // Taken first, since the function may start the next switch.
  std::exchange(engine::State<SceneSwitch>()._loadSceneCallback, nullptr)(result, sceneGo);
}

void AddSceneDataEntryToScene(engine::Node& sceneGo) {
  using engine::LogError;
  const auto scene = sceneGo.GetComponent<SceneObject>();
  if (!scene) return LogError("在该场景根节点:" + sceneGo.name + "上没有找到SceneObject脚本");
  if (!scene->logicObjects) {
    return LogError("在该场景根节点的SceneObject脚本上没有找到SceneLogicObjectsTag脚本，根节点名为:" + sceneGo.name);
  }
  // The child is looked up by a name made from the scene's id: for a sceneId of 12 it is
  // "LogicObjects_12".
  const auto logicObjects = sceneGo.FindChild("LogicObjects_" + std::to_string(scene->logicObjects->sceneId));
  if (!logicObjects) return LogError("场景中没有找到名字为LogicObjects的物体节点！");
  logicObjects->AddComponent<Game::Scene::SceneDataEntry>();
}

// Takes the tagged node itself, where AddSceneDataEntryToScene starts from the root and searches
// for it.
void AddSceneDataEntryToLogicObject(engine::Node& logicObjGo) {
  if (!logicObjGo.GetComponent<SceneLogicObjectsTag>()) {
    return engine::LogError("该物体上没有挂载SceneLogicObjectsTag的组件！物体名：" + logicObjGo.name);
  }
  logicObjGo.AddComponent<Game::Scene::SceneDataEntry>();
}

void LoadAsset(AssetType assetTypeNum, const std::string& assetName, const ObjectCallback& function, bool isAsync) {
  // Holds a copy of the function, because an asynchronous load may finish after the caller's
  // reference is gone.
  const auto handOver = [function](Core::Asset::Asset& asset) {
    if (function) function(asset.GetAsset());
  };
  Core::Asset::AssetManager::Instance().LoadAsset(assetTypeNum, assetName, handOver, isAsync);
}

void LoadScenePrefabAsset(const std::string& assetName, const ObjectCallback& function) {
  LoadAsset(AssetType::Scene_Prefab, assetName, function, false);
}

void LoadSystemFont(const std::string& fontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_System, fontName, function, false);
}

void LoadBitmapFont(const std::string& bmFontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_Bitmap, bmFontName, function, false);
}

void LoadEffect(const std::string& effectName, const ObjectCallback& function) {
  Core::EffectX::EffectManager::Instance().LoadEffect(effectName, [function](std::shared_ptr<engine::Template> effect) {
    if (effect) function(effect);
  });
}

void SetCharacterEffect(int characterId, int index, const engine::MaybeText& effectName,
                        const engine::Callback<void(const engine::Ref<engine::Node>&)>& function) {
  const auto character = Core::CharacterX::CharacterManager::Instance().GetCharacter(characterId);
  // A missing character or a missing effect both end here as null, and the function is then not
  // called.
  if (const auto effect = character ? character->SetEffect(index, effectName) : nullptr) function(effect->SceneNode());
}

}  // namespace Extend::ResLuaExtend
