/*
 * Builds addresses and folders from the settings and device paths, and picks the app's or the
 * cached copy of a bundle by comparing two shared lists that callers reach by reference.
 */
#include "foundation/urls/resource_urls.h"

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/device/paths.h"
#include "engine/device/settings.h"

namespace GameBase::UrlExt::URLXXXX {
namespace {

using engine::State;

struct FileLists {
  FileList app, cache;
};

}  // namespace

FileList& localMd5Dic() { return State<FileLists>().app; }
FileList& localCachMd5Dic() { return State<FileLists>().cache; }

std::string url() {
  return "http://" + State<engine::Settings>().Text("development.host", "127.0.0.1") + ":8080/client/";
}
std::string localResPath() { return State<engine::Paths>().streamingAssets() + "/"; }
std::string localCachePath() { return State<engine::Paths>().persistentData + "/"; }

std::string GetRealResUrl(const std::string& abPath) {
  const auto& [app, cache] = State<FileLists>();
  const auto hash = [&](const FileList& list) { return engine::At(list.at(abPath), 1); };
  // The `contains` checks come first, since `at` throws for a missing path. A bundle listed only
  // in the cache still gets the app's address.
  const bool updated = app.contains(abPath) && cache.contains(abPath) && hash(app) != hash(cache);
  return (updated ? "file:///" + localBundleCachePath() : localBundleUrl()) + abPath;
}

}  // namespace GameBase::UrlExt::URLXXXX
