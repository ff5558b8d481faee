/*
 * Turns manifest JSON into shared AssetInfo entries and back, and checks a bundle's bytes against
 * its entry. Reading goes from the top-level list through each entry to its name and its
 * dependencies. The helpers throw on a bad value and Read catches that at the outermost level, so
 * one bad entry loses the whole manifest and no half-read list gets out. Writing uses the same
 * keys as reading, so the two sides must change together.
 */
#include "shell/assets/asset_manifest.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Core::Asset {
namespace {

using engine::Json;

/// A hash comes from the update server and becomes part of a path that is written.
bool IsPlainFileName(std::string_view hash) {
  const auto unsafe = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
  // Two dots in a row are refused anywhere, so "a..b" fails as well as "..".
  return std::ranges::none_of(hash, unsafe) && hash.find("..") == hash.npos;
}

// An absent or null list reads as empty; any other value that is not an array throws. The empty
// list is static because the result is a reference.
const Json::array_t& ListIn(const Json& object, const char* key) {
  static const Json::array_t kNone;
  const auto& members = object.get_ref<const Json::object_t&>();
  const auto found = members.find(key);
  return found == members.end() || found->second.is_null() ? kNone : found->second.get_ref<const Json::array_t&>();
}

// An absent key gives 0, but a present null, a string or 1.0 throws.
std::int64_t IntegerIn(const Json& object, const char* key) {
  const Json number = object.value(key, Json(0));
  if (!number.is_number_integer()) throw engine::FormatError(std::string(key) + " is not an integer");
  return number.get<std::int64_t>();
}

AssetName ReadName(const Json& json) {
  return {static_cast<AssetType>(IntegerIn(json, "_Type")), json.value("_Name", "")};
}

std::shared_ptr<AssetInfo> ReadEntry(const Json& json) {
  auto entry = std::make_shared<AssetInfo>(ReadName(json.at("_AssetName")));
  for (const Json& dependency : ListIn(json, "_Dependences")) entry->_Dependences.push_back(ReadName(dependency));
  entry->_Hash = json.value("_Hash", "");
  entry->_Size = IntegerIn(json, "_Size");
  if (!IsPlainFileName(entry->_Hash))
    throw engine::FormatError("the hash of " + entry->_AssetName._Name + " is a path");
  return entry;
}

Json WriteName(const AssetName& name) { return {{"_Type", static_cast<int>(name._Type)}, {"_Name", name._Name}}; }

Json WriteEntry(const AssetInfo& entry) {
  // Starts as an array so that an entry without dependencies is written with [] and not with null.
  Json dependencies = Json::array();
  for (const AssetName& dependency : entry._Dependences) dependencies.push_back(WriteName(dependency));
  return {{"_AssetName", WriteName(entry._AssetName)},
          {"_Dependences", dependencies},
          {"_Hash", entry._Hash},
          {"_Size", entry._Size}};
}

}  // namespace

std::optional<AssetManifest> AssetManifest::Read(std::string_view text) try {
  if (text.empty()) return std::nullopt;
  const Json json = engine::ParseJson(text);
  AssetManifest manifest;
  for (const Json& entry : ListIn(json, "_AssetInfoList")) manifest._AssetInfoList.push_back(ReadEntry(entry));
  return manifest;
} catch (const std::exception& error) {
  engine::LogError(std::string("The manifest cannot be read: ") + error.what());
  return std::nullopt;
}

std::string AssetManifest::Write(const std::optional<AssetManifest>& manifest) try {
  if (!manifest) return {};
  Json entries = Json::array();
  for (const auto& entry : manifest->_AssetInfoList) entries.push_back(WriteEntry(*entry));
  return Json{{"_AssetInfoList", entries}}.dump();
} catch (const Json::exception& error) {
  // One cause is a name that is not valid UTF-8, on which dump throws.
  engine::LogError(std::string("The manifest cannot be written: ") + error.what());
  return {};
}

bool AssetManifest::Describes(const AssetInfo& entry, std::string_view bytes) {
  // The size test comes first, so bytes of the wrong length are never hashed. Lowering the entry's
  // hash makes its case in the manifest irrelevant.
  return std::ssize(bytes) == entry._Size && engine::ToHex(engine::Sha256(bytes)) == engine::ToLower(entry._Hash);
}

}  // namespace Core::Asset
