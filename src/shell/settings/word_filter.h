#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

/// Finds and masks forbidden words. Case counts. There is one list, so `filterId` is ignored.
namespace Game::WordFilter {

/// The Config_Binary asset that holds the words, separated by ";" and not trimmed.
inline constexpr std::string_view msConfSerWordFilterPath = "WordFilter";
inline constexpr char STAR_TAG = '*';

bool HasFilterWord(const engine::MaybeText& source, int filterId);
/// A star for each UTF-16 unit of a word. Each word works on what the words before it have left.
std::string GetStringAfterFilt(const engine::MaybeText& source, int filterId);
/// Loaded on first use. While that fails, each call writes an error line and gives no words.
const std::vector<std::string>& GetFilterWordsByType(int filterId);
const std::string& GenerateStars(int length);

}  // namespace Game::WordFilter
