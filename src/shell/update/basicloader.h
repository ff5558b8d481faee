#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/world/component.h"
#include "shell/assets/asset_info.h"

namespace Core::Game {

/// Loads a list of assets through the queue, one after another.
class Basicloader : public engine::Component {
 public:
  /// Called in every frame with the asset that is loading and the progress of the whole list.
  using OnProgress = engine::Callback<void(const Asset::AssetName&, float)>;

  void Load(std::vector<Asset::AssetName> list, engine::Callback<> onComplete, OnProgress onProgress);
  /// Forgets the list without a call.
  void Dispose();
  bool IsBusy() const { return !_LoadList.empty(); }

 private:
  void OnUpdate() override;
  void LoadEntry(std::size_t index);

  std::vector<Asset::AssetName> _LoadList;
  std::size_t _LoadingIndex = 0;
  float _LoadingProgress = 0;
  engine::Callback<> _LoadComplete;
  OnProgress _LoadProgress;
};

}  // namespace Core::Game
