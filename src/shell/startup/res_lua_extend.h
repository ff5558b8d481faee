#pragma once

#include "scene/scene_manager.h"
#include "shell/assets/asset.h"

/// The scripts' helpers for scenes, assets and effects. A load runs whether or not there is a function to call.
namespace Extend::ResLuaExtend {

/// Gets an asset's main object, which may be missing.
using ObjectCallback = engine::Callback<void(const std::shared_ptr<engine::Resource>&)>;

/// A later switch replaces the function of one that is still loading.
void StartSwitchScene(const std::string& sceneName, Core::Scene::SceneManager::SwitchCallback function);
/// Calls the function of the switch, once.
void OnLoadedScene(bool result, const engine::Ref<engine::Node>& sceneGo);
// Each makes logic objects report their data, or logs why it cannot.
/// Those that AddLogicObjectsToScene has put under the root.
void AddSceneDataEntryToScene(engine::Node& sceneGo);
void AddSceneDataEntryToLogicObject(engine::Node& logicObjGo);

void LoadAsset(Core::Asset::AssetType assetTypeNum, const std::string& assetName, const ObjectCallback& function,
               bool isAsync);
// These are synchronous.
void LoadScenePrefabAsset(const std::string& assetName, const ObjectCallback& function);
void LoadSystemFont(const std::string& fontName, const ObjectCallback& function);
void LoadBitmapFont(const std::string& bmFontName, const ObjectCallback& function);

/// Calls the function only when there is such a template.
void LoadEffect(const std::string& effectName, const ObjectCallback& function);
/// Calls the function, with the effect's node, only when the character has an avatar to put it on.
void SetCharacterEffect(int characterId, int index, const engine::MaybeText& effectName,
                        const engine::Callback<void(const engine::Ref<engine::Node>&)>& function);

}  // namespace Extend::ResLuaExtend
