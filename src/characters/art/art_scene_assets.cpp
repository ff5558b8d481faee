/*
 * Brings the assets up in a fixed order: read the local manifest, hand it to the asset manager,
 * queue the script bundle, and activate the driver from the load's callback. A manifest that
 * cannot be read as one throws before the later steps, so nothing is queued and the driver stays
 * as the scene has it.
 */
#include "characters/art/art_scene_assets.h"

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/device/paths.h"
#include "shell/assets/asset_manager.h"
#include "shell/assets/asset_url.h"
#include "shell/update/basicloader.h"

namespace ArtHelper {

using namespace Core::Asset;

void ArtSceneAssets::OnCreate() {
  const std::string path = AssetURL::GetLocalAssetManifestFilePath();
  const auto manifest = AssetManifest::Read(engine::ReadFile(engine::Paths::Resolve(path)));
  if (!manifest) throw engine::ContentError(path + ": not a manifest");
  AssetManager::Instance().InitLocalManifest(manifest);
  // The script host finds its bundle's scripts only when the queue has loaded it.
  node().GetOrAddComponent<Core::Game::Basicloader>().Load({{AssetType::Lua, std::string(AssetURL::GetLuaAssetName())}},
                                                           {this, &ArtSceneAssets::OnLoaded}, {});
}

// A scene without a driver still gets its manifest and its bundle.
void ArtSceneAssets::OnLoaded() {
  if (driver) driver->SetActive(true);
}

}  // namespace ArtHelper
