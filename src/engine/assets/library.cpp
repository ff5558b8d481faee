/*
 * Finds content files in the open bundles and turns them into resources, keeping one for a file as
 * long as it is alive. LoadFile hands the bytes to the loader for the path, and the loader's
 * references come back through Links to Resolve, which may load further files in the same way.
 * loading_ is the stack of files in that recursion. open_ lists the bundles youngest first by weak
 * pointers, so being listed does not keep one open.
 */
#include "engine/assets/library.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/loaders.h"
#include "engine/assets/template_reader.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t kLongestChain = 32;

/// The resource, or the part of it, that is a `type`.
std::shared_ptr<Resource> Pick(const std::shared_ptr<Resource>& whole, std::string_view part, const TypeInfo& type) {
  // A mesh wanted from a model without naming a part falls through to Part, which chooses one. The
  // result's type is tested again, so that callers can cast it unchecked.
  if (part.empty() && type.isInstance(*whole)) return whole;
  auto picked = whole->Part(part, type);
  return picked && type.isInstance(*picked) ? picked : nullptr;
}

const Loader& LoaderOf(const std::string& path) {
  const Loader* loader = FindLoader(path);
  if (!loader) throw ContentError("this is no known kind of file");
  return *loader;
}

/// Runs `work`, and turns whatever it throws into a ContentError that names the file.
template <class Work>
auto Naming(const std::string& path, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    // Names pile up along a chain of references, as in "a: b: message", from the file asked for
    // down to the one that failed.
    throw ContentError(path + ": " + error.what());
  }
}

}  // namespace

/// Resolves the references of one file.
class Library::Links final : public DataLinks {
 public:
  Links(Library& library, const std::string& path) : library_(library), path_(path) {}

  std::shared_ptr<Resource> LoadResource(std::string_view reference, const TypeInfo& wanted) override {
    std::string target(reference);
    if (target.starts_with("./") || target.starts_with("../")) {
      // In art/trees/oak.data.json, "../bark.png" becomes art/bark.png. Other references are taken
      // from the content's root as they stand.
      target = (std::filesystem::path(path_).parent_path() / target).lexically_normal();
    }
    library_.onReference(path_, target.substr(0, target.find('#')));
    return library_.Resolve(target, wanted);
  }

 private:
  Library& library_;
  const std::string& path_;
};

std::shared_ptr<Resource> Library::LoadBuiltIn(std::string_view name, const TypeInfo& type) {
  if (!builtIn_) return nullptr;
  const std::string stem = fmt::format("{}{}", kBuiltInFolder, name);
  const BundleFiles& files = builtIn_->files_;
  // The map is sorted, so the paths that begin with the stem lie together. For a stem ending in
  // Tree that run also holds Treehouse.png, which the exact comparison below skips.
  for (auto file = files.lower_bound(stem); file != files.end() && file->first.starts_with(stem); ++file) {
    const Loader* loader = FindLoader(file->first);
    if (!loader || file->first != stem + loader->extension) continue;
    if (auto resource = TryLoadFile(*builtIn_, file->first, type)) return resource;
  }
  return nullptr;
}

std::shared_ptr<Resource> Library::Resolve(std::string_view path, const TypeInfo& type) {
  const std::string file(path.substr(0, path.find('#')));
  const auto holder = Holder(file);
  if (!holder) throw ContentError("there is no file " + file);
  // In "a.glb#Run" the part starts at 6, just past the "#". For a plain "a.glb" the min gives 5
  // and so an empty part, where 6 would make substr throw.
  auto resource = Pick(LoadFile(*holder, file), path.substr(std::min(file.size() + 1, path.size())), type);
  if (!resource) throw ContentError(fmt::format("{} is no {}", path, type.name));
  return resource;
}

bool Library::LoadScene(const std::string& name, LoadSceneMode mode) {
  const std::string wanted = ToLower(name.substr(name.rfind('/') + 1));
  // Walks a copy, because loading or opening a scene may open a bundle, and Add changes the list.
  for (const auto& open : std::vector(open_)) {
    const auto bundle = open.lock();
    if (!bundle) continue;
    for (const auto& [path, bytes] : bundle->files_) {
      if (!path.ends_with(kSceneExtension) || ToLower(ResourceName(path)) != wanted) continue;
      const auto scene = std::static_pointer_cast<Template>(TryLoadFile(*bundle, path, *kTypeOf<Template>));
      if (scene) World::Current().OpenScene(name, scene->root(), mode);
      // The first scene of that name decides: when it fails to load, older bundles are not tried.
      return scene != nullptr;
    }
  }
  LogError("The scene '" + name + "' is in no open bundle");
  return false;
}

std::shared_ptr<SceneLoading> Library::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  return std::make_shared<SceneLoading>([this, name = std::move(name), mode] { return LoadScene(name, mode); });
}

std::string Library::Bake(const std::string& path) {
  return Naming(path, [&] {
    const Loader& loader = LoaderOf(path);
    // Bytes leaves the bundle's own copy in place, where TakeBytes could move it out.
    std::string bytes = Require(Holder(path)).Bytes(path);
    Links links(*this, path);
    return loader.bake ? loader.bake({path, ResourceName(path), std::move(bytes), links}) : bytes;
  });
}

void Library::Add(const std::shared_ptr<Bundle>& bundle) {
  std::erase_if(open_, [](const std::weak_ptr<Bundle>& open) { return open.expired(); });
  open_.insert(open_.begin(), bundle);  // The youngest bundle that has a file wins.
}

std::shared_ptr<Bundle> Library::Holder(std::string_view path) {
  for (const auto& open : open_) {
    auto bundle = open.lock();
    if (bundle && bundle->files_.contains(path)) return bundle;
  }
  return nullptr;
}

std::shared_ptr<Resource> Library::LoadFile(Bundle& bundle, const std::string& path) {
  const auto loaded = bundle.loaded_.find(path);
  if (loaded != bundle.loaded_.end() && loaded->second->alive()) return loaded->second;

  return Naming(path, [&] {
    // When a refers to b and b to a, the stack holds a and b as a comes up again. Without this
    // test the recursion would go on until the depth limit.
    if (std::ranges::count(loading_, path) > 0) throw ContentError("the references form a cycle");
    if (loading_.size() >= kLongestChain) throw ContentError("the references are nested too deeply");
    loading_.push_back(path);
    const ScopeExit done([this] { loading_.pop_back(); });

    Links links(*this, path);
    const ResourceFile file{path, ResourceName(path), bundle.TakeBytes(path), links};
    const auto resource = LoaderOf(path).load(file);
    if (Require(resource).name.empty()) resource->name = file.name;
    // Stored once the loader has succeeded, so a file that failed is tried afresh at the next
    // request.
    return bundle.loaded_[path] = resource;
  });
}

std::shared_ptr<Resource> Library::TryLoadFile(Bundle& bundle, const std::string& path, const TypeInfo& type) {
  try {
    // A resource of another type gives null without a log line, which lets searches pass over it
    // quietly.
    return Pick(LoadFile(bundle, path), {}, type);
  } catch (const Error& error) {
    LogError(std::string("Cannot load ") + error.what());
    return nullptr;
  }
}

}  // namespace engine
