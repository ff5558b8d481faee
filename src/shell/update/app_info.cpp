#include "shell/update/app_info.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "shell/assets/asset_url.h"

namespace Core::Game {
namespace {

// The text fields, in the order of their lines.
constexpr MaybeText GameInfo::*kGameLines[] = {
    &GameInfo::_AppURL,        &GameInfo::_ServerListURL, &GameInfo::_AccountParam,       &GameInfo::_PostParam,
    &GameInfo::_AgentParam,    &GameInfo::_ExchangeParam, &GameInfo::_LoginParam,         &GameInfo::_LogParam,
    &GameInfo::_PlatformParam, &GameInfo::_JsonParam,     &GameInfo::_RechargeCallbackURL};
constexpr MaybeText AppInfo::*kAppLines[] = {&AppInfo::_Name,   &AppInfo::_Platform, &AppInfo::_Tag,
                                             &AppInfo::_SubTag, &AppInfo::_Channel,  &AppInfo::_CdnURL};

/// Takes the first line off `text`, whichever line end it has.
MaybeText TakeLine(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const std::string line(text.substr(0, text.find_first_of("\r\n")));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

std::string Line(const MaybeText& field) { return field.value_or("") + '\n'; }

}  // namespace

std::optional<VersionInfo> VersionInfo::Read(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::vector<std::string> pieces = engine::Split(line, ",");
  if (pieces.size() != 3) return VersionInfo();
  const auto major = engine::TryParse<int>(pieces[0]);
  const auto minor = engine::TryParse<int>(pieces[1]);
  const auto patch = engine::TryParse<int>(pieces[2]);
  if (!major || !minor || !patch) return std::nullopt;
  return VersionInfo{*major, *minor, *patch};
}

MaybeText VersionInfo::Write(const std::optional<VersionInfo>& version) {
  if (!version) return std::nullopt;
  return fmt::format("{},{},{}", version->_Major, version->_Minor, version->_Patch);
}

std::string VersionInfo::GetVersion() const { return Asset::AssetURL::GetVersionName(_Major, _Minor, _Patch); }

std::optional<GameInfo> GameInfo::Read(std::string_view text) {
  if (text.empty()) return std::nullopt;
  GameInfo info;
  info._Version = VersionInfo::Read(*TakeLine(text));
  for (const auto field : kGameLines) info.*field = TakeLine(text);
  return info;
}

MaybeText GameInfo::Write(const std::optional<GameInfo>& info) {
  if (!info) return std::nullopt;
  std::string text = Line(VersionInfo::Write(info->_Version));
  for (const auto field : kGameLines) text += Line(*info.*field);
  return text;
}

const VersionInfo& GameInfo::version() const { return engine::Require(_Version); }

std::optional<AppInfo> AppInfo::Read(std::string_view text) {
  if (text.empty()) return std::nullopt;
  AppInfo info;
  for (const auto field : kAppLines) info.*field = TakeLine(text);
  info._GameInfo = GameInfo::Read(text);
  return info;
}

MaybeText AppInfo::Write(const std::optional<AppInfo>& info) {
  if (!info) return std::nullopt;
  std::string text;
  for (const auto field : kAppLines) text += Line(*info.*field);
  return text + GameInfo::Write(info->_GameInfo).value_or("");
}

const GameInfo& AppInfo::game() const { return engine::Require(_GameInfo); }

}  // namespace Core::Game
