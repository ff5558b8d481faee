#include "shell/startup/lua_extend_lib.h"

#include "engine/core/format.h"
#include "engine/device/application.h"
#include "shell/assets/asset_manager.h"

namespace LuaExtendLib {
namespace {

using Core::Asset::AssetType;
using Extend::ResLuaExtend::LoadAsset;

struct SpritePaths {
  engine::OrderedMap<std::string, SpriteItemInfo> split;
};

const SpriteItemInfo& SplitSpritePath(const std::string& path) {
  auto& cache = engine::State<SpritePaths>().split;
  if (const SpriteItemInfo* known = cache.Find(path)) return *known;
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) throw engine::ArgumentError("the sprite path " + path + " names no bundle");
  SpriteItemInfo& item = cache[path];
  item.assetName = path.substr(0, slash);
  item.itemName = path.substr(slash + 1);
  return item;
}

}  // namespace

void LoadPanel(const std::string& panelPath, const ObjectCallback& function) {
  LoadAsset(AssetType::UI_Prefab, panelPath, function, false);
}

void LoadModel(const std::string& modelPath, const ObjectCallback& function) {
  LoadAsset(AssetType::Avatar_Prefab, modelPath, function, false);
}

void LoadTexture(std::string_view textruePath, const ObjectCallback& function) {
  LoadAsset(AssetType::UI_Texture, engine::ReplaceAll(textruePath, UI_TEXTURE_DIR, ""), function, false);
}

void LoadSprite(std::string_view spritePath, const ObjectCallback& function) {
  const SpriteItemInfo& item = SplitSpritePath(engine::ReplaceAll(spritePath, UI_SPRITES_DIR, ""));
  const auto handOver = [function, name = item.itemName](Core::Asset::Asset& bundle) {
    if (function) function(bundle.GetAsset(name));
  };
  Core::Asset::AssetManager::Instance().LoadAsset(AssetType::UI_Sprite, item.assetName, handOver, false);
}

const engine::OrderedMap<std::string, SpriteItemInfo>& SpriteItemDict() { return engine::State<SpritePaths>().split; }

std::optional<std::vector<std::string>> GetSpriteItemInfoValues(const std::string& spritePath) {
  const SpriteItemInfo* item = SpriteItemDict().Find(spritePath);
  if (!item) return std::nullopt;
  return std::vector{item->assetName, item->itemName};
}

std::string StringFormat(const std::string& source, const std::optional<std::vector<engine::Value>>& table) {
  return table ? engine::FormatList(source, *table) : source;
}

void ExitApp() { engine::State<engine::Application>().Quit(); }

}  // namespace LuaExtendLib
