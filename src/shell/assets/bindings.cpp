/*
 * Describes the asset and shader classes to engine::Types, under the names by which scripts know
 * them. Enumerations come first, then the plain entries, then the asset record, then the two
 * managers that hand these out. Most members are bound as they are; the small functions between
 * the registrations adapt those that are not, such as a list of callbacks shown as one function or
 * a coroutine that a script has to start. Names are given as text, so renaming a C++ member leaves
 * the script's name as it was.
 */
#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "engine/world/routine_runner.h"
#include "shell/assets/asset_manager.h"
#include "shell/assets/shader_manager.h"

namespace Core::Asset {
namespace {

using engine::Overload;

// Each constant is listed by hand, so a new AssetType or AssetStatus value has no name for scripts
// until it gets a line here.
void RegisterEnumerations(engine::Types& types) {
  types.Enum<AssetType>("Core.Asset.AssetType")
      .Constant("Shader", AssetType::Shader)
      .Constant("Lua", AssetType::Lua)
      .Constant("Scene", AssetType::Scene)
      .Constant("Scene_Prefab", AssetType::Scene_Prefab)
      .Constant("Scene_Skybox", AssetType::Scene_Skybox)
      .Constant("Scene_Cubemap", AssetType::Scene_Cubemap)
      .Constant("Scene_Water", AssetType::Scene_Water)
      .Constant("Scene_BG", AssetType::Scene_BG)
      .Constant("Scene_Terrain_Prefab", AssetType::Scene_Terrain_Prefab)
      .Constant("Scene_Terrain_Texture", AssetType::Scene_Terrain_Texture)
      .Constant("Scene_Building_Prefab", AssetType::Scene_Building_Prefab)
      .Constant("Scene_Building_Model", AssetType::Scene_Building_Model)
      .Constant("Scene_Building_Texture", AssetType::Scene_Building_Texture)
      .Constant("Audio", AssetType::Audio)
      .Constant("Effect", AssetType::Effect)
      .Constant("UI_Prefab", AssetType::UI_Prefab)
      .Constant("UI_Texture", AssetType::UI_Texture)
      .Constant("UI_Sprite", AssetType::UI_Sprite)
      .Constant("Font_System", AssetType::Font_System)
      .Constant("Font_Bitmap", AssetType::Font_Bitmap)
      .Constant("Fishing", AssetType::Fishing)
      .Constant("Avatar_Prefab", AssetType::Avatar_Prefab)
      .Constant("Avatar_Animator", AssetType::Avatar_Animator)
      .Constant("Avatar_Texture", AssetType::Avatar_Texture)
      .Constant("Avatar_Material", AssetType::Avatar_Material)
      .Constant("Config_Binary", AssetType::Config_Binary)
      .Constant("Config_Json", AssetType::Config_Json)
      .Constant("Config_Scriptable", AssetType::Config_Scriptable)
      .Constant("Config_SceneLogic", AssetType::Config_SceneLogic)
      .Constant("Entity_Prefab", AssetType::Entity_Prefab)
      .Constant("Entity_Texture", AssetType::Entity_Texture)
      .Constant("Entity_Material", AssetType::Entity_Material)
      .Constant("Entity_Animator", AssetType::Entity_Animator);
  types.Enum<AssetStatus>("Core.Asset.AssetStatus")
      .Constant("Unload", AssetStatus::Unload)
      .Constant("Waiting", AssetStatus::Waiting)
      .Constant("Loading", AssetStatus::Loading)
      .Constant("Loaded", AssetStatus::Loaded);
}

// Everything here is bound read-only: the values come from the manifests and the define table, and
// scripts are not given a setter for them.
void RegisterEntries(engine::Types& types) {
  types.Class<AssetName>("Core.Asset.AssetName")
      .ReadOnly("_Type", &AssetName::_Type)
      .ReadOnly("_Name", &AssetName::_Name);
  types.Class<AssetInfo>("Core.Asset.AssetInfo")
      .ReadOnly("_AssetName", &AssetInfo::_AssetName)
      .ReadOnly("_Dependences", &AssetInfo::_Dependences)
      .ReadOnly("_Hash", &AssetInfo::_Hash)
      .ReadOnly("_Size", &AssetInfo::_Size)
      .ReadOnly("IsPatch", &AssetInfo::IsPatch)
      .ReadOnly("LoadPath", &AssetInfo::LoadPath);
  types.Class<AssetDefine>("Core.Asset.AssetDefine")
      .ReadOnly("_Type", &AssetDefine::_Type)
      .ReadOnly("_IsCache", &AssetDefine::_IsCache)
      .ReadOnly("_IsGroup", &AssetDefine::_IsGroup);
}

/// The scripts see the waiting callbacks as one function.
AssetCallback Waiting(const Asset& asset) {
  const auto callbacks = asset._OnLoaded.listeners();
  // With two or more callbacks the whole event is returned as the function, so one call stands for
  // all of them.
  if (callbacks.size() > 1) return asset._OnLoaded;
  // A single callback is returned as it is. A script that reads it and assigns it back thus adds
  // no further layer of wrapping. Without callbacks the script gets null.
  return callbacks.empty() ? nullptr : callbacks.front();
}

// Assigning replaces every waiting callback, including those that C++ code has added. To keep
// them, a script must read the property first and assign a function that also calls the old value.
void SetWaiting(Asset& asset, const AssetCallback& callback) {
  asset._OnLoaded.Clear();
  asset._OnLoaded.Add(callback);
}

// An entry without a load path gets one here, made from its hash and from whether it is a patch,
// before the record takes it. A path that is already set is kept. The path is written into the
// entry itself, which is shared, so other holders of the entry see it too.
void SetInfo(Asset& asset, AssetInfo& info) {
  if (!info.LoadPath) info.LoadPath = AssetURL::GetAssetLoadPath(info._Hash, info.IsPatch);
  asset._AssetInfo = Asset::Share(info);
}

// The record is taken by value so that the coroutine's frame owns it. A reference could be left
// dangling while the load is suspended. The load runs directly on the record, without the
// manager's queue.
engine::Routine LoadAlone(std::shared_ptr<Asset> asset) { co_await asset->LoadAsync(); }

// The two GetAsset overloads are bound under one name, one without arguments and one that takes a
// name. LoadAsync cannot be bound directly, since it is a coroutine that something must drive: the
// lambda starts it on the RoutineRunner and hands the script what Start returns. The setters for
// _AssetInfo and _AssetDefine receive references and turn them into shared pointers through Share.
void RegisterRecord(engine::Types& types) {
  types.Class<Asset>("Core.Asset.Asset")
      .Method("GetAsset", Overload<>(&Asset::GetAsset))
      .Method("GetAsset", Overload<const std::string&>(&Asset::GetAsset))
      .Method("GetAssets", &Asset::GetAssets)
      .Method("Load", &Asset::Load)
      .Method("LoadAsync",
              [](Asset& self) { return engine::State<engine::RoutineRunner>().Start(LoadAlone(Asset::Share(self))); })
      .Method("GetLoadProgress", &Asset::GetLoadProgress)
      .Method("Unload", &Asset::Unload)
      .Property("_AssetStatus", &Asset::_AssetStatus)
      .Property("_AssetInfo", &Asset::_AssetInfo, &SetInfo)
      .Property("_AssetDefine", &Asset::_AssetDefine,
                [](Asset& self, AssetDefine& row) { self._AssetDefine = Asset::Share(row); })
      .Property("_IsCache", &Asset::_IsCache)
      .Property("_OnLoaded", &Waiting, &SetWaiting);
}

void RegisterManagers(engine::Types& types) {
  // Of the two GetAssetInfo overloads, scripts get the one by type and name. GetAsset and the two
  // manifest initialisers are not bound, so records and entries are set up from C++ or by way of
  // the bound calls.
  types.Singleton<AssetManager>("Core.Asset.AssetManager")
      .Method("LoadAsset",
              Overload<AssetType, const std::string&, const AssetCallback&, bool>(&AssetManager::LoadAsset))
      .Method("LoadAsset", Overload<Asset&, const AssetCallback&, bool>(&AssetManager::LoadAsset))
      .Method("LoadScene", &AssetManager::LoadScene)
      .Method("UnloadAsset", &AssetManager::UnloadAsset)
      .Method("UnloadAssets", &AssetManager::UnloadAssets)
      .Method("GetAssetLoadProgress", &AssetManager::GetAssetLoadProgress)
      .Method("GetAssetInfo", Overload<AssetType, std::string_view>(&AssetManager::GetAssetInfo))
      .ReadOnly("_AssetDict", &AssetManager::_AssetDict)
      .ReadOnly("_AssetInfoDict", &AssetManager::_AssetInfoDict)
      .ReadOnly("_AssetDefineDict", &AssetManager::_AssetDefineDict)
      .ReadOnly("_AssetLoadAsyncQuque", &AssetManager::_AssetLoadAsyncQuque);

  using ShaderX::ShaderManager;
  // The two dictionaries are the manager's own members, so scripts see what InitShaders and
  // GetMaterial have put there.
  types.Singleton<ShaderManager>("Core.ShaderX.ShaderManager")
      .Method("InitShaders", &ShaderManager::InitShaders)
      .Method("GetShader", &ShaderManager::GetShader)
      .Method("GetMaterial", &ShaderManager::GetMaterial)
      .Property("_ShaderDict", &ShaderManager::_ShaderDict)
      .Property("_materialDict", &ShaderManager::_materialDict);
}

}  // namespace
}  // namespace Core::Asset

void shell::RegisterAssetTypes(engine::Types& types) {
  Core::Asset::RegisterEnumerations(types);
  Core::Asset::RegisterEntries(types);
  Core::Asset::RegisterRecord(types);
  Core::Asset::RegisterManagers(types);
}
