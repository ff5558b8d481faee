#pragma once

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
