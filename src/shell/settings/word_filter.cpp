/*
 * Looks for listed words in a text and covers them with stars. Both the word list and the star
 * strings live in the engine's shared Words state. The list is loaded when a text that is neither
 * absent nor empty first needs it: the asset manager calls TakeWords, which fills the vector that
 * GetFilterWordsByType returns.
 */
#include "shell/settings/word_filter.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace Game::WordFilter {
namespace {

using namespace Core::Asset;

struct Words {
  std::vector<std::string> msConfSerWordFilter;  ///< Never empty once it is loaded.
  // Star strings already made, by the length that was asked for.
  std::unordered_map<int, std::string> _starStrDict;
};

void TakeWords(Asset& asset) {
  const auto list = asset.Get<engine::TextAsset>();
  // The list stays empty here, and that is what makes the next call try the load again.
  if (!list) return engine::LogError("The word list of the filter cannot be read");
  engine::State<Words>().msConfSerWordFilter = engine::Split(list->text(), ";");
}

// An empty word would be found at the start of any text, so it has to be ruled out first.
bool Occurs(const std::string& word, const std::string& text) { return !word.empty() && text.find(word) != text.npos; }

}  // namespace

bool HasFilterWord(const engine::MaybeText& source, int filterId) {
  if (engine::IsAbsentOrEmpty(source)) return false;
  return std::ranges::any_of(GetFilterWordsByType(filterId), [&](const auto& word) { return Occurs(word, *source); });
}

std::string GetStringAfterFilt(const engine::MaybeText& source, int filterId) {
  if (engine::IsAbsentOrEmpty(source)) return {};
  std::string text = *source;
  // The order of the list matters. With "ab" before "b", "abb" becomes "**b" and then "***"; with
  // "b" first it becomes "a**", in which "ab" no longer occurs.
  for (const std::string& word : GetFilterWordsByType(filterId)) {
    if (Occurs(word, text)) text = engine::ReplaceAll(text, word, GenerateStars(engine::Utf16Length(word)));
  }
  return text;
}

const std::vector<std::string>& GetFilterWordsByType(int /*filterId*/) {
  const auto& words = engine::State<Words>().msConfSerWordFilter;
  if (words.empty()) {
    AssetManager::Instance().LoadAsset(AssetType::Config_Binary, std::string(msConfSerWordFilterPath), &TakeWords,
                                       false);
  }
  // Refers to the same vector that TakeWords assigns to, so words loaded during this call are seen
  // by its caller.
  return words;
}

const std::string& GenerateStars(int length) {
  // A negative length is raised to 0, as it would otherwise turn into a huge unsigned size. The
  // returned reference stays valid when more lengths are added, because an unordered_map does not
  // move its elements.
  return engine::State<Words>()._starStrDict.try_emplace(length, std::max(length, 0), STAR_TAG).first->second;
}

}  // namespace Game::WordFilter
