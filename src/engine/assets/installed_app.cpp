/*
 * Sets up the engine from the folder of a packed app, first the content path, then the settings
 * and layer names, then the built-in bundle, and rethrows an Error from reading these as a
 * ContentError that names the folder.
 */
#include "engine/assets/installed_app.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/device/paths.h"
#include "engine/device/settings.h"
#include "engine/world/layers.h"

namespace engine {

void ApplySettings(std::string_view json) {
  State<Settings>().Merge(json);
  const Json* layers = State<Settings>().Find("layers");
  if (!layers) return;
  for (const auto& [name, layer] : layers->items()) {
    // The kind of value is tested first, so -1, 2.5 and text are refused before the comparison
    // with the count.
    if (!layer.is_number_unsigned() || layer >= Layers::kCount) throw ContentError("layers are numbered from 0 to 31");
    State<Layers>().SetName(layer.get<int>(), name);
  }
}

void OpenInstalledApp(const std::string& folder) {
  State<Paths>().content = folder;
  try {
    ApplySettings(ReadFile(fmt::format("{}/{}", folder, kSettingsFile)));
    const std::string archive = ReadFile(fmt::format("{}/{}", folder, kBuiltInBundleFile));
    State<Library>().SetBuiltIn(Bundle::FromFiles(ReadArchive(archive)));
  } catch (const Error& error) {
    throw ContentError(fmt::format("{} is not a packed app: {}", folder, error.what()));
  }
}

}  // namespace engine
