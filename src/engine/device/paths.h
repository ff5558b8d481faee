#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the app is installed and where it may write: `State<Paths>()`. Neither folder ends in a slash.
struct Paths {
  /// The installed app, as the packer writes it: settings.json, resources.bundle and assets/bundles/.
  std::string content;
  std::string persistentData;

  /// Read-only files that ship with the app.
  std::string streamingAssets() const { return content + "/assets"; }

  /// Whether `address` starts with "file:" or "jar:file:".
  static bool IsFileAddress(std::string_view address);
  /// The path that an address names: "file://" and a path, or "jar:file://<app>!/<inside>" for a file of the
  /// installed app. Anything else is a path already.
  static std::string Resolve(std::string_view address);
};

}  // namespace engine
