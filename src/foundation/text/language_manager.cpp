/*
 * Loads a table of texts by id, and limits the length of names and strings by a weight in which a
 * match of the ChinenseWord pattern counts double. Init has to run before GetLanguage can return a
 * text, and the language it sets decides which length rule applies.
 */
#include "foundation/text/language_manager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/library.h"
#include "engine/assets/text_asset.h"
#include "engine/core/json.h"
#include "foundation/text/regex_manager.h"

namespace {

const std::string kTableResource = "Language/language_json_cfg";
constexpr int kChinese = 0;

// The mask drops the low ten bits, so the whole range 0xDC00 to 0xDFFF compares equal to 0xDC00.
bool IsTrailSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

LanguageManager& LanguageManager::Instance() { return engine::State<LanguageManager>(); }

void LanguageManager::Init(int langType) {
  _curLangType = langType;
  const auto resource = engine::LoadBuiltIn<engine::TextAsset>(kTableResource);
  if (!resource) throw engine::NullReferenceError("the built-in resource " + kTableResource + " is missing");
  const engine::Json json = engine::ParseJson(resource->text());
  if (!json.is_object()) throw engine::ContentError(kTableResource + " is not a JSON object");

  Table table;
  for (const auto& [id, text] : json.items()) {
    // A value that is not a string is kept as an empty entry, so it fails only when its id is
    // asked for, not the whole load.
    table[id] = text.is_string() ? engine::MaybeText(text.get<std::string>()) : std::nullopt;
  }
  // Replaces the table only once the new one is complete, so a failed load leaves the earlier
  // texts in place.
  _LanguageData = std::move(table);
}

std::string LanguageManager::GetLanguage(std::string_view id) const {
  // Before a table is loaded any id gives empty text; afterwards an unknown id throws.
  if (!_LanguageData) return {};
  const auto entry = _LanguageData->find(id);
  if (entry == _LanguageData->end()) throw engine::KeyNotFoundError("no language text \"" + std::string(id) + "\"");
  if (!entry->second) throw engine::CastError("language entry \"" + entry->first + "\" is not a text");
  return *entry->second;
}

int LanguageManager::GetNameLengthLmt(std::string_view name) const {
  if (_curLangType != kChinese) return 6;
  // Each match takes one off the limit: four matches give 12 - 4 = 8, and more than twelve give a
  // negative number.
  return 12 - static_cast<int>(RegexManager::ChinenseWord().Matches(name).size());
}

engine::MaybeText LanguageManager::GetStrLengthLmt(const engine::MaybeText& str, int maxLength) const {
  if (!str || _curLangType != kChinese) return std::nullopt;
  const std::u16string units = engine::ToUtf16(*str);
  std::vector<int> weights(units.size(), 1);
  // The match positions index the weights, so they have to count UTF-16 units, not bytes of the
  // UTF-8 text.
  for (const auto& match : RegexManager::ChinenseWord().Matches(*str)) engine::At(weights, match[0].index) = 2;

  std::int64_t weight = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    weight += weights[i];
    // Cuts before the unit that exceeds the limit, and one earlier when that unit ends a surrogate
    // pair, so no pair is split. With weights 2, 2, 2 and a limit of 5, the sum reaches 6 at index
    // 2 and two units stay.
    if (weight > maxLength) return engine::ToUtf8(units.substr(0, IsTrailSurrogate(units[i]) ? i - 1 : i));
  }
  return str;
}
