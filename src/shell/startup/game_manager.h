#pragma once

#include "engine/core/callback.h"
#include "foundation/singleton/singleton_component.h"
#include "shell/assets/asset_url.h"
#include "shell/update/app_info.h"
#include "shell/update/downloader.h"

class UIVersion;

namespace Core::Game {

class Basicloader;

/// The start-up updater. It brings the patch folder up to the update server's version, fetches the server list and
/// preloads the basic assets, showing each step on the update panel and asking the player whenever one cannot go on.
/// Afterwards it serves the app's and the game's info. docs/protocol.md describes the server.
class GameManager : public Utils::Singleton::SingletonComponent<GameManager> {
 public:
  static constexpr std::string_view LOGIN_ACC = "1";
  static constexpr std::string_view LOGIN_WX = "2";
  static constexpr std::string_view LOGIN_KQ = "3";
  static constexpr std::string_view LOGIN_WM = "4";
  static constexpr std::string_view LOGIN_RB = "5";
  static constexpr std::string_view LOGIN_PELIDO_ANDROID = "6";
  static constexpr std::string_view LOGIN_PELIDO_IOS = "7";

  using SingletonComponent::Init;
  /// Shows the panel and starts the update. `onComplete` is called once, in a later frame, unless a prompt is left
  /// unanswered.
  void Init(engine::Callback<> onComplete);
  /// Starts the steps again on the panel that Init has put up.
  void UpdateVersionBegin() { InitLocalAppInfo(); }

  // Absent until the app info has been read.
  MaybeText GetName() const { return FromApp(&AppInfo::GetName); }
  MaybeText GetPlatform() const { return FromApp(&AppInfo::GetPlatform); }
  MaybeText GetTag() const { return FromApp(&AppInfo::GetTag); }
  MaybeText GetSubTag() const { return FromApp(&AppInfo::GetSubTag); }
  MaybeText GetChannel() const { return FromApp(&AppInfo::GetChannel); }
  MaybeText GetCdnURL() const { return FromApp(&AppInfo::GetCdnURL); }
  MaybeText GetVersion() const { return FromApp(&AppInfo::GetVersion); }
  MaybeText GetAppURL() const { return FromApp(&AppInfo::GetAppURL); }
  MaybeText GetServerListURL() const { return FromApp(&AppInfo::GetServerListURL); }
  MaybeText GetAccountParam() const { return FromApp(&AppInfo::GetAccountParam); }
  MaybeText GetPostParam() const { return FromApp(&AppInfo::GetPostParam); }
  MaybeText GetAgentParam() const { return FromApp(&AppInfo::GetAgentParam); }
  MaybeText GetExchangeParam() const { return FromApp(&AppInfo::GetExchangeParam); }
  MaybeText GetLoginParam() const { return FromApp(&AppInfo::GetLoginParam); }
  MaybeText GetLogParam() const { return FromApp(&AppInfo::GetLogParam); }
  MaybeText GetPlatformParam() const { return FromApp(&AppInfo::GetPlatformParam); }
  MaybeText GetJsonParam() const { return FromApp(&AppInfo::GetJsonParam); }
  MaybeText GetRechargeCallbackURL() const { return FromApp(&AppInfo::GetRechargeCallbackURL); }

  /// Absent when the game info names no http(s) address for it.
  const MaybeText& GetServerList() const { return _ServerList; }
  const std::string& GetLoginType() const { return _LoginType; }
  const std::string& GetLoginCode() const { return _LoginCode; }
  const std::string& GetADCode() const { return _ADCode; }
  void SetLoginCode(std::string code) { _LoginCode = std::move(code); }

  /// The one prompt that no step puts up.
  void ShowUpdatePanelToQuiteApp();
  /// The text of the prompt that the update waits at, when the panel shows one.
  MaybeText WaitingPrompt() const;

 private:
  using Action = engine::Callback<>;

  template <class Getter>
  MaybeText FromApp(Getter get) const {
    return _AppInfo ? MaybeText((*_AppInfo.*get)()) : std::nullopt;
  }
  const GameInfo& game() const { return *_AppInfo->_GameInfo; }
  bool FitsThisApp(const GameInfo& info) const;
  Asset::AssetURL::Remote remote() const;

  // The steps, in order.
  void InitLocalAppInfo();
  void InitLocalAssetManifest();
  void InitPatchGameInfo();
  void InitRemoteGameInfoFile();
  void OnRemoteGameInfo(const std::string& text);
  void InitRemoteAssetManifest();
  void OnRemoteAssetManifest(const std::string& text);
  void DownloadAsset(std::size_t index);
  bool SaveAsset(const std::string& path, std::string_view bytes);
  void UpdateVersionComplete();
  void SaveGameInfo();
  void DownloadServerList();
  void InitBasicModules();
  void SplitLoginParam();
  void OnUpdate() override;
  engine::Routine Finish();
  void Dispose();

  void DownloadFile(std::string address, engine::Callback<void(const std::string&)> onText, Action onError);
  void ShowUpdateVersionStep(int step);
  void ShowDownloadAssetProgress(std::size_t index, float progress);
  void ShowPreloadProgress(float progress);

  void ShowPrompt(std::string text, std::string_view labelId, Action action);
  void ShowCaption(std::string text);
  /// Without a window nobody sees the panel, so what it asks or reports is logged too, once each time it is shown.
  static void SayWhenUnseen(std::string_view text);
  void ShowUpdatePanelToRetryDownloadFile(Action step);
  void ShowUpdatePanelToRetryDownloadAsset(std::size_t index);
  void ShowUpdatePanelToRetryDownloadServerList();
  void ShowUpdatePanelToOpenAppURL();
  void ShowUpdatePanelToRestartApp();
  void ShowUpdatePanelToUseWIFI();
  void OpenAppURL() const;

  /// When it is there, it has a game info with a version: the app's own, until the patch folder or the server has one.
  std::optional<AppInfo> _AppInfo;
  MaybeText _ServerList;
  std::string _LoginType{LOGIN_ACC};
  std::string _LoginCode = "0";
  std::string _ADCode = "0";

  // These serve only while the update runs.
  Action _InitCallBack;
  engine::Ref<UIVersion> _UIVersion;
  engine::Ref<Basicloader> _Basicloader;
  engine::Ref<FileDownloader> _FileDownloader;
  engine::Ref<AssetDownloader> _AssetDownloader;
  std::vector<std::shared_ptr<Asset::AssetInfo>> _DownloadAssetList;
  std::int64_t _DownloadTotalSize = 0;
};

}  // namespace Core::Game
