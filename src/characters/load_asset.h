#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/assets/asset_manager.h"

namespace Core {

/// Hands an asset's main object to `onLoaded`, or nothing when it is no `T`; then, when the asset manager found no
/// object at all for the name, as for a name that no bundle holds, runs `onMissing`. That has happened when this
/// returns, unless someone else has the asset in the queue: so `onLoaded` must test whatever it has captured.
template <class T>
void LoadMainObject(Asset::AssetType type, const std::string& name, std::function<void(std::shared_ptr<T>)> onLoaded,
                    std::function<void()> onMissing = nullptr) {
  const auto handOver = [onLoaded = std::move(onLoaded), onMissing = std::move(onMissing)](Asset::Asset& asset) {
    const std::shared_ptr<engine::Resource> found = asset.GetAsset();
    std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(found);
    onLoaded(engine::IsAlive(object) ? std::move(object) : nullptr);
    if (!engine::IsAlive(found) && onMissing) onMissing();
  };
  Asset::AssetManager::Instance().LoadAsset(type, name, handOver, false);
}

}  // namespace Core
