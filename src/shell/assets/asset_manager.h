#pragma once

#include <deque>

#include "foundation/singleton/singleton_component.h"
#include "shell/assets/asset.h"
#include "shell/assets/asset_manifest.h"
#include "shell/assets/asset_url.h"

namespace Core::Asset {

/// The one road to what is in bundles. An asset is named by its type and its name, whatever the case, and has one
/// record for the whole run. A name that no manifest lists is one error line, and its record hands out nothing; a
/// number that is no AssetType throws an ArgumentError.
class AssetManager : public Utils::Singleton::SingletonComponent<AssetManager> {
 public:
  template <class T>
  using ByName = engine::OrderedMap<AssetName, std::shared_ptr<T>, AssetNameComparer, AssetNameComparer>;

  /// Loads the asset after its dependencies and then calls `OnLoaded`, which may be empty. Unless `isAsync`, that has
  /// happened when this returns, provided that the asset was not already in the queue.
  void LoadAsset(AssetType assetType, const std::string& assetName, const AssetCallback& OnLoaded, bool isAsync);
  void LoadAsset(Asset& asset, const AssetCallback& OnLoaded, bool isAsync);
  /// Always through the queue.
  void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode, const AssetCallback& OnLoaded);

  void UnloadAsset(AssetType assetType, std::string_view assetName);
  /// All but the UI's templates, textures and sprites.
  void UnloadAssets();

  float GetAssetLoadProgress(AssetType assetType, std::string_view assetName);
  AssetInfo& GetAssetInfo(AssetType assetType, std::string_view assetName);
  /// Makes the record when the key is new.
  Asset& GetAsset(const AssetName& assetName);
  /// Makes an empty entry when no manifest lists the key.
  std::shared_ptr<AssetInfo> GetAssetInfo(const AssetName& assetName);
  std::shared_ptr<AssetDefine> GetAssetDefine(AssetType assetType) const;

  // A later entry replaces an earlier one of the same key, except for a record that has been made already.
  void InitLocalManifest(const std::optional<AssetManifest>& manifest);
  /// Every entry is then read from the patch folder. Those whose file is not there in full are added to the list and
  /// to the total.
  void InitPatchManifest(const std::optional<AssetManifest>& manifest,
                         std::vector<std::shared_ptr<AssetInfo>>& downloadAssetList, std::int64_t& downloadTotalSize);

  ByName<Asset> _AssetDict;
  ByName<AssetInfo> _AssetInfoDict;
  AssetDefineDict _AssetDefineDict = AssetURL::GetAssetDefineDict();
  /// Only the head is ever loading.
  std::deque<std::shared_ptr<Asset>> _AssetLoadAsyncQuque;

 private:
  void OnLateUpdate() override { TryLoad(); }

  Asset& Record(AssetType assetType, std::string_view assetName);
  void LoadDependencies(Asset& asset, bool isAsync);
  /// Starts or removes the head of the queue.
  void TryLoad();
  engine::Routine LoadAsync(std::shared_ptr<Asset> asset);

  /// The chain of records whose dependencies are being requested.
  std::vector<const Asset*> visiting;
};

}  // namespace Core::Asset
