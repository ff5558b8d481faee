/*
 * Builds the addresses of bundles and updater files from a root, fixed file names and a bundle's
 * hash, and makes the table that gives each asset type its kind of engine object. The installed
 * app's files are reached by a jar address, while the patch folder is a plain path below
 * persistent data. The remote addresses share one base. The two roots on the device are read from
 * engine::Paths at every call, so that state must be there first.
 */
#include "shell/assets/asset_url.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/context.h"
#include "engine/device/paths.h"
#include "foundation/utils/util.h"

namespace Core::Asset::AssetURL {
namespace {

std::string Below(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

std::string Base(const Remote& remote) {
  return fmt::format("{}/{}/{}/{}/{}", remote.url, remote.name, remote.platform, remote.tag, remote.subTag);
}

}  // namespace

std::string_view GetLuaAssetName() { return GameBase::UtilsExt::Util::IsX64() ? LUA_ASSET_NAME_64 : LUA_ASSET_NAME; }

std::string LocalDirPath() {
  // In a jar address, the part before "!/" is the package file and the part after it is the path
  // inside the package.
  return fmt::format("jar:file://{}!/assets/{}", engine::State<engine::Paths>().content, ASSET_DIR);
}

std::string PatchDirPath() { return Below(engine::State<engine::Paths>().persistentData, ASSET_DIR); }

std::string GetVersionName(int major, int minor, int patch) { return fmt::format("{}.{}.{}", major, minor, patch); }

int GetVersionCode(int major, int minor, int patch) {
  // Minor and patch get two decimal digits each: 1.2.3 gives 10000 + 200 + 3 = 10203. Codes keep
  // the order of versions while both stay from 0 to 99. The sum is made in 64 bits and narrowed at
  // the end.
  return static_cast<int>(std::int64_t{major} * 10000 + std::int64_t{minor} * 100 + patch);
}

std::string GetAppName(std::string_view name, std::string_view platform, std::string_view tag, std::string_view subTag,
                       std::string_view channel, int major, int minor, int patch) {
  return fmt::format("{}_{}_{}_{}_{}_v{}.apk", name, platform, tag, subTag, channel,
                     GetVersionName(major, minor, patch));
}

std::string GetLocalAppInfoFilePath() { return Below(LocalDirPath(), APPINFO_FILE); }
std::string GetLocalGameInfoFilePath() { return Below(LocalDirPath(), GAMEINFO_FILE); }
std::string GetPatchGameInfoFilePath() { return Below(PatchDirPath(), GAMEINFO_FILE); }
std::string GetLocalAssetManifestFilePath() { return Below(LocalDirPath(), ASSETMANIFEST_FILE); }
std::string GetPatchAssetManifestFilePath() { return Below(PatchDirPath(), ASSETMANIFEST_FILE); }

std::string GetRemoteGameInfoFilePath(const Remote& remote) { return Below(Base(remote), GAMEINFO_FILE); }

std::string GetRemoteAssetManifestFilePath(const Remote& remote, std::string_view version) {
  // Manifest and bundles lie in a folder for their version. The game info lies above it, so its
  // address needs no version.
  return Below(Below(Base(remote), version), ASSETMANIFEST_FILE);
}

std::string GetRemoteAssetPath(const Remote& remote, std::string_view version, std::string_view hash) {
  return Below(Below(Base(remote), version), GetAssetFullName(hash));
}

std::string GetAssetFullName(std::string_view hash) {
  // The extension is lowered along with the hash: "AB12" gives "ab12.bundle". Local, patch and
  // remote bundle paths all take the name from here and so agree on it.
  return engine::ToLower(fmt::format("{}{}", hash, ASSETBUNDLE_EXTENSION));
}

std::string GetAssetLoadPath(std::string_view hash, bool isPatch) {
  return Below(isPatch ? PatchDirPath() : LocalDirPath(), GetAssetFullName(hash));
}

AssetDefineDict GetAssetDefineDict() {
  using enum AssetType;
  // The calls below are grouped by kind, so it is this map that puts the rows in type order. A
  // type named in two calls would keep the later kind, and one left out would get no row.
  std::map<AssetType, const char*> kinds;
  const auto define = [&kinds](const char* kind, std::initializer_list<AssetType> types) {
    for (const AssetType type : types) kinds[type] = kind;
  };
  define("Engine.Shader", {Shader});
  define("Engine.TextAsset", {Lua, Config_Binary, Config_Json});
  define("Engine.Resource", {Scene, Config_Scriptable, Config_SceneLogic});
  define("Engine.Template", {Scene_Prefab, Scene_Terrain_Prefab, Scene_Building_Prefab, Scene_Building_Model, Effect,
                             UI_Prefab, Fishing, Avatar_Prefab, Entity_Prefab});
  define("Engine.Material", {Scene_Skybox, Scene_Water, Avatar_Material, Entity_Material});
  define("Engine.Texture", {Scene_Cubemap, Scene_BG, Scene_Terrain_Texture, Scene_Building_Texture, UI_Texture,
                            Avatar_Texture, Entity_Texture});
  define("Engine.Sprite", {UI_Sprite});
  define("Engine.AudioClip", {Audio});
  define("Engine.Font", {Font_System, Font_Bitmap});
  define("Engine.AnimatorGraph", {Avatar_Animator, Entity_Animator});

  AssetDefineDict rows;  // In the order of the types.
  for (const auto& [type, kind] : kinds) {
    const bool isList = type == Shader || type == Lua;
    // Both flags are set for Shader and Lua, the first alone for Fishing and the second alone for
    // UI_Sprite.
    rows.Add(type, std::make_shared<AssetDefine>(kind, isList || type == Fishing, isList || type == UI_Sprite));
  }
  return rows;
}

}  // namespace Core::Asset::AssetURL
