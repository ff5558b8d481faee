#include "shell/update/game_version.h"

#include <tuple>

#include "engine/core/parse.h"
#include "shell/assets/asset_url.h"

void GameVersion::AnalyseVersion(std::string_view text) {
  const std::vector<std::string> pieces = engine::Split(text, ".");
  const auto number = [&pieces](int index) { return pieces.size() == 3 ? engine::Parse<int>(pieces[index]) : 0; };
  *this = {number(0), number(1), number(2)};
}

std::string GameVersion::ToString() const { return Core::Asset::AssetURL::GetVersionName(Main, Sub, Tiny); }

bool GameVersion::operator>(const GameVersion& other) const {
  return std::tie(Main, Sub, Tiny) > std::tie(other.Main, other.Sub, other.Tiny);
}

bool GameVersion::operator<(const GameVersion&) const {
  throw engine::InvalidOperationError("nerver use this function!");
}
