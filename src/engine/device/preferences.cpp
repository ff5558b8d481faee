#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/context.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"

// The file is CBOR: unlike JSON it keeps any bytes that a script stores as text, and a float stays a float.
namespace engine {

Preferences::Preferences() : path_(State<Paths>().persistentData + "/preferences.cbor") {
  try {
    Load();
  } catch (const FileNotFoundError&) {
    // Nothing has been saved yet.
  } catch (const std::exception& error) {
    values_.clear();
    SetAside(error.what());
  }
}

Preferences::~Preferences() {
  if (changed_) Guarded([this] { Save(); });
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

void Preferences::Set(const std::string& key, Stored value) {
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::Delete(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::Save() {
  Json document = Json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  std::string bytes;
  Json::to_cbor(document, bytes);
  WriteFileAtomically(path_, bytes, FileAccess::OwnerOnly);
  changed_ = false;
}

void Preferences::Load() {
  const Json document = ParseCbor(ReadFile(path_));
  if (!document.is_object()) throw FormatError("they are not a map");
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      values_[key] = value.get<float>();
    } else {
      values_[key] = value.get<int>();
    }
  }
}

void Preferences::SetAside(std::string_view problem) {
  // Kept for whoever wants to look into it, and out of the way of the next save, which would put defaults over it.
  const std::string kept = path_ + ".unreadable";
  std::error_code failed;
  std::filesystem::rename(path_, kept, failed);
  const std::string where = failed ? "" : Format("; the file is kept as {0}", kept);
  LogError(Format("The preferences cannot be read ({0}) and start empty{1}", problem, where));
}

}  // namespace engine
