#pragma once

#include <unordered_map>

#include "shell/assets/asset.h"

namespace Core::Asset {

/// A bundle with one main object, which is fetched when it is first asked for.
class SingleAsset final : public Asset {
 public:
  /// The name that the last caller gave; its part after the last "/" names the main object.
  std::string _MainName;

  using Asset::GetAsset;
  std::shared_ptr<engine::Resource> GetAsset() override;
  void SaveAsset(std::shared_ptr<engine::Resource> mainAsset) { _MainAsset = std::move(mainAsset); }

 private:
  void UnloadAsset() override;

  std::shared_ptr<engine::Resource> _MainAsset;
};

/// A bundle whose objects are fetched by name.
class GroupAsset final : public Asset {
 public:
  using Asset::GetAsset;
  std::shared_ptr<engine::Resource> GetAsset(const std::string& name) override;

 private:
  void UnloadAsset() override;

  std::unordered_map<std::string, std::shared_ptr<engine::Resource>> _AssetList;
};

/// A bundle that is wanted as a whole. Only a queued load fills the list.
class ListAsset : public Asset {
 public:
  std::optional<Resources> GetAssets() const override { return _AssetList; }
  void SaveAsset(Resources assets) { _AssetList = std::move(assets); }

 protected:
  std::optional<Resources> _AssetList;

 private:
  engine::Routine LoadAssetAsync() override;
};

class LuaAsset final : public ListAsset {
  void UnloadAsset() override { _AssetList.reset(); }
};

/// Never lets go of its shaders, since any material may be using them.
class ShaderAsset final : public ListAsset {
  void UnloadAssetBundle() override {}
};

/// A bundle that holds a scene. Only a queued load opens it, and the scene outlasts the bundle.
class SceneAsset final : public Asset {
 public:
  engine::LoadSceneMode _LoadMode = engine::LoadSceneMode::Single;
  std::string _SceneName;

  /// Whether the last load opened the scene.
  bool opened() const { return sceneOpened; }

 private:
  void LoadAsset() override {}
  engine::Routine LoadAssetAsync() override;
  void UnloadAssetBundle() override;

  bool sceneOpened = false;
};

}  // namespace Core::Asset
