#pragma once

#include <string>
#include <string_view>

namespace engine {

// The files that the packer writes at the top of an installed app.
inline constexpr std::string_view kSettingsFile = "settings.json";
inline constexpr std::string_view kBuiltInBundleFile = "resources.bundle";

/// Lays JSON over the settings and names the layers after the result. Throws a FormatError or a ContentError.
void ApplySettings(std::string_view json);

/// Makes `folder` the installed app: its path, its settings and its built-in resources. Throws when it is none.
void OpenInstalledApp(const std::string& folder);

}  // namespace engine
