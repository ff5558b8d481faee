#pragma once

#include <memory>
#include <optional>

#include "engine/assets/bundle.h"
#include "engine/core/event.h"
#include "shell/assets/asset_info.h"

namespace Core::Asset {

enum class AssetStatus { Unload, Waiting, Loading, Loaded };

class Asset;
using AssetCallback = engine::Callback<void(Asset&)>;
using Resources = std::vector<std::shared_ptr<engine::Resource>>;

/// The asset manager's record of one bundle. A load whose bundle is missing still ends `Loaded`, and the record then
/// hands out nothing: test the object, not the record.
class Asset : public engine::Object {
 public:
  AssetStatus _AssetStatus = AssetStatus::Unload;
  std::shared_ptr<AssetInfo> _AssetInfo;
  std::shared_ptr<AssetDefine> _AssetDefine;
  bool _IsCache = false;  ///< Never unloaded.
  /// The callbacks that wait for the load.
  engine::Event<Asset&> _OnLoaded;

  /// The main object of a bundle that holds one.
  virtual std::shared_ptr<engine::Resource> GetAsset() { return nullptr; }
  /// An object of a bundle of sprites.
  virtual std::shared_ptr<engine::Resource> GetAsset(const std::string& /*name*/) { return nullptr; }
  /// All scripts or all shaders, after a queued load.
  virtual std::optional<Resources> GetAssets() const { return std::nullopt; }

  /// GetAsset for an object that must be a `T`: `asset.Get<engine::Template>()`. Empty when it is none.
  template <class T, class... Name>
  std::shared_ptr<T> Get(const Name&... name) {
    return std::dynamic_pointer_cast<T>(GetAsset(name...));
  }

  // These two load this record alone, whatever its status and without its dependencies.
  void Load();
  engine::Routine LoadAsync();
  /// From 0 to 1, its dependencies included. 1 when no load is under way.
  float GetLoadProgress();
  /// Destroys what the record has handed out. Does nothing unless it is `Loaded` and not cached.
  void Unload();

 protected:
  // These four open and close the bundle, which is all that most kinds need.
  virtual void LoadAsset();
  virtual engine::Routine LoadAssetAsync();
  virtual void UnloadAsset() {}
  virtual void UnloadAssetBundle();

  /// Empty without an open bundle.
  std::shared_ptr<engine::Resource> LoadFromBundle(std::string_view name) const;

  std::shared_ptr<engine::Bundle> bundle;
  /// What follows the opening of the bundle in a queued load, while it runs.
  std::shared_ptr<const engine::Operation> operation;

 private:
  void LoadComplete();
  float ProgressOfDependencies();

  std::shared_ptr<const engine::Operation> opening;
  bool measuring = false;
};

}  // namespace Core::Asset
