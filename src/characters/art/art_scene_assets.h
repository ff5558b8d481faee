#pragma once

#include "engine/world/node.h"

namespace ArtHelper {

/// For an art scene that the player opens first, with no updater before it. When it is created it gives the asset
/// manager the installed app's own manifest and loads the script bundle through the queue, as the updater would, and
/// then activates `driver`, which is meant to start the scripts. It needs an AssetManager created before it, and throws
/// without one or without a manifest.
class ArtSceneAssets : public engine::Component {
 public:
  engine::Ref<engine::Node> driver;

 private:
  void OnCreate() override;
  void OnLoaded();
};

}  // namespace ArtHelper
