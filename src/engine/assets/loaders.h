#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data_reader.h"
#include "engine/core/resource.h"

namespace engine {

/// A file of a bundle, on its way to becoming a resource.
struct ResourceFile {
  std::string path;  ///< From the content's root: "Effect/spray.template.json".
  std::string name;  ///< What the resource is called: "spray".
  std::string bytes;
  DataLinks& links;

  /// Parses the file as JSON and hands its top-level value to `read`.
  void ReadJson(const std::function<void(const DataReader&)>& read) const;
};

/// How one kind of file is loaded. Loading never needs a window or a sound device, since the packer loads everything
/// to check it. A corrupt file throws; the bundle logs that as one line that names the file.
struct Loader {
  std::string extension;  ///< ".png", ".material.json". The longest match wins.
  std::shared_ptr<Resource> (*load)(const ResourceFile&);
  /// When set, the packer stores what this gives in place of the file's own bytes. `load` must take both forms.
  std::string (*bake)(const ResourceFile&) = nullptr;
  bool extensionInName = false;  ///< Scripts are called "GameApp.lua".
};

/// Call it once a process, where the resource's type is registered.
void RegisterLoader(Loader loader);
/// Null for a file of no known kind.
const Loader* FindLoader(std::string_view path);
/// The name of the resource in the file at `path`.
std::string ResourceName(std::string_view path);

}  // namespace engine
