#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

// The records of app.txt and game.txt, which hold a field a line. They are plain values. Reading empty text gives
// nothing; a field whose line is missing is absent, and is written as an empty line.
namespace Core::Game {

using engine::MaybeText;

struct VersionInfo {
  /// From "major,minor,patch". Nothing when a piece is no integer; 1.1.0 when there are not three.
  static std::optional<VersionInfo> Read(std::string_view line);
  static MaybeText Write(const std::optional<VersionInfo>& version);

  VersionInfo Copy() const { return *this; }
  void Save(const VersionInfo& other) { *this = other; }

  int GetMajor() const { return _Major; }
  int GetMinor() const { return _Minor; }
  int GetPatch() const { return _Patch; }
  /// "1.2.5".
  std::string GetVersion() const;

  int _Major = 1;
  int _Minor = 1;
  int _Patch = 0;
};

struct GameInfo {
  static std::optional<GameInfo> Read(std::string_view text);
  static MaybeText Write(const std::optional<GameInfo>& info);

  GameInfo Copy() const { return *this; }
  void Save(const GameInfo& other) { *this = other; }

  // These four throw a NullReferenceError without a version.
  int GetMajor() const { return version().GetMajor(); }
  int GetMinor() const { return version().GetMinor(); }
  int GetPatch() const { return version().GetPatch(); }
  std::string GetVersion() const { return version().GetVersion(); }

  const MaybeText& GetAppURL() const { return _AppURL; }
  const MaybeText& GetServerListURL() const { return _ServerListURL; }
  const MaybeText& GetAccountParam() const { return _AccountParam; }
  const MaybeText& GetPostParam() const { return _PostParam; }
  const MaybeText& GetAgentParam() const { return _AgentParam; }
  const MaybeText& GetExchangeParam() const { return _ExchangeParam; }
  const MaybeText& GetLoginParam() const { return _LoginParam; }
  const MaybeText& GetLogParam() const { return _LogParam; }
  const MaybeText& GetPlatformParam() const { return _PlatformParam; }
  const MaybeText& GetJsonParam() const { return _JsonParam; }
  const MaybeText& GetRechargeCallbackURL() const { return _RechargeCallbackURL; }

  std::optional<VersionInfo> _Version = VersionInfo();
  MaybeText _AppURL;  ///< Where a new version of the app can be had.
  MaybeText _ServerListURL;
  MaybeText _AccountParam;
  MaybeText _PostParam;
  MaybeText _AgentParam;
  MaybeText _ExchangeParam;
  MaybeText _LoginParam;  ///< "type|code|advert code".
  MaybeText _LogParam;    ///< For LogControl::InitLog.
  MaybeText _PlatformParam;
  MaybeText _JsonParam;
  MaybeText _RechargeCallbackURL;

 private:
  const VersionInfo& version() const;
};

struct AppInfo {
  /// Six lines, and then a game info.
  static std::optional<AppInfo> Read(std::string_view text);
  static MaybeText Write(const std::optional<AppInfo>& info);

  AppInfo Copy() const { return *this; }
  void Save(const AppInfo& other) { *this = other; }

  const MaybeText& GetName() const { return _Name; }
  const MaybeText& GetPlatform() const { return _Platform; }
  const MaybeText& GetTag() const { return _Tag; }
  const MaybeText& GetSubTag() const { return _SubTag; }
  const MaybeText& GetChannel() const { return _Channel; }
  const MaybeText& GetCdnURL() const { return _CdnURL; }

  // These throw a NullReferenceError without a game info.
  int GetMajor() const { return game().GetMajor(); }
  int GetMinor() const { return game().GetMinor(); }
  int GetPatch() const { return game().GetPatch(); }
  std::string GetVersion() const { return game().GetVersion(); }
  const MaybeText& GetAppURL() const { return game()._AppURL; }
  const MaybeText& GetServerListURL() const { return game()._ServerListURL; }
  const MaybeText& GetAccountParam() const { return game()._AccountParam; }
  const MaybeText& GetPostParam() const { return game()._PostParam; }
  const MaybeText& GetAgentParam() const { return game()._AgentParam; }
  const MaybeText& GetExchangeParam() const { return game()._ExchangeParam; }
  const MaybeText& GetLoginParam() const { return game()._LoginParam; }
  const MaybeText& GetLogParam() const { return game()._LogParam; }
  const MaybeText& GetPlatformParam() const { return game()._PlatformParam; }
  const MaybeText& GetJsonParam() const { return game()._JsonParam; }
  const MaybeText& GetRechargeCallbackURL() const { return game()._RechargeCallbackURL; }

  MaybeText _Name = "";
  MaybeText _Platform = "";
  MaybeText _Tag = "";
  MaybeText _SubTag = "";
  MaybeText _Channel = "";
  MaybeText _CdnURL = "";  ///< The update server. Without one there is no check for updates.
  std::optional<GameInfo> _GameInfo = GameInfo();

 private:
  const GameInfo& game() const;
};

}  // namespace Core::Game
