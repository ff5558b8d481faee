/*
 * Turns source files into bundles, a manifest and the files beside them. The constructor reads the
 * folders into one map of paths to bytes, and `Check` bakes each entry into the built-in set or a
 * bundle, while references seen by the library become dependencies between bundles. `Write` puts
 * out only what those two steps stored, so it needs a `Check` that found no problems.
 */
#include "packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/assets/loaders.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "shell/assets/asset_type.h"
#include "shell/assets/asset_url.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::Json;
using engine::Library;
namespace AssetURL = Core::Asset::AssetURL;

bool IsBuiltIn(std::string_view path) { return path.starts_with(Library::kBuiltInFolder); }

int AssetTypeOf(const std::string& path) {
  for (const auto& [name, type] : engine::kTypeOf<Core::Asset::AssetType>->constants) {
    // The slash makes the whole folder name match, not just the start of a longer one.
    if (path.starts_with(name + "/")) return static_cast<int>(type.integer());
  }
  throw ContentError(path + ": it is in no folder that is named after an asset type");
}

/// An unchanged file is left alone, which spares the disk when only one bundle is new.
void WriteIfChanged(const std::string& path, const std::string& bytes) {
  // The test for existence comes first, so a new file is never read.
  if (!fs::exists(path) || engine::ReadFile(path) != bytes) engine::WriteFileAtomically(path, bytes);
}

}  // namespace

Packer::Packer(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Only the file's own name is tested, so files in a folder that starts with a dot are still
      // taken.
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      // The key is relative to its folder, so a file in a later folder replaces one at the same
      // path.
      sources_[entry.path().lexically_relative(folder)] = engine::ReadFile(entry.path());
    }
  }
  // Taking these out of the map keeps `Check` from treating them as assets. The overlay list may
  // be absent, but the other two must be there.
  appInfo_ = Take(AssetURL::APPINFO_FILE);
  settings_ = Take(engine::kSettingsFile);
  if (sources_.contains(std::string(kOverlaysFile))) overlays_ = Take(kOverlaysFile);
}

std::string Packer::Take(std::string_view path) {
  auto file = sources_.extract(std::string(path));
  // `extract` gives an empty handle when there is no such path.
  if (!file) throw ContentError("the sources lack " + std::string(path));
  return std::move(file.mapped());
}

// Reads lines of a folder and a file, and takes an overlay as present when that file is among the
// merged sources. The folder's name serves only for the message.
std::vector<std::string> Packer::MissingOverlays() const {
  std::vector<std::string> missing;
  int number = 0;
  for (const std::string& line : engine::Split(overlays_, "\n")) {
    // Counts blank lines and comments too, so the number in an error matches the file.
    ++number;
    std::vector<std::string> words = engine::Split(engine::Trim(line), " ");
    // Several spaces in a row would otherwise leave empty words and spoil the count.
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    if (words.empty() || words.front().starts_with('#')) continue;
    if (words.size() != 2) {
      throw ContentError(fmt::format("{}: line {}: expected a folder and a file that it holds", kOverlaysFile, number));
    }
    if (!sources_.contains(words[1])) {
      missing.push_back(fmt::format("the sources need the overlay {}, which holds {}: add --overlay {}", words[0],
                                    words[1], words[0]));
    }
  }
  return missing;
}

// Gathers the problems of all files instead of stopping at the first. Only a `ContentError` counts
// as one, and any other exception ends the check.
std::vector<std::string> Packer::Check() {
  // Without an overlay, every file that refers to one of its files is a problem, which would bury the cause.
  if (std::vector<std::string> missing = MissingOverlays(); !missing.empty()) return missing;
  engine::ApplySettings(settings_);
  Library& library = engine::State<Library>();
  const auto everything = engine::Bundle::FromFiles(sources_);
  // Gives the library every source, from SOURCE and overlays alike, before the first file is
  // resolved.
  library.SetBuiltIn(everything);
  // The handler holds a pointer to this packer and is not removed here, so the packer must stay in
  // place while the library can call it. It is added before baking so that references are noted.
  library.onReference.Add({this, &Packer::NoteReference});

  std::vector<std::string> problems;
  for (const auto& [path, bytes] : sources_) {
    try {
      library.Resolve(path, *engine::kTypeOf<engine::Resource>);
      (IsBuiltIn(path) ? builtIn_ : bundles_[KeyOf(path)].files)[path] = library.Bake(path);
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
  return problems;
}

// Decides which files share a bundle. Names are lowercased, so paths that differ only in case
// below the type's folder get the same key.
Packer::Key Packer::KeyOf(const std::string& path) {
  const int type = AssetTypeOf(path);
  const std::string below = path.substr(path.find('/') + 1);
  const std::size_t bundleFolder = below.find(std::string(AssetURL::ASSETBUNDLE_EXTENSION) + "/");
  // Everything inside a folder with the bundle extension shares one key, named by the path up to
  // that extension. The first such folder counts.
  if (bundleFolder != below.npos) return {type, engine::ToLower(below.substr(0, bundleFolder))};
  // Any other file is named by its folder and resource name. Directly below the type's folder
  // there is no slash, and `npos` + 1 wraps to 0, which leaves the folder part empty.
  return {type, engine::ToLower(below.substr(0, below.rfind('/') + 1) + engine::ResourceName(below))};
}

void Packer::NoteReference(const std::string& from, const std::string& to) {
  // Built-in files ship with the app, so they need no dependency, and a path outside the sources
  // belongs to no bundle here.
  if (IsBuiltIn(to) || !sources_.contains(to)) return;
  if (IsBuiltIn(from))
    throw ContentError("a built-in resource cannot refer to " + to + ", which an update may replace");
  // A reference within one bundle is not a dependency. The entry may be created here before any of
  // its files is baked.
  if (KeyOf(from) != KeyOf(to)) bundles_[KeyOf(from)].dependencies.insert(KeyOf(to));
}

void Packer::Write(const std::string& out) const {
  const fs::path bundles = fs::path(out) / "assets" / AssetURL::ASSET_DIR;
  fs::create_directories(bundles);
  // `WriteBundles` runs first, as an argument, so the bundles are on disk before the manifest that
  // lists them.
  WriteIfChanged(bundles / AssetURL::ASSETMANIFEST_FILE, WriteBundles(bundles));
  WriteIfChanged(bundles / AssetURL::APPINFO_FILE, appInfo_);
  WriteIfChanged(fs::path(out) / engine::kSettingsFile, settings_);
  WriteIfChanged(fs::path(out) / engine::kBuiltInBundleFile, engine::WriteArchive(builtIn_));
}

// Writes one archive for each bundle and returns the manifest's text. Files are named by the hash
// of their bytes, so an unchanged bundle keeps its name and is not rewritten, while a changed one
// gets a new file.
std::string Packer::WriteBundles(const std::string& folder) const {
  const auto toJson = [](const Key& key) { return Json{{"_Type", key.type}, {"_Name", key.name}}; };
  Json entries = Json::array();
  std::set<fs::path> current;
  for (const auto& [key, contents] : bundles_) {
    const std::string archive = engine::WriteArchive(contents.files);
    const std::string hash = engine::ToHex(engine::Sha256(archive));
    // The path goes into `current` as it is written, which spares it from the removal below.
    // Bundles with equal bytes share one file.
    WriteIfChanged(*current.insert(fs::path(folder) / AssetURL::GetAssetFullName(hash)).first, archive);

    Json dependencies = Json::array();
    for (const Key& dependency : contents.dependencies) dependencies.push_back(toJson(dependency));
    entries.push_back(
        {{"_AssetName", toJson(key)}, {"_Dependences", dependencies}, {"_Hash", hash}, {"_Size", archive.size()}});
  }

  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Removes bundles left from earlier packs. Other files, such as the manifest, have another
    // extension and stay. Both paths are built from `folder`, so they can be compared directly.
    if (entry.path().extension() == AssetURL::ASSETBUNDLE_EXTENSION && !current.contains(entry.path()))
      fs::remove(entry);
  }
  return Json{{"_AssetInfoList", entries}}.dump();
}

}  // namespace pack
