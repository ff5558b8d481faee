#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// Where bundles and their lists lie: on the development server, in the app, and in the local cache.
namespace GameBase::UrlExt::URLXXXX {

inline constexpr char ANNOUNCE[] = "announce.txt";
inline constexpr char VERSION_NAME[] = "version.txt";
inline constexpr char AB_DIR_NAME[] = "assetbundles/";
inline constexpr char MD5_FILE_NAME[] = "filelist.txt";
inline constexpr char MAIN_DLL_NAME[] = "Tightline";
inline constexpr std::array UpdateDllList{"GameData", "GameEvent", "GameCore"};

/// The rows of a file list by bundle path. The second text of a row is the bundle's hash.
using FileList = std::map<std::string, std::vector<std::string>>;
FileList& localMd5Dic();
FileList& localCachMd5Dic();

/// Linux has no folder of its own on the development server.
inline std::string platformName() { return {}; }

/// The development server, whose host is the setting "development.host".
std::string url();
inline std::string remoteResUrl() { return url(); }
inline std::string remoteBundleUrl() { return remoteResUrl() + AB_DIR_NAME; }
inline std::string remoteAnnounceUrl() { return remoteBundleUrl() + ANNOUNCE; }
inline std::string remoteVersionUrl() { return remoteBundleUrl() + VERSION_NAME; }
inline std::string remoteMd5FileUrl() { return remoteBundleUrl() + MD5_FILE_NAME; }

std::string localResPath();
inline std::string localBundlePath() { return localResPath() + AB_DIR_NAME; }
inline std::string localVersionPath() { return localBundlePath() + VERSION_NAME; }
inline std::string localMd5FilePath() { return localBundlePath() + MD5_FILE_NAME; }

inline std::string localResUrl() { return "file://" + localResPath(); }
inline std::string localBundleUrl() { return localResUrl() + AB_DIR_NAME; }
inline std::string localVersionUrl() { return localBundleUrl() + VERSION_NAME; }
inline std::string localMd5FileUrl() { return localBundleUrl() + MD5_FILE_NAME; }

std::string localCachePath();
inline std::string localBundleCachePath() { return localCachePath() + AB_DIR_NAME; }
inline std::string localCacheVersionPath() { return localBundleCachePath() + VERSION_NAME; }
inline std::string localCacheMd5FilePath() { return localBundleCachePath() + MD5_FILE_NAME; }

/// The cached copy of a bundle when both lists have it with different hashes; otherwise the app's.
std::string GetRealResUrl(const std::string& abPath);

}  // namespace GameBase::UrlExt::URLXXXX
