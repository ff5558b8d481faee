#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "shell/assets/asset_info.h"

namespace Core::Asset {
using AssetDefineDict =
    engine::OrderedMap<AssetType, std::shared_ptr<AssetDefine>, AssetTypeComparer, AssetTypeComparer>;
}

/// Where bundles and the updater's files lie: in the installed app, in the patch folder and on the update server.
/// Parts are joined with "/" as they stand.
namespace Core::Asset::AssetURL {

inline constexpr std::string_view APPINFO_FILE = "app.txt";
inline constexpr std::string_view GAMEINFO_FILE = "game.txt";
inline constexpr std::string_view ASSETMANIFEST_FILE = "manifest.json";
inline constexpr std::string_view ASSETBUNDLE_EXTENSION = ".bundle";
inline constexpr std::string_view LUA_ASSET_NAME = "lua";
inline constexpr std::string_view LUA_ASSET_NAME_64 = "lua64";
inline constexpr std::string_view SHADER_ASSET_NAME = "shader";
inline constexpr std::string_view ASSET_DIR = "bundles";

// Where the bundles' sources lie while they are authored, and the fonts that the device has. Nothing reads these: the
// content packer takes sources in a layout of its own.
inline constexpr std::string_view VERSION_FILE = "version.json";
inline constexpr std::string_view BUNDLE_RESOURCES_DIR = "BundleResources";
inline constexpr std::string_view LUA_SOURCE_DIR = "Lua";
inline constexpr std::string_view LUA_SOURCE_EXTENSION = ".lua.txt";
inline constexpr std::string_view FONT_HEITI = "heiti";
inline constexpr std::string_view FONT_BOLD_HEITI = "boldheiti";

/// The sources of one asset type: files of `extension` in `folder`, below BUNDLE_RESOURCES_DIR.
struct AssetSource {
  AssetType type;
  std::string_view folder;
  std::string_view extension;
};

/// A row for each type, in the order of the types.
inline constexpr std::array<AssetSource, 33> ASSET_SOURCES{{
    {AssetType::Shader, "Shaders", ".glsl"},
    {AssetType::Lua, "Luas", ".lua.bytes"},
    {AssetType::Scene, "Scenes", ".scene.json"},
    {AssetType::Scene_Prefab, "Scene/Prefabs", ".template.json"},
    {AssetType::Scene_Skybox, "Scene/Skyboxes", ".material.json"},
    {AssetType::Scene_Cubemap, "Scene/Cubemaps", ".png"},
    {AssetType::Scene_Water, "Scene/Water", ".material.json"},
    {AssetType::Scene_BG, "Scene/BG", ".png"},
    {AssetType::Scene_Terrain_Prefab, "Scene/Terrain/Prefabs", ".template.json"},
    {AssetType::Scene_Terrain_Texture, "Scene/Terrain/Textures", ".png"},
    {AssetType::Scene_Building_Prefab, "Scene/Building/Prefabs", ".template.json"},
    {AssetType::Scene_Building_Model, "Scene/Building/Models", ".glb"},
    {AssetType::Scene_Building_Texture, "Scene/Building/Textures", ".png"},
    {AssetType::Audio, "Audio", ".mp3"},
    {AssetType::Effect, "Effects", ".template.json"},
    {AssetType::UI_Prefab, "UI/Prefabs", ".template.json"},
    {AssetType::UI_Texture, "UI/Textures", ".png"},
    {AssetType::UI_Sprite, "UI/Sprites", ".png"},
    {AssetType::Font_System, "Font/System", ".ttf"},
    {AssetType::Font_Bitmap, "Font/Bitmap", ".png"},
    {AssetType::Fishing, "Fishing", ".template.json"},
    {AssetType::Avatar_Prefab, "Avatar/Prefabs", ".template.json"},
    {AssetType::Avatar_Animator, "Avatar/Animators", ".animator.json"},
    {AssetType::Avatar_Texture, "Avatar/Textures", ".png"},
    {AssetType::Avatar_Material, "Avatar/Materials", ".material.json"},
    {AssetType::Config_Binary, "Config/Binary", ".bytes"},
    {AssetType::Config_Json, "Config/Json", ".json"},
    {AssetType::Config_Scriptable, "Config/Scriptable", ".data.json"},
    {AssetType::Config_SceneLogic, "Config/SceneLogic", ".data.json"},
    {AssetType::Entity_Prefab, "Entity/Prefabs", ".template.json"},
    {AssetType::Entity_Texture, "Entity/Textures", ".png"},
    {AssetType::Entity_Material, "Entity/Materials", ".material.json"},
    {AssetType::Entity_Animator, "Entity/Animators", ".animator.json"},
}};
static_assert(std::ranges::all_of(ASSET_SOURCES,
                                  [](const AssetSource& source) {
                                    return &source - ASSET_SOURCES.data() == static_cast<int>(source.type);
                                  }) &&
              ASSET_SOURCES.size() == static_cast<std::size_t>(AssetType::Entity_Animator) + 1);

/// The name of the script bundle that suits this process.
std::string_view GetLuaAssetName();

/// The file address of the installed app's bundles.
std::string LocalDirPath();
/// The folder of the downloaded bundles.
std::string PatchDirPath();

std::string GetVersionName(int major, int minor, int patch);
int GetVersionCode(int major, int minor, int patch);
std::string GetAppName(std::string_view name, std::string_view platform, std::string_view tag, std::string_view subTag,
                       std::string_view channel, int major, int minor, int patch);

std::string GetLocalAppInfoFilePath();
std::string GetLocalGameInfoFilePath();
std::string GetPatchGameInfoFilePath();
std::string GetLocalAssetManifestFilePath();
std::string GetPatchAssetManifestFilePath();

/// One app's place on an update server.
struct Remote {
  std::string url, name, platform, tag, subTag;
};
std::string GetRemoteGameInfoFilePath(const Remote& remote);
std::string GetRemoteAssetManifestFilePath(const Remote& remote, std::string_view version);
std::string GetRemoteAssetPath(const Remote& remote, std::string_view version, std::string_view hash);

/// The name of a bundle's file, in lower case.
std::string GetAssetFullName(std::string_view hash);
std::string GetAssetLoadPath(std::string_view hash, bool isPatch);

/// A new table with a row for each type.
AssetDefineDict GetAssetDefineDict();

}  // namespace Core::Asset::AssetURL
