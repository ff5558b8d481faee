#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

/// The content's settings.json with the command line's laid over it: `State<Settings>()`. Keys are dotted paths, such
/// as "net.confirmation". A missing key gives the fallback; a value of another type throws a ContentError.
class Settings {
 public:
  Settings();
  ~Settings();

  /// Lays a JSON object over the settings, key by key. Throws a FormatError.
  void Merge(std::string_view json);

  std::string Text(std::string_view key, std::string fallback = {}) const;
  std::int64_t Integer(std::string_view key, std::int64_t fallback = 0) const;
  double Number(std::string_view key, double fallback = 0) const;
  /// Null for a missing key.
  const Json* Find(std::string_view key) const;

 private:
  std::unique_ptr<Json> root_;
};

}  // namespace engine
