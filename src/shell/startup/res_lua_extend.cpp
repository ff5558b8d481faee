#include "shell/startup/res_lua_extend.h"

#include "shell/assets/asset_manager.h"

namespace Extend::ResLuaExtend {

using Core::Asset::AssetType;

void LoadAsset(AssetType assetTypeNum, const std::string& assetName, const ObjectCallback& function, bool isAsync) {
  const auto handOver = [function](Core::Asset::Asset& asset) {
    if (function) function(asset.GetAsset());
  };
  Core::Asset::AssetManager::Instance().LoadAsset(assetTypeNum, assetName, handOver, isAsync);
}

void LoadScenePrefabAsset(const std::string& assetName, const ObjectCallback& function) {
  LoadAsset(AssetType::Scene_Prefab, assetName, function, false);
}

void LoadSystemFont(const std::string& fontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_System, fontName, function, false);
}

void LoadBitmapFont(const std::string& bmFontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_Bitmap, bmFontName, function, false);
}

}  // namespace Extend::ResLuaExtend
