#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"
#include "engine/core/type_info.h"
#include "engine/world/operation.h"
#include "engine/world/world.h"

namespace engine {

class Bundle;

/// An Operation that gives a result. It finishes in the Messages phase of the next frame.
template <class Result>
class Loading final : public Operation {
 public:
  explicit Loading(std::function<Result()> work) {
    World::Current().Post([work = std::move(work), state = state_] {
      state->done = true;
      state->result = work();
    });
  }

  bool isDone() const override { return state_->done; }
  const Result& result() const { return state_->result; }

 private:
  struct Progress {
    Result result{};
    bool done = false;
  };

  std::shared_ptr<Progress> state_ = std::make_shared<Progress>();
};

using BundleLoading = Loading<std::shared_ptr<Bundle>>;
using ResourcesLoading = Loading<std::vector<std::shared_ptr<Resource>>>;
/// The result says whether the scene was opened.
using SceneLoading = Loading<bool>;

/// Content files by their path from the content's root.
using BundleFiles = std::map<std::string, std::string, std::less<>>;

/// A set of content files that is opened and closed as one; on disk, a zip archive. Each file becomes a resource when
/// first asked for, and stays that one resource. While a bundle is open, files of other bundles can refer to its own.
/// A file of an archive lets go of its bytes once it is a resource: should that be destroyed while the bundle is open,
/// they are read from the archive again.
///
/// Nothing here throws for bad content: the problem is one error line that names the file, and the result is empty.
class Bundle : public Object {
 public:
  /// `address` is a path or a file address (see Paths::Resolve). Empty when the file is missing or corrupt.
  static std::shared_ptr<Bundle> Open(const std::string& address);
  static std::shared_ptr<BundleLoading> OpenAsync(std::string address);
  /// Opens files that are in no archive.
  static std::shared_ptr<Bundle> FromFiles(BundleFiles files);

  /// The resource of that name, whatever its case and folder, that is a `type`. Empty when there is none.
  std::shared_ptr<Resource> Load(std::string_view name, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(name, Require(kTypeOf<T>)));
  }

  /// In order of their paths.
  std::vector<std::shared_ptr<Resource>> LoadAll(const TypeInfo& type);
  std::shared_ptr<ResourcesLoading> LoadAllAsync(const TypeInfo& type);

  /// With `destroyResources`, what was loaded from it is destroyed; otherwise that lives on with its holders.
  /// A bundle that nobody holds any more closes in the second way.
  void Close(bool destroyResources);

 private:
  friend class Library;

  /// The bytes for a loader, which from an archive are taken out. Throws an Error.
  std::string TakeBytes(const std::string& path);
  /// What the loader of the file sees. Throws an Error.
  std::string Bytes(const std::string& path) const;

  BundleFiles files_;
  std::string archive_;  ///< Where the bundle was read from; empty for files that are in no archive.
  std::set<std::string, std::less<>> taken_;
  std::map<std::string, std::shared_ptr<Resource>, std::less<>> loaded_;
};

}  // namespace engine
