/*
 * Opens sets of content files and hands out the resources made from them. Opening an archive
 * unpacks it and adds the bundle to the Library, which does the loading and fills loaded_. From
 * then on a key in files_ says that a file exists, while taken_ says that its bytes were moved out
 * and must come from the archive again.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/archive.h"
#include "engine/assets/library.h"
#include "engine/assets/loaders.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/paths.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(const std::string& address) {
  try {
    std::string archive = Paths::Resolve(address);
    auto bundle = FromFiles(ReadArchive(ReadFile(archive)));
    bundle->archive_ = std::move(archive);
    return bundle;
  } catch (const FileNotFoundError&) {
    // Only the caller knows whether the file had to be there.
  } catch (const Error& error) {
    LogError("Cannot open the bundle " + address + ": " + error.what());
  }
  return nullptr;
}

std::shared_ptr<BundleLoading> Bundle::OpenAsync(std::string address) {
  return std::make_shared<BundleLoading>([address = std::move(address)] { return Open(address); });
}

std::shared_ptr<Bundle> Bundle::FromFiles(BundleFiles files) {
  auto bundle = std::make_shared<Bundle>();
  bundle->files_ = std::move(files);
  State<Library>().Add(bundle);
  return bundle;
}

std::shared_ptr<Resource> Bundle::Load(std::string_view name, const TypeInfo& type) {
  const std::string wanted = ToLower(name);
  for (const auto& [path, bytes] : files_) {
    if (ToLower(ResourceName(path)) != wanted) continue;
    // A file of the right name but another type is loaded and passed over, and the search goes on.
    if (auto resource = State<Library>().TryLoadFile(*this, path, type)) return resource;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Resource>> Bundle::LoadAll(const TypeInfo& type) {
  std::vector<std::shared_ptr<Resource>> resources;
  for (const auto& [path, bytes] : files_) {
    if (auto resource = State<Library>().TryLoadFile(*this, path, type)) resources.push_back(std::move(resource));
  }
  return resources;
}

std::shared_ptr<ResourcesLoading> Bundle::LoadAllAsync(const TypeInfo& type) {
  // The shared pointer keeps the bundle alive until the work has run. The type is held by
  // reference and must live as long.
  return std::make_shared<ResourcesLoading>([self = Share(*this), &type] { return self->LoadAll(type); });
}

void Bundle::Close(bool destroyResources) {
  files_.clear();
  taken_.clear();
  // The map is emptied first, so that a Destroy that reaches back into the bundle finds nothing
  // loaded.
  for (const auto& [path, resource] : std::exchange(loaded_, {})) {
    if (destroyResources) resource->Destroy();
  }
}

std::string Bundle::TakeBytes(const std::string& path) {
  std::string& bytes = files_.at(path);
  // Without an archive there is nowhere to read the bytes from again, so they stay and a copy is
  // returned.
  if (archive_.empty()) return bytes;
  // The first call leaves the key with an empty string, so that lookups by path still find the
  // file. Later calls unpack the archive anew.
  return taken_.insert(path).second ? std::exchange(bytes, {}) : Bytes(path);
}

std::string Bundle::Bytes(const std::string& path) const {
  if (!taken_.contains(path)) return files_.at(path);
  BundleFiles files = ReadArchive(ReadFile(archive_));
  const auto file = files.find(path);
  if (file == files.end()) throw ContentError(archive_ + " no longer holds it");
  return std::move(file->second);
}

}  // namespace engine
