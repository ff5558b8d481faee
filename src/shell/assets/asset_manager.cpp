/*
 * Keeps one record for each type and name, made on first request from the manifest's entry, and
 * loads its dependencies ahead of it. An immediate load of an unloaded record finishes within the
 * call; a queued one is marked Waiting and joins a single queue, of which TryLoad works on the
 * head alone. The manifests must be set before the first request, since a record keeps the entry
 * it was made with.
 */
#include "shell/assets/asset_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "foundation/files/file_tools.h"
#include "shell/assets/asset_kinds.h"

namespace Core::Asset {
namespace {

// The three special types come before the group flag, so their class does not depend on it.
// LoadScene casts to SceneAsset on the strength of this.
std::shared_ptr<Asset> NewRecord(AssetType type, const AssetDefine& define) {
  if (type == AssetType::Shader) return std::make_shared<ShaderAsset>();
  if (type == AssetType::Lua) return std::make_shared<LuaAsset>();
  if (type == AssetType::Scene) return std::make_shared<SceneAsset>();
  if (define._IsGroup) return std::make_shared<GroupAsset>();
  return std::make_shared<SingleAsset>();
}

bool IsUserInterface(AssetType type) {
  return type == AssetType::UI_Prefab || type == AssetType::UI_Texture || type == AssetType::UI_Sprite;
}

/// A saved bundle of another size or hash is cut short or damaged, and one that cannot be read is no better: each
/// would stay unusable for good, so it counts as missing.
bool IsOnDisk(const AssetInfo& entry) try {
  using namespace GameBase::FileExt;
  // The size is compared first, so that a file cut short is rejected without being read and
  // hashed.
  if (!FileTools::IsExistFile(*entry.LoadPath) || FileTools::GetFileSize(*entry.LoadPath) != entry._Size) return false;
  return AssetManifest::Describes(entry, FileTools::FileToBytes(*entry.LoadPath));
} catch (const engine::Error&) {
  return false;
}

}  // namespace

void AssetManager::LoadAsset(AssetType assetType, const std::string& assetName, const AssetCallback& OnLoaded,
                             bool isAsync) {
  Asset& asset = Record(assetType, assetName);
  // Keeps the caller's spelling, while the record's key is in lower case: "UI/Main" is listed as
  // "ui/main", but its bundle is asked for "Main".
  if (auto* single = dynamic_cast<SingleAsset*>(&asset)) single->_MainName = assetName;
  LoadAsset(asset, OnLoaded, isAsync);
}

void AssetManager::LoadAsset(Asset& asset, const AssetCallback& OnLoaded, bool isAsync) {
  if (asset._AssetStatus == AssetStatus::Unload) LoadDependencies(asset, isAsync);
  // The status is read afresh, since loading the dependencies may run callbacks that request this
  // same record.
  if (asset._AssetStatus == AssetStatus::Loaded) return OnLoaded(asset);

  asset._OnLoaded.Add(OnLoaded);
  // Already queued or loading: the callback just added runs when that load ends, even if this
  // request was not a queued one.
  if (asset._AssetStatus != AssetStatus::Unload) return;
  if (!isAsync) return asset.Load();
  asset._AssetStatus = AssetStatus::Waiting;
  _AssetLoadAsyncQuque.push_back(Share(asset));
  TryLoad();
}

void AssetManager::LoadDependencies(Asset& asset, bool isAsync) {
  // Holds the path of records whose dependencies are being walked. One already on the path is
  // passed over, which ends a cycle: if A and B need each other, loading A loads B first, and B
  // skips A.
  visiting.push_back(&asset);
  const engine::ScopeExit visited([this] { visiting.pop_back(); });
  for (const AssetName& name : asset._AssetInfo->_Dependences) {
    Asset& dependency = GetAsset(name);
    if (std::ranges::count(visiting, &dependency) == 0) LoadAsset(dependency, nullptr, isAsync);
  }
}

void AssetManager::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode, const AssetCallback& OnLoaded) {
  auto& scene = static_cast<SceneAsset&>(Record(AssetType::Scene, sceneName));
  // Read only when the queued load reaches the scene itself, so another request for the same scene
  // before then changes the mode for both.
  scene._SceneName = sceneName;
  scene._LoadMode = mode;
  // Queued in every case, because SceneAsset opens nothing in an immediate load.
  LoadAsset(scene, OnLoaded, true);
}

void AssetManager::TryLoad() {
  if (_AssetLoadAsyncQuque.empty()) return;
  // A share of its own, so that the record outlives its removal from the queue below. One call
  // takes one step: it starts a waiting head, leaves a loading one alone, or removes a finished
  // one.
  const std::shared_ptr<Asset> head = _AssetLoadAsyncQuque.front();
  if (head->_AssetStatus == AssetStatus::Waiting) {
    StartRoutine(LoadAsync(head));
  } else if (head->_AssetStatus != AssetStatus::Loading) {
    _AssetLoadAsyncQuque.pop_front();
    // Unless the record is cached, this makes the next request for the scene load it again instead
    // of calling back at once.
    if (head->_AssetInfo->_AssetName._Type == AssetType::Scene) head->Unload();
  }
}

// The record is taken by value, so the routine's frame keeps it alive until the load has ended.
engine::Routine AssetManager::LoadAsync(std::shared_ptr<Asset> asset) {
  co_await asset->LoadAsync();
  TryLoad();
}

void AssetManager::UnloadAsset(AssetType assetType, std::string_view assetName) {
  Record(assetType, assetName).Unload();
}

void AssetManager::UnloadAssets() {
  for (const auto& [name, asset] : _AssetDict) {
    // Cached records and those still waiting or loading are spared as well, by Unload itself.
    if (!IsUserInterface(name._Type)) asset->Unload();
  }
}

float AssetManager::GetAssetLoadProgress(AssetType assetType, std::string_view assetName) {
  return Record(assetType, assetName).GetLoadProgress();
}

AssetInfo& AssetManager::GetAssetInfo(AssetType assetType, std::string_view assetName) {
  return *Record(assetType, assetName)._AssetInfo;
}

Asset& AssetManager::Record(AssetType assetType, std::string_view assetName) {
  // Only callers' names are lowered here; LoadDependencies passes the manifest's names to GetAsset
  // as they stand.
  return GetAsset({assetType, engine::ToLower(assetName)});
}

Asset& AssetManager::GetAsset(const AssetName& assetName) {
  if (const auto* known = _AssetDict.Find(assetName)) return **known;

  // Throws for an unknown type before anything is listed, so that no half-made record is left
  // behind.
  const auto define = GetAssetDefine(assetName._Type);
  const auto entry = GetAssetInfo(assetName);
  // Patch entries already have their path from InitPatchManifest; others get it on first use.
  if (!entry->LoadPath) entry->LoadPath = AssetURL::GetAssetLoadPath(entry->_Hash, entry->IsPatch);

  // Listed before its dependencies are looked at, which ends a cycle among them.
  Asset& asset = *_AssetDict.Add(assetName, NewRecord(assetName._Type, *define));
  asset._AssetInfo = entry;
  asset._AssetDefine = define;
  if (define->_IsCache) {
    asset._IsCache = true;
    // Otherwise UnloadAssets could destroy what a cached asset still uses.
    for (const AssetName& dependency : entry->_Dependences) GetAsset(dependency)._IsCache = true;
  }
  return asset;
}

std::shared_ptr<AssetInfo> AssetManager::GetAssetInfo(const AssetName& assetName) {
  if (const auto* known = _AssetInfoDict.Find(assetName)) return *known;
  engine::LogError(
      engine::Format("Load Asset Error: Asset is not Exist: ({0}, {1})", assetName._Type, assetName._Name));
  // The blank entry is kept, so an unknown name is logged once, and its load still ends and calls
  // back, with nothing to hand out.
  return _AssetInfoDict[assetName] = std::make_shared<AssetInfo>(assetName);
}

std::shared_ptr<AssetDefine> AssetManager::GetAssetDefine(AssetType assetType) const {
  if (const auto* row = _AssetDefineDict.Find(assetType)) return *row;
  throw engine::ArgumentError(engine::Format("{0} is not an asset type", assetType));
}

void AssetManager::InitLocalManifest(const std::optional<AssetManifest>& manifest) {
  if (!manifest) return;
  for (const auto& entry : manifest->_AssetInfoList) {
    entry->IsPatch = false;
    _AssetInfoDict[entry->_AssetName] = entry;
  }
}

// Belongs after InitLocalManifest: both store by name and the later entry wins, so a patch
// replaces the local bundle. The list and the total are added to, not cleared. Of entries with
// 100, 200 and 300 bytes, the second already on disk, two are listed and the total grows by 400.
void AssetManager::InitPatchManifest(const std::optional<AssetManifest>& manifest,
                                     std::vector<std::shared_ptr<AssetInfo>>& downloadAssetList,
                                     std::int64_t& downloadTotalSize) {
  if (!manifest) return;
  for (const auto& entry : manifest->_AssetInfoList) {
    entry->IsPatch = true;
    // Must precede IsOnDisk, which reads the path without testing it.
    entry->LoadPath = AssetURL::GetAssetLoadPath(entry->_Hash, true);
    _AssetInfoDict[entry->_AssetName] = entry;
    if (IsOnDisk(*entry)) continue;
    downloadAssetList.push_back(entry);
    // The sizes are the server's, so their sum may wrap.
    __builtin_add_overflow(downloadTotalSize, entry->_Size, &downloadTotalSize);
  }
}

}  // namespace Core::Asset
