#pragma once

#include <compare>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"

namespace pack {

/// Turns content sources into an installed app (see docs/content.md). It needs a World with every type registered.
class Packer {
 public:
  /// Reads the sources. A file of a later folder replaces one of an earlier folder.
  explicit Packer(const std::vector<std::string>& folders);

  /// The file of the sources that names the overlays they need, each with a file that it holds.
  static constexpr std::string_view kOverlaysFile = "overlays.txt";

  /// Loads every file as the player would, bakes it and notes what it refers to. Gives a line for each problem, or,
  /// when an overlay that the sources need was not given, only a line for that.
  std::vector<std::string> Check();
  void Write(const std::string& out) const;

 private:
  /// A bundle's asset type and lower-case name.
  struct Key {
    int type;
    std::string name;

    auto operator<=>(const Key&) const = default;
  };
  struct Contents {
    engine::BundleFiles files;
    std::set<Key> dependencies;
  };

  static Key KeyOf(const std::string& path);
  std::string Take(std::string_view path);
  std::vector<std::string> MissingOverlays() const;
  void NoteReference(const std::string& from, const std::string& to);
  /// Writes the bundles, removes those of earlier runs, and gives the manifest.
  std::string WriteBundles(const std::string& folder) const;

  engine::BundleFiles sources_;
  std::string appInfo_;
  std::string overlays_;
  std::string settings_;
  engine::BundleFiles builtIn_;
  std::map<Key, Contents> bundles_;
};

}  // namespace pack
