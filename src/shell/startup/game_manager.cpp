/*
 * Runs the update at start-up as a chain of steps, each started from the callback of the one
 * before: local app info, local manifest, stored patch info, remote info, remote manifest,
 * bundles, server list, preload, and at last the caller's callback and the clean-up. The steps
 * share _AppInfo, whose game info is replaced as newer info is accepted, and the list of bundles
 * to fetch. A step that cannot go on shows a prompt and returns, so the chain rests until the
 * player acts. Init has to come first, as it creates the panel and the loaders.
 */
#include "shell/startup/game_manager.h"
#include "scene/camera/camera_manager.h"

#include <fmt/core.h>

#include "aquarium/fronts/tankora_manager.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/world/template.h"
#include "fishing/facade/fishing_manager.h"
#include "foundation/files/file_tools.h"
#include "foundation/text/language_manager.h"
#include "foundation/urls/url_utils.h"
#include "platform/bridge/plugin_tool.h"
#include "shell/assets/asset_manager.h"
#include "shell/update/basicloader.h"
#include "shell/update/ui_version.h"
#include "ui/layers/ui_layer_tree.h"

namespace Core::Game {
using ::Game::CameraX::CameraManager;

namespace {

namespace AssetURL = Asset::AssetURL;
namespace FileTools = GameBase::FileExt::FileTools;
using Asset::AssetManager;
using Asset::AssetManifest;
using Asset::AssetType;
using engine::Application;
using engine::State;
using GameBase::UrlExt::UrlUtils::GetNoCachedUrl;

constexpr std::string_view kPanelTemplate = "Version/UIVersionPanel";
// The total in the "2 / 5" captions and the divisor of the bar. A new step has to raise it and
// number its own call of ShowUpdateVersionStep.
constexpr int kSteps = 5;
// Passed to both downloaders. The prompts for a retry come on top of it, each starting a fresh
// load.
constexpr int kTries = 3;

/// The ids of the panel's language texts.
namespace TextId {
// Some texts are used as they stand, while those of kDownloading and kBundleFailed are patterns
// that get values filled in. This one is put in front of the step counter.
constexpr std::string_view kStep = "4";
constexpr std::string_view kDownloading = "5";
constexpr std::string_view kFetchingServerList = "6";
constexpr std::string_view kNotSaved = "7";
constexpr std::string_view kFileFailed = "8";
constexpr std::string_view kRetry = "9";
constexpr std::string_view kGetApp = "10";
constexpr std::string_view kRestart = "11";
constexpr std::string_view kQuit = "12";
constexpr std::string_view kDownload = "13";
constexpr std::string_view kBundleFailed = "14";
constexpr std::string_view kServerListFailed = "15";
constexpr std::string_view kNewAppNeeded = "16";
constexpr std::string_view kRestartNeeded = "17";
constexpr std::string_view kQuitNeeded = "18";
constexpr std::string_view kNotOnWifi = "19";
constexpr std::string_view kPreloading = "20";
}  // namespace TextId

std::string Language(std::string_view id) { return LanguageManager::Instance().GetLanguage(id); }

/// What the rest of start-up loads synchronously, and so must find loaded.
std::vector<Asset::AssetName> PreloadList() {
  return {
      {AssetType::Lua, std::string(AssetURL::GetLuaAssetName())},
      {AssetType::Shader, std::string(AssetURL::SHADER_ASSET_NAME)},
      {AssetType::Fishing, std::string(FishingManager::Template_Fishing)},
      {AssetType::Fishing, std::string(Tankora::TankoraManager::Prefab_Aquarium)},
      {AssetType::Fishing, std::string(CameraManager::Template_ScreenShotCam)},
      {AssetType::Fishing, std::string(CameraManager::Template_UIModelCamera)},
  };
}

std::string GetLocalLoadPath(const std::string& path) {
  return path.starts_with("jar:file://") ? path : "file://" + path;
}

// Info can be read and still lack a version; callers treat that like info that cannot be read.
bool HasVersion(const std::optional<GameInfo>& info) { return info && info->_Version; }

/// Bundles hold the scripts, so nothing is kept but exactly what the manifest names.
bool IsGenuine(const Asset::AssetInfo& entry, std::string_view bytes) {
  if (AssetManifest::Describes(entry, bytes)) return true;
  engine::LogError(fmt::format("The bundle {} is not what the manifest describes", entry._Hash));
  return false;
}

void QuitApp() { State<Application>().Quit(); }

/// A program cannot start itself again on a phone; the player has to.
void RestartApp() { QuitApp(); }

}  // namespace

// The UI layer tree has to be set up before this call, since the panel is added to one of its
// layers. The callback is held until Finish calls it.
void GameManager::Init(engine::Callback<> onComplete) {
  _InitCallBack = std::move(onComplete);
  CameraManager::Instance().SetUICameraClearFlag(static_cast<int>(engine::ClearMode::Color));

  const auto original = engine::LoadBuiltIn<engine::Template>(kPanelTemplate);
  engine::Node& panel = engine::Instantiate(engine::Require(original));
  _UIVersion = panel.GetComponent<UIVersion>();
  UI::UIFramework::UILayerTree::Instance().AddToLayer(UI::UIFramework::UILayer::FirstUILayer, panel);
  // The panel has to be ready before InitLocalAppInfo, whose first act is to write a caption on
  // it.
  _UIVersion->SetSliderEnable(true).SetNoticePanelEnable(false).SetUpdatePanelEnable(false).SetTips("").SetProgress(0);

  _Basicloader = node().AddComponent<Basicloader>();
  _FileDownloader = node().AddComponent<FileDownloader>();
  _AssetDownloader = node().AddComponent<AssetDownloader>();
  InitLocalAppInfo();
}

void GameManager::InitLocalAppInfo() {
  if (const auto platform = PluginTool::Instance()) platform->BIGameLoadStart();
  ShowUpdateVersionStep(1);
  const auto onText = [this](const std::string& text) {
    auto info = AppInfo::Read(text);
    // Checked before _AppInfo is set, so the later steps can count on a game info that has a
    // version. Local files get no retry prompt; the player is asked to restart.
    if (!info || !HasVersion(info->_GameInfo)) return ShowUpdatePanelToRestartApp();
    _AppInfo = std::move(info);
    InitLocalAssetManifest();
  };
  DownloadFile(GetLocalLoadPath(AssetURL::GetLocalAppInfoFilePath()), onText,
               [this] { ShowUpdatePanelToRestartApp(); });
}

void GameManager::InitLocalAssetManifest() {
  ShowUpdateVersionStep(2);
  const auto onText = [this](const std::string& text) {
    const auto manifest = AssetManifest::Read(text);
    if (!manifest) return ShowUpdatePanelToRestartApp();
    // The asset manager gets the local manifest here, ahead of the patch manifest that
    // OnRemoteAssetManifest gives it.
    AssetManager::Instance().InitLocalManifest(manifest);
    InitPatchGameInfo();
  };
  DownloadFile(GetLocalLoadPath(AssetURL::GetLocalAssetManifestFilePath()), onText,
               [this] { ShowUpdatePanelToRestartApp(); });
}

void GameManager::InitPatchGameInfo() {
  ShowUpdateVersionStep(3);
  const std::string path = AssetURL::GetPatchGameInfoFilePath();
  // Without a stored patch info there is nothing to compare or discard.
  if (!FileTools::IsExistFile(path)) return InitRemoteGameInfoFile();

  // Used when the stored info is unreadable or was made for another major or minor version, as
  // after an update of the app from 1.2 to 1.3. The whole patch directory goes, since its bundles
  // belong to that info. Guarded keeps a failed clearing from stopping the chain.
  const auto discardPatches = [this] {
    engine::Guarded([] { FileTools::ClearDirectory(AssetURL::PatchDirPath()); });
    InitRemoteGameInfoFile();
  };
  const auto onText = [this, discardPatches](const std::string& text) {
    const auto patched = GameInfo::Read(text);
    if (!HasVersion(patched) || !FitsThisApp(*patched)) return discardPatches();
    // From here on the patched info stands in for the installed one, also when the next step finds
    // no remote to ask.
    _AppInfo->_GameInfo = patched;
    InitRemoteGameInfoFile();
  };
  DownloadFile(GetLocalLoadPath(path), onText, discardPatches);
}

void GameManager::InitRemoteGameInfoFile() {
  ShowUpdateVersionStep(4);
  // With no address to ask, the game starts with what it has. It still goes through
  // UpdateVersionComplete, so the server list and the preload are not skipped.
  if (engine::IsAbsentOrEmpty(_AppInfo->_CdnURL)) return UpdateVersionComplete();
  DownloadFile(GetNoCachedUrl(AssetURL::GetRemoteGameInfoFilePath(remote())), {this, &GameManager::OnRemoteGameInfo},
               [this] {
                 // The retry enters the whole step again, so it builds a new address and shows the
                 // step's caption again.
                 ShowUpdatePanelToRetryDownloadFile({this, &GameManager::InitRemoteGameInfoFile});
               });
}

void GameManager::OnRemoteGameInfo(const std::string& text) {
  const auto offered = GameInfo::Read(text);
  // The stored info is left alone here, so the prompt opens the app address that was known before.
  if (!HasVersion(offered)) return ShowUpdatePanelToOpenAppURL();
  // Has to be worked out before the assignment below. FitsThisApp compares with the current game
  // info, and afterwards the offer would be compared with itself and always fit.
  const bool fits = FitsThisApp(*offered);
  _AppInfo->_GameInfo = offered;  // Also when it does not fit, for its address of the new app.
  if (!fits) return ShowUpdatePanelToOpenAppURL();
  // An offer of 1.2.0 has no patch to fetch, while 1.2.3 goes on to the manifest of that version.
  if (offered->GetPatch() <= 0) return UpdateVersionComplete();
  InitRemoteAssetManifest();
}

void GameManager::InitRemoteAssetManifest() {
  ShowUpdateVersionStep(5);
  // The version in this address is the offered one, which OnRemoteGameInfo has just stored.
  DownloadFile(GetNoCachedUrl(AssetURL::GetRemoteAssetManifestFilePath(remote(), game().GetVersion())),
               {this, &GameManager::OnRemoteAssetManifest}, [this] {
                 ShowUpdatePanelToRetryDownloadFile({this, &GameManager::InitRemoteAssetManifest});
               });
}

void GameManager::OnRemoteAssetManifest(const std::string& text) {
  const auto manifest = AssetManifest::Read(text);
  if (!manifest) return ShowUpdatePanelToRestartApp();
  // InitPatchManifest fills both through references, so they start from nothing and hold no
  // remains of an earlier list.
  _DownloadAssetList.clear();
  _DownloadTotalSize = 0;
  AssetManager::Instance().InitPatchManifest(manifest, _DownloadAssetList, _DownloadTotalSize);
  if (_DownloadAssetList.empty()) return UpdateVersionComplete();

  // Should this fail, so will the first save, which tells the player.
  engine::Guarded([] { FileTools::CreateDirectory(AssetURL::PatchDirPath()); });
  // Asked once, before the first bundle. The prompt's button makes the same call as the line
  // below.
  if (State<Application>().reachability != Application::Reachability::LocalNetwork) return ShowUpdatePanelToUseWIFI();
  DownloadAsset(0);
}

// Fetches one bundle at a time; a finished one starts the next through the callback. An index past
// the end is the normal way out. The list must not change meanwhile, because the callbacks and the
// retry prompt refer to it by index.
void GameManager::DownloadAsset(std::size_t index) {
  if (index >= _DownloadAssetList.size()) return UpdateVersionComplete();
  ShowDownloadAssetProgress(index, 0);

  // The callbacks outlive this call, so they take their own copy of this handle and of onError.
  const auto entry = _DownloadAssetList[index];
  const auto onError = [this, index] { ShowUpdatePanelToRetryDownloadAsset(index); };
  const auto onProgress = [this, index](float progress) { ShowDownloadAssetProgress(index, progress); };
  const auto onComplete = [=, this](const std::string&, const std::string& bytes) {
    // Bytes that do not match end in the same prompt as a failed download, and nothing is written.
    if (!IsGenuine(*entry, bytes)) return onError();
    // On a full disk a retry would fail the same way. Going on instead costs nothing lasting: this run plays the
    // bundle from memory, and the next start finds it missing and fetches it again.
    if (!SaveAsset(*entry->LoadPath, bytes)) entry->Unsaved = std::make_shared<const std::string>(bytes);
    DownloadAsset(index + 1);
  };
  _AssetDownloader->Load(AssetURL::GetRemoteAssetPath(remote(), game().GetVersion(), entry->_Hash), onComplete, onError,
                         onProgress, kTries);
}

// Reports a failed write in the log and on the panel, and leaves the consequence to the caller:
// DownloadAsset keeps the bytes in memory, and SaveGameInfo goes on. Exceptions other than IoError
// pass through.
bool GameManager::SaveAsset(const std::string& path, std::string_view bytes) try {
  engine::WriteFileAtomically(path, bytes);
  return true;
} catch (const engine::IoError& error) {
  engine::LogException(error);
  ShowCaption(Language(TextId::kNotSaved));
  return false;
}

void GameManager::UpdateVersionComplete() {
  if (const auto platform = PluginTool::Instance()) platform->BIGameLoadOver();
  // Saved only now, when no bundle is left to fetch. If the app is closed halfway, the next start
  // still reads the earlier info and not one that promises bundles it lacks.
  SaveGameInfo();
  DownloadServerList();
}

void GameManager::SaveGameInfo() { SaveAsset(AssetURL::GetPatchGameInfoFilePath(), *GameInfo::Write(game())); }

void GameManager::DownloadServerList() {
  _UIVersion->SetTips(Language(TextId::kFetchingServerList)).SetProgress(1);
  const std::string address = GetNoCachedUrl(game()._ServerListURL.value_or(""));
  // An address that is missing or of another kind is no error: the game goes on, and _ServerList
  // stays as it was.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return InitBasicModules();
  const auto onText = [this](const std::string& text) {
    _ServerList = text;
    InitBasicModules();
  };
  DownloadFile(address, onText, [this] { ShowUpdatePanelToRetryDownloadServerList(); });
}

void GameManager::InitBasicModules() {
  SplitLoginParam();
  ShowPreloadProgress(0);
  const auto onComplete = [this] {
    ShowPreloadProgress(1);
    // The routine waits first, so Dispose does not destroy the loader from within the loader's own
    // callback.
    StartRoutine(Finish());
  };
  _Basicloader->Load(PreloadList(), onComplete, [this](const auto&, float progress) { ShowPreloadProgress(progress); });
}

// "1|abc|x" gives the type "1", the login code "abc" and the AD code "x". With "1" alone the two
// codes keep their values, and pieces after the third are ignored. Without a parameter all three
// stay as they are.
void GameManager::SplitLoginParam() {
  if (!game()._LoginParam) return;
  const std::vector<std::string> pieces = engine::Split(*game()._LoginParam, "|");
  _LoginType = pieces[0];
  if (pieces.size() > 1) _LoginCode = pieces[1];
  if (pieces.size() > 2) _ADCode = pieces[2];
}

/// While a load is under way nothing but the panel is on the screen, and the loads move on once a frame. A prompt
/// and the last short wait keep the usual frame rate.
void GameManager::OnUpdate() {
  // The panel marks the update as running. Before Init and after Dispose this leaves the frame
  // rate alone, so other code can set it.
  if (!_UIVersion) return;
  // Copes with a loader that is not there, as Init sets the panel before it adds them.
  const auto busy = [](const auto& part) { return part && part->IsBusy(); };
  State<Application>().unthrottled = busy(_Basicloader) || busy(_FileDownloader) || busy(_AssetDownloader);
}

engine::Routine GameManager::Finish() {
  co_await engine::Seconds(0.1f);
  // Called before Dispose, which drops the callback. The panel therefore still covers the screen
  // while the caller sets up its modules.
  _InitCallBack();
  Dispose();
}

void GameManager::Dispose() {
  engine::Destroy(_Basicloader);
  // The two have different types and are handled here through their common base. Each is disposed
  // of before its component is destroyed.
  for (const auto& downloader : std::initializer_list<engine::Ref<Downloader>>{_FileDownloader, _AssetDownloader}) {
    if (downloader) downloader->Dispose();
    engine::Destroy(downloader);
  }
  // The member is emptied before the panel is destroyed, so OnUpdate and WaitingPrompt see at once
  // that the update is over.
  if (const auto panel = std::exchange(_UIVersion, nullptr)) engine::Destroy(panel->node());
  _InitCallBack = nullptr;
  // OnUpdate no longer resets this once the panel is gone, so it has to be done here.
  State<Application>().unthrottled = false;
}

// To an app at 1.4.2, 1.4.9 fits and 1.5.0 does not: a patch brings content only, and the rest
// needs a new app.
bool GameManager::FitsThisApp(const GameInfo& info) const {
  return info.GetMajor() == game().GetMajor() && info.GetMinor() == game().GetMinor();
}

// Built anew for each address, so it follows the game info as the steps replace it. Parts that are
// not set become empty text.
AssetURL::Remote GameManager::remote() const {
  return {GetCdnURL().value_or(""), GetName().value_or(""), GetPlatform().value_or(""), GetTag().value_or(""),
          GetSubTag().value_or("")};
}

// For small text files: it passes on the text, drops the raw bytes and asks for no progress.
void GameManager::DownloadFile(std::string address, engine::Callback<void(const std::string&)> onText, Action onError) {
  const auto onComplete = [onText](const std::string& text, const std::string&) { onText(text); };
  _FileDownloader->Load(std::move(address), onComplete, std::move(onError), nullptr, kTries);
}

// Step 2 shows "(2 / 5)" after the text and puts the bar at 0.4.
void GameManager::ShowUpdateVersionStep(int step) {
  _UIVersion->SetTips(fmt::format("{}({} / {})", Language(TextId::kStep), step, kSteps))
      .SetProgress(static_cast<float>(step) / kSteps);
}

// Each bundle counts the same, whatever its size: half of the second of four is (1 + 0.5) / 4 =
// 0.375, shown as 37.50. The size is that of the whole download in full megabytes, so 5,000,000
// bytes show as 4. The list must not be empty, which OnRemoteAssetManifest sees to.
void GameManager::ShowDownloadAssetProgress(std::size_t index, float progress) {
  constexpr std::int64_t kMegabyte = 1 << 20;
  const float fraction = (static_cast<float>(index) + progress) / static_cast<float>(_DownloadAssetList.size());
  const std::string percent = engine::ToText(fraction * 100, "f2");
  _UIVersion->SetTips(engine::Format(Language(TextId::kDownloading), percent, _DownloadTotalSize / kMegabyte))
      .SetProgress(fraction);
}

void GameManager::ShowPreloadProgress(float progress) {
  _UIVersion->SetTips(Language(TextId::kPreloading)).SetProgress(progress);
}

void GameManager::ShowPrompt(std::string text, std::string_view labelId, Action action) {
  // Has to come before the text is moved into the panel.
  SayWhenUnseen(text);
  _UIVersion->SetUpdatePanelEnable(true)
      .SetUpdateTips(std::move(text))
      .SetUpdateActionLabel(Language(labelId))
      .SetUpdateActionCallback(std::move(action));
}

void GameManager::ShowCaption(std::string text) {
  SayWhenUnseen(text);
  _UIVersion->SetTips(std::move(text));
}

// Without a display nobody can read the panel, so its prompts and captions go to the log.
void GameManager::SayWhenUnseen(std::string_view text) {
  if (State<Application>().headless) engine::LogWarning(text);
}

// Gives the text of an open prompt, and nothing while the update runs on or after the panel is
// gone.
MaybeText GameManager::WaitingPrompt() const {
  if (!_UIVersion || !_UIVersion->_UpdatePanel->activeSelf()) return std::nullopt;
  return _UIVersion->_UpdateTextTips->text();
}

void GameManager::ShowUpdatePanelToRetryDownloadFile(Action step) {
  ShowPrompt(Language(TextId::kFileFailed), TextId::kRetry, std::move(step));
}

void GameManager::ShowUpdatePanelToRetryDownloadAsset(std::size_t index) {
  // The action can run long after this call, so it holds a Ref to this object. It resumes at the
  // failed bundle and does not fetch the earlier ones again.
  ShowPrompt(engine::Format(Language(TextId::kBundleFailed), _DownloadAssetList[index]->_Hash), TextId::kRetry,
             [self = engine::Ref(this), index] { self->DownloadAsset(index); });
}

void GameManager::ShowUpdatePanelToRetryDownloadServerList() {
  // Goes back to the server list alone, so the end of the update is not reported to the platform
  // twice.
  ShowPrompt(Language(TextId::kServerListFailed), TextId::kRetry, {this, &GameManager::DownloadServerList});
}

void GameManager::ShowUpdatePanelToOpenAppURL() {
  ShowPrompt(Language(TextId::kNewAppNeeded), TextId::kGetApp, {this, &GameManager::OpenAppURL});
}

void GameManager::ShowUpdatePanelToRestartApp() {
  ShowPrompt(Language(TextId::kRestartNeeded), TextId::kRestart, &RestartApp);
}

void GameManager::ShowUpdatePanelToQuiteApp() { ShowPrompt(Language(TextId::kQuitNeeded), TextId::kQuit, &QuitApp); }

void GameManager::ShowUpdatePanelToUseWIFI() {
  ShowPrompt(Language(TextId::kNotOnWifi), TextId::kDownload, [self = engine::Ref(this)] { self->DownloadAsset(0); });
}

void GameManager::OpenAppURL() const {
  // Without an address the button does nothing.
  if (!engine::IsAbsentOrEmpty(game()._AppURL)) State<Application>().OpenUrl(*game()._AppURL);
}

}  // namespace Core::Game
