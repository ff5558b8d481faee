#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/core/event.h"

namespace engine {

/// The open bundles and the app's built-in resources: `State<Library>()`.
class Library {
 public:
  /// Where the built-in resources lie among the content's files.
  static constexpr std::string_view kBuiltInFolder = "resources/";

  /// Keeps the bundle of the built-in resources open for the whole run.
  void SetBuiltIn(std::shared_ptr<Bundle> bundle) { builtIn_ = std::move(bundle); }
  /// By its path below the built-in folder, without extension: "Version/UIVersionPanel". Empty when there is none.
  std::shared_ptr<Resource> LoadBuiltIn(std::string_view name, const TypeInfo& type);

  /// The file at `path` of any open bundle, or the part of it that follows a "#". Throws a ContentError.
  std::shared_ptr<Resource> Resolve(std::string_view path, const TypeInfo& type);

  /// Opens the scene of that name, whatever its case, from the open bundle that holds it. A failure is an error line.
  bool LoadScene(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<SceneLoading> LoadSceneAsync(std::string name, LoadSceneMode mode);

  /// The bytes that the packer stores for the file at `path`. Throws a ContentError.
  std::string Bake(const std::string& path);
  /// Fires with the paths of a file that is loading and of a file that it refers to.
  Event<const std::string&, const std::string&> onReference;

 private:
  friend class Bundle;
  class Links;

  void Add(const std::shared_ptr<Bundle>& bundle);
  std::shared_ptr<Bundle> Holder(std::string_view path);
  /// Throws a ContentError that names the file.
  std::shared_ptr<Resource> LoadFile(Bundle& bundle, const std::string& path);
  /// Empty when the file holds no `type` or, after an error line, when it is corrupt.
  std::shared_ptr<Resource> TryLoadFile(Bundle& bundle, const std::string& path, const TypeInfo& type);

  std::vector<std::weak_ptr<Bundle>> open_;
  std::shared_ptr<Bundle> builtIn_;
  std::vector<std::string> loading_;  ///< The chain of references being followed.
};

template <class T>
std::shared_ptr<T> LoadBuiltIn(std::string_view name) {
  return std::static_pointer_cast<T>(State<Library>().LoadBuiltIn(name, Require(kTypeOf<T>)));
}

}  // namespace engine
