#pragma once

#include "engine/core/ordered_map.h"
#include "shell/startup/res_lua_extend.h"

/// The scripts' helpers for their windows. The loads are synchronous.
namespace LuaExtendLib {

using Extend::ResLuaExtend::ObjectCallback;

// Removed from a path wherever they occur in it.
inline constexpr std::string_view UI_SPRITES_DIR = "UI/Sprites/";
inline constexpr std::string_view UI_TEXTURE_DIR = "UI/Textures/";

struct SpriteItemInfo : engine::Object {
  std::string assetName;  ///< The bundle.
  std::string itemName;   ///< The sprite in it.
};

void LoadPanel(const std::string& panelPath, const ObjectCallback& function);
void LoadModel(const std::string& modelPath, const ObjectCallback& function);
void LoadTexture(std::string_view textruePath, const ObjectCallback& function);
/// From "bundle/sprite", split at the last "/". Throws an ArgumentError for a path without one.
void LoadSprite(std::string_view spritePath, const ObjectCallback& function);

/// The paths that LoadSprite has split, without their UI_SPRITES_DIR.
const engine::OrderedMap<std::string, SpriteItemInfo>& SpriteItemDict();
/// The bundle's and the sprite's name, for a path in that cache.
std::optional<std::vector<std::string>> GetSpriteItemInfoValues(const std::string& spritePath);

/// Composite formatting; without a table, `source` as it is.
std::string StringFormat(const std::string& source, const std::optional<std::vector<engine::Value>>& table);
void ExitApp();

}  // namespace LuaExtendLib
