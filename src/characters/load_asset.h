#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/assets/asset_manager.h"

namespace Core {

/// Hands an asset's main object to `onLoaded`, or nothing when it is no `T`. That has happened when this returns,
/// unless someone else has the asset in the queue: so `onLoaded` must test whatever it has captured.
template <class T>
void LoadMainObject(Asset::AssetType type, const std::string& name, std::function<void(std::shared_ptr<T>)> onLoaded) {
  const auto handOver = [onLoaded = std::move(onLoaded)](Asset::Asset& asset) {
    std::shared_ptr<T> object = asset.Get<T>();
    onLoaded(engine::IsAlive(object) ? std::move(object) : nullptr);
  };
  Asset::AssetManager::Instance().LoadAsset(type, name, handOver, false);
}

}  // namespace Core
