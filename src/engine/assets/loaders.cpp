/*
 * Keeps one list of loaders for the whole process and matches paths to them by extension, both to
 * load a file and to name its resource.
 */
#include "engine/assets/loaders.h"

#include <deque>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A deque never moves its elements when appended to, so a pointer from FindLoader stays valid
// through later registrations.
std::deque<Loader>& Loaders() {
  static std::deque<Loader> loaders;
  return loaders;
}

}  // namespace

void ResourceFile::ReadJson(const std::function<void(const DataReader&)>& read) const {
  const Json document = ParseJson(bytes);
  read(DataReader(document, "", links));
}

void RegisterLoader(Loader loader) { Loaders().push_back(std::move(loader)); }

const Loader* FindLoader(std::string_view path) {
  const Loader* best = nullptr;
  for (const Loader& loader : Loaders()) {
    if (path.ends_with(loader.extension) && (!best || loader.extension.size() > best->extension.size())) best = &loader;
  }
  return best;
}

std::string ResourceName(std::string_view path) {
  const Loader* loader = FindLoader(path);
  if (loader && !loader->extensionInName) path.remove_suffix(loader->extension.size());
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace engine
