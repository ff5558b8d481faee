#include "shell/update/basicloader.h"

#include "shell/assets/asset_manager.h"

namespace Core::Game {

using Asset::AssetManager;
using Asset::AssetName;

void Basicloader::Load(std::vector<AssetName> list, engine::Callback<> onComplete, OnProgress onProgress) {
  _LoadList = std::move(list);
  _LoadComplete = std::move(onComplete);
  _LoadProgress = std::move(onProgress);
  LoadEntry(0);
}

void Basicloader::Dispose() {
  _LoadList.clear();
  _LoadComplete = nullptr;
  _LoadProgress = nullptr;
}

void Basicloader::LoadEntry(std::size_t index) {
  _LoadingIndex = index;
  if (index >= _LoadList.size()) {
    const auto complete = _LoadComplete;
    Dispose();
    return complete();
  }
  const auto loadNext = [self = engine::Ref(this)](Asset::Asset&) {
    if (self) self->LoadEntry(self->_LoadingIndex + 1);
  };
  const AssetName entry = _LoadList[index];
  AssetManager::Instance().LoadAsset(entry._Type, entry._Name, loadNext, true);
}

void Basicloader::OnUpdate() {
  if (_LoadList.empty() || !_LoadProgress) return;
  const AssetName entry = _LoadList[_LoadingIndex];
  const float own = AssetManager::Instance().GetAssetLoadProgress(entry._Type, entry._Name);
  _LoadingProgress = (static_cast<float>(_LoadingIndex) + own) / static_cast<float>(_LoadList.size());
  _LoadProgress(entry, _LoadingProgress);
}

}  // namespace Core::Game
