/*
 * Keeps one JSON tree, which Merge lays further objects over, and looks values up in it by dotted
 * path. The typed getters pass what Find returns to Read, which gives the fallback for null and
 * turns a type mismatch into a ContentError.
 */
#include "engine/device/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

template <class T>
T Read(const Json* value, std::string_view key, T fallback) {
  try {
    return value ? value->get<T>() : fallback;
  } catch (const Json::type_error&) {
    throw ContentError("the setting '" + std::string(key) + "' has the wrong type");
  }
}

}  // namespace

Settings::Settings() : root_(std::make_unique<Json>(Json::object())) {}

Settings::~Settings() = default;

void Settings::Merge(std::string_view json) {
  const Json layer = ParseJson(json);
  if (!layer.is_object()) throw FormatError("settings must be a JSON object");
  // Nested objects merge, arrays are replaced whole, and a null removes its key, so that the
  // fallback applies again.
  root_->merge_patch(layer);
}

std::string Settings::Text(std::string_view key, std::string fallback) const {
  return Read(Find(key), key, std::move(fallback));
}

std::int64_t Settings::Integer(std::string_view key, std::int64_t fallback) const {
  const Json* value = Find(key);
  // The JSON library would convert 2.5 to 2 without complaint, so floats are refused first.
  if (value && value->is_number_float()) throw ContentError("the setting '" + std::string(key) + "' must be whole");
  return Read(value, key, fallback);
}

double Settings::Number(std::string_view key, double fallback) const { return Read(Find(key), key, fallback); }

const Json* Settings::Find(std::string_view key) const {
  const Json* value = root_.get();
  for (const std::string& step : Split(key, ".")) {
    // Also false when the value is no object, so a path that runs on past a number or text counts
    // as missing.
    if (!value->contains(step)) return nullptr;
    value = &value->at(step);
  }
  return value;
}

}  // namespace engine
