/*
 * Adds what each kind of bundle does beyond opening and closing: fetching objects on demand,
 * fetching all of them in a queued load, or opening a scene. The base class calls the load and
 * unload steps and handles the status and callbacks around them.
 */
#include "shell/assets/asset_kinds.h"

#include "engine/assets/library.h"

namespace Core::Asset {

std::shared_ptr<engine::Resource> SingleAsset::GetAsset() {
  // An object that was destroyed elsewhere is fetched again, provided the bundle is open.
  if (!engine::IsAlive(_MainAsset) && bundle) {
    const std::size_t slash = _MainName.rfind('/');
    // "ui/panel/Main" becomes "Main". A name whose only slash comes first is left as it is.
    if (slash != _MainName.npos && slash > 0) _MainName.erase(0, slash + 1);
    _MainAsset = LoadFromBundle(_MainName);
  }
  return _MainAsset;
}

void SingleAsset::UnloadAsset() { engine::DestroyImmediate(std::exchange(_MainAsset, nullptr)); }

std::shared_ptr<engine::Resource> GroupAsset::GetAsset(const std::string& name) {
  if (const auto found = _AssetList.find(name); found != _AssetList.end()) return found->second;
  auto object = LoadFromBundle(name);
  // Only finds are kept, so a missing name is looked up again on each request.
  if (object) _AssetList.emplace(name, object);
  return object;
}

void GroupAsset::UnloadAsset() {
  for (const auto& [name, object] : std::exchange(_AssetList, {})) engine::DestroyImmediate(object);
}

engine::Routine ListAsset::LoadAssetAsync() {
  co_await Asset::LoadAssetAsync();
  // The list stays as it was, and the load still ends normally.
  if (!bundle) co_return;
  const auto all = bundle->LoadAllAsync(_AssetDefine->kind());
  operation = all;
  co_await all;
  _AssetList = all->result();
  operation = nullptr;
}

engine::Routine SceneAsset::LoadAssetAsync() {
  co_await Asset::LoadAssetAsync();
  const auto scene = engine::State<engine::Library>().LoadSceneAsync(_SceneName, _LoadMode);
  operation = scene;
  co_await scene;
  sceneOpened = scene->result();
  operation = nullptr;
}

void SceneAsset::UnloadAssetBundle() {
  // Closed with false, unlike in the base class, because the opened scene must outlast its bundle.
  if (const auto open = std::exchange(bundle, nullptr)) open->Close(false);
}

}  // namespace Core::Asset
