#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "shell/assets/asset_info.h"

namespace Core::Asset {

/// The list of an app's or an update's bundles: manifest.json.
struct AssetManifest {
  /// Nothing for empty text. Also nothing, after an error line, for malformed text and for a hash that is no plain
  /// file name.
  static std::optional<AssetManifest> Read(std::string_view text);
  /// Compact JSON. Empty for no manifest.
  static std::string Write(const std::optional<AssetManifest>& manifest);

  /// Whether `bytes` are the bundle that `entry` describes: its size and its SHA-256.
  static bool Describes(const AssetInfo& entry, std::string_view bytes);

  std::vector<std::shared_ptr<AssetInfo>> _AssetInfoList;
};

}  // namespace Core::Asset
