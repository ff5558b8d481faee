/*
 * Tests the start of the app, from reading version files to downloading an update and running the
 * new scripts. Some tests run the player as a separate process and judge its output and exit
 * status; others boot the app in this process, step its frames and tap the buttons of the update
 * panel. The Update fixture prepares a copy of the sample and a local server with a newer version,
 * and tests then break a single answer or file. Both ways of running share one data folder, so a
 * start finds what an earlier one saved.
 */
#include <filesystem>
#include <future>

#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/application.h"
#include "engine/device/native_bridge.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "foundation/settings/global.h"
#include "foundation/text/language_manager.h"
#include "shell/assets/asset_manifest.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/update/game_version.h"
#include "shell/update/ui_version.h"
#include "support/build_paths.h"
#include "support/http_server.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace testing_support;
using namespace Core::Game;
using engine::Application;
using engine::ReadFile;
using engine::State;

TEST(VersionFiles, AreReadLineByLine) {
  // Spaces and a sign are accepted. A wrong number of parts falls back to 1.1.0, and the comma at
  // the end of "2,3,4," counts as starting a fourth part. A part that is no number, or an empty
  // line, gives no version at all.
  const std::pair<const char*, const char*> versions[] = {{" 2 , 3,+4", "2.3.4"}, {"-1,0,7", "-1.0.7"},
                                                          {"2,3", "1.1.0"},       {"2,3,4,", "1.1.0"},
                                                          {"2,x,4", "none"},      {"", "none"}};
  for (const auto& [line, name] : versions) {
    const auto version = VersionInfo::Read(line);
    EXPECT_EQ(version ? version->GetVersion() : "none", name) << line;
  }

  // Six lines end before the version line, so there is no game info.
  EXPECT_FALSE(AppInfo::Read("n\np\nt\ns\nc\nu\n")->_GameInfo);
  // All three kinds of line end are understood. An empty line gives an empty string, as for the
  // sub tag, while a line that is not there gives nullopt.
  const auto app = AppInfo::Read("n\r\np\rt\n\nc\nu\n1,2,3\r\nshop");
  EXPECT_EQ(app->GetSubTag(), "");
  EXPECT_EQ(app->GetServerListURL(), std::nullopt);
  // Writing uses plain line feeds and fills the game info up to twelve lines: the version, shop
  // and ten empty ones.
  EXPECT_EQ(AppInfo::Write(app), "n\np\nt\n\nc\nu\n1,2,3\nshop\n" + std::string(10, '\n'));

  GameVersion version;
  version.AnalyseVersion("1.2.3");
  // The parts are compared from the left, so 1.2.3 beats 1.1.9 in spite of its lower last part. A
  // version is not greater than itself.
  EXPECT_TRUE((version > GameVersion{1, 1, 9}) && !(version > GameVersion{1, 2, 3}));
  EXPECT_THROW(version.AnalyseVersion("1.x.3"), engine::FormatError);
}

TEST(StartUp, RunsTheEntryScriptAndShutsDownInOrder) {
  const TemporaryFolder data;
  const Outcome sample =
      RunProcess({BuildPath("tightline"), "--no-render", "--fixed-dt=0.03", "--frames=90", "--data=" + data.path()});
  EXPECT_EQ(sample.status, 0);
  EXPECT_THAT(sample.err, Not(AnyOf(HasSubstr("[error]"), HasSubstr("[exception]"))));

  // Each event prints whether the network control and the version panel exist, then sets a timer
  // to leave. The login event comes while the panel is still up. The quit event carries the exit
  // status 0 and comes while NetControl still exists, so scripts can use it one last time.
  const Outcome script = RunScript(R"(
    function LuaEventDispatch(event, value)
      print(event, value, Net.NetControl.Exists, Engine.Node.Find("UIVersionPanel") ~= nil)
      ScriptTimer.New():BeginTimerDelay(0.1, LuaExtendLib.ExitApp)
    end)",
                                   {"--no-render"});
  EXPECT_EQ(script.out, "C2L_CHANGE_TO_LOGIN_STATE\tnil\ttrue\ttrue\nC2L_ON_APPLICATION_QUIT\t0\ttrue\tfalse\n");
  EXPECT_EQ(script.status, 0);

  // An error in the entry script ends the process with status 1 instead of leaving it running
  // without scripts.
  const Outcome failing = RunScript("require'Missing'", {"--no-render"});
  EXPECT_EQ(failing.status, 1);
  EXPECT_THAT(failing.err, HasSubstr("Lua file bundle load failed: Missing.lua"));
}

/// The sample as version 1.1.0, and a server that offers a 1.1.1 from the packer.
class Update : public WorldTest {
 protected:
  // Made up of the first four lines of the app.txt that UseServer writes; a change there has to be
  // made here and in PathOf too.
  static constexpr const char* kGameInfo = "/app/os/tag/sub/game.txt";
  static constexpr const char* kManifest = "/app/os/tag/sub/1.1.1/manifest.json";

  Update() {
    // Works on a copy, because tests overwrite and delete files of the app.
    fs::copy(BuildPath("sample"), folder / "app", fs::copy_options::recursive);
    UseServer(server.Url());
    folder.Write("new/app.txt", "");
    folder.Write("new/settings.json", "{}");
    folder.Write("new/Config_Json/tides.json", "[1, 2]");
    // The global updated tells FinishStartUp that this script ran, and the printed line tells the
    // tests that read a process's output. Quitting at the login event ends those processes.
    folder.Write("new/Lua/lua64.bundle/GameApp.lua", R"(
      updated = true
      function LuaEventDispatch(event)
        if event == HostEvent.C2L_CHANGE_TO_LOGIN_STATE then
          print("new script of " .. Core.Game.GameManager.Instance:GetVersion())
          Engine.Quit(0)
        end
      end)");
    EXPECT_EQ(RunProcess({BuildPath("tightline-pack"), folder / "new", folder / "packed"}).status, 0);
    // The hashes come from the packer's manifest, so they must be read before ServeEverything,
    // which registers one path per bundle.
    manifest = ReadFile(folder / "packed/assets/bundles/manifest.json");
    const auto entries = Core::Asset::AssetManifest::Read(manifest).value()._AssetInfoList;
    for (const auto& entry : entries) hashes.push_back(entry->_Hash);
    ServeEverything();
  }

  void UseServer(const std::string& url) {
    // The last line is the version the app believes it has, 1.1.0; the line before it is the
    // server it asks.
    folder.Write("app/assets/bundles/app.txt", "app\nos\ntag\nsub\nshop\n" + url + "\n1,1,0\n");
  }

  void ServeEverything() {
    // The third line is the address of the server list. The eighth holds the login type and code,
    // 2 and abc, and the ninth the 0 that GetADCode returns.
    server.Serve(kGameInfo, "1,1,1\n\n" + server.Url("/servers") + "\n\n\n\n\n2|abc\n1|0|2\n");
    server.Serve(kManifest, manifest);
    server.Serve("/servers", "lake");
    for (const std::string& hash : hashes) server.Serve(PathOf(hash), BundleOf(hash));
  }

  static std::string PathOf(const std::string& hash) { return "/app/os/tag/sub/1.1.1/" + hash + ".bundle"; }
  std::string BundleOf(const std::string& hash) const {
    return ReadFile(folder / "packed/assets/bundles/" + hash + ".bundle");
  }
  std::string Saved(const std::string& hash) const { return dataFolder() + "/bundles/" + hash + ".bundle"; }

  // Empties the server's record, so the next call reports just the requests made in between.
  // Queries are left out.
  std::vector<std::string> TakePaths() {
    std::vector<std::string> paths;
    for (const HttpRequest& request : server.TakeRequests()) paths.push_back(request.path);
    return paths;
  }

  std::vector<std::string> PlayerCommand() const {
    return {BuildPath("tightline"), "--no-render", "--fixed-dt=0.03", "--content=" + folder / "app",
            "--data=" + dataFolder()};
  }

  /// Starts the app inside this process.
  void Boot() {
    // Restart comes first, as it begins the application state anew; a test that wants other
    // settings, such as the reachability, has to make them after Boot.
    Restart();
    State<Application>().drawing = false;
    engine::OpenInstalledApp(folder / "app");
    ASSERT_TRUE(State<engine::Library>().LoadScene("Boot", engine::LoadSceneMode::Single));
    Step();
    // The reference turns null when the panel is destroyed, which the helpers below take as the
    // end of the update.
    panel = world().FindComponents<UIVersion>().at(0);
  }

  void ExpectPrompt(const char* textId, const char* labelId, const std::string& argument = "") {
    // Waits for either outcome, so a start that goes through without a prompt fails on the next
    // line with the text's id instead of using up the time limit.
    ASSERT_TRUE(StepUntil([&] { return !panel || panel->_UpdatePanel->activeSelf(); }, 10));
    ASSERT_TRUE(panel) << "no prompt " << textId;
    EXPECT_EQ(panel->_UpdateTextTips->text(), engine::Format(Language(textId), argument));
    EXPECT_EQ(panel->_UpdateBtnActionLabel->text(), Language(labelId));
    // Drops the errors logged on the way here, so a later check sees newer ones only.
    TakeErrors();
  }

  void Tap(const char* position) {
    // The tap is set two frames ahead, and three steps are enough to reach and handle it.
    engine::PlayInput(engine::Format("{0} tap {1}", engine::Time().frameCount() + 2, position));
    Step(3);
  }
  void TapAction() { Tap("667 260"); }
  void TapClose() { Tap("989 517"); }

  /// Gives whether the new script ran.
  bool FinishStartUp() {
    EXPECT_TRUE(StepUntil([&] { return !panel; }, 10));
    // The sample's own script leaves the global unset, which compares as false.
    return engine::Require(LuaScrManager::Instance().GetMainState()).GetGlobal("updated") == true;
  }

  static std::string Language(const char* id) { return LanguageManager::Instance().GetLanguage(id); }

  TemporaryFolder folder;
  HttpServer server;
  std::string manifest;
  std::vector<std::string> hashes;
  engine::Ref<UIVersion> panel;
};

TEST_F(Update, ThePlayerUpdatesOnceAndRunsTheNewScript) {
  EXPECT_EQ(RunProcess(PlayerCommand()).out, "new script of 1.1.1\n");
  const auto requests = server.TakeRequests();
  ASSERT_THAT(requests, SizeIs(5));
  for (const HttpRequest& request : requests) {
    // A bundle is named by its hash, so its address can stand for one content only. The other
    // files change under the same address and are asked for with a date.
    EXPECT_EQ(request.target.starts_with(request.path + "?date="), !request.path.ends_with(".bundle"))
        << request.target;
  }

  EXPECT_EQ(RunProcess(PlayerCommand()).out, "new script of 1.1.1\n");
  // The saved bundles are used again, while the three files that may have changed are fetched at
  // every start.
  EXPECT_THAT(TakePaths(), ElementsAre(kGameInfo, kManifest, "/servers"));
}

TEST_F(Update, KilledDuringAnyRequestTheNextStartCompletesIt) {
  for (const std::string& path :
       std::vector<std::string>{kGameInfo, kManifest, PathOf(hashes[0]), PathOf(hashes[1]), "/servers"}) {
    // Empties the saved state, so that each path in the list is requested again.
    fs::remove_all(dataFolder() + "/bundles");
    const auto asked = std::make_shared<std::promise<void>>();
    std::promise<void> killed;
    // Reports that the request has arrived, then holds the answer back until the player is dead,
    // so the kill lands in the middle of it. The handler may be copied and may outlive this round,
    // hence the shared promise and the shared future.
    server.Handle(path, [asked, dead = killed.get_future().share()](const auto&) {
      asked->set_value();
      dead.wait();
      return HttpAnswer();
    });
    Process player(PlayerCommand());
    ASSERT_EQ(asked->get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    player.Kill();
    killed.set_value();

    // Also removes the blocking handler, whose promise can be set just once.
    ServeEverything();
    EXPECT_EQ(RunProcess(PlayerCommand()).out, "new script of 1.1.1\n") << path;
  }

  // Cuts a finished bundle short, as a broken write might; the next start has to notice it and
  // fetch the bundle again.
  fs::resize_file(Saved(hashes[0]), 10);
  EXPECT_EQ(RunProcess(PlayerCommand()).out, "new script of 1.1.1\n");
  EXPECT_EQ(ReadFile(Saved(hashes[0])), BundleOf(hashes[0]));
}

TEST_F(Update, EachFailedDownloadCanBeRetriedAgainAndAgain) {
  const std::pair<std::string, const char*> failures[] = {
      {kGameInfo, "8"}, {kManifest, "8"}, {PathOf(hashes[1]), "14"}, {"/servers", "15"}};
  for (const auto& [path, textId] : failures) {
    server.Serve(path, "", 503);
    Boot();
    ExpectPrompt(textId, "9", hashes[1]);
    TapAction();
    ExpectPrompt(textId, "9", hashes[1]);
    // The first start and one retry make two rounds, so 6 requests are three attempts in each.
    EXPECT_THAT(TakePaths(), Contains(path).Times(6));
    ServeEverything();
    TapAction();
    EXPECT_TRUE(FinishStartUp()) << path;
    TakePaths();
    // Without this the next round would use the saved bundle, never ask for it, and show no prompt
    // when that download is the one to fail.
    fs::remove(Saved(hashes[1]));
  }

  const GameManager& game = GameManager::Instance();
  EXPECT_EQ(game.GetServerList(), "lake");
  EXPECT_EQ(game.GetLoginType() + game.GetLoginCode() + game.GetADCode(), "2abc0");
}

TEST_F(Update, ABundleThatIsNotTheManifestsIsAFailedDownload) {
  const std::string genuine = BundleOf(hashes[0]);
  std::string altered = genuine;
  // Flipping one bit keeps the length, so the hash has to catch it; the other two forgeries are
  // one byte too short and one too long.
  altered[altered.size() / 2] ^= 1;
  for (const std::string& forged : {altered, genuine.substr(1), genuine + "x"}) {
    server.Serve(PathOf(hashes[0]), forged);
    Boot();
    ExpectPrompt("14", "9", hashes[0]);
    EXPECT_FALSE(fs::exists(Saved(hashes[0])));
  }
}

// As on a full disk, where a retry would fail the same way every time.
TEST_F(Update, WhatCannotBeSavedStillPlaysAndIsFetchedAgainAtTheNextStart) {
  const std::string gameInfo = dataFolder() + "/bundles/game.txt";
  // A folder with something in it cannot be replaced by a file, so each save to these paths fails.
  for (const std::string& hash : hashes) fs::create_directories(Saved(hash) + "/in the way");
  fs::create_directories(gameInfo + "/in the way");
  for (int start = 0; start < 2; ++start) {
    Boot();
    EXPECT_TRUE(FinishStartUp()) << "no prompt stops the update, and the new scripts run from memory";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("game.txt")));
    // Nothing was saved the first time, so the second start asks for both bundles again.
    EXPECT_THAT(TakePaths(), IsSupersetOf({PathOf(hashes[0]), PathOf(hashes[1])}));
  }

  fs::remove_all(dataFolder() + "/bundles");
  Boot();
  EXPECT_TRUE(FinishStartUp());
  EXPECT_TRUE(ReadFile(Saved(hashes[0])) == BundleOf(hashes[0]));
  EXPECT_TRUE(fs::is_regular_file(gameInfo));
  // Clears the record, so the exact list below covers the last start alone.
  TakePaths();

  // A saved bundle of the right size that is not the manifest's counts as missing.
  std::string damaged = BundleOf(hashes[0]);
  damaged[damaged.size() / 2] ^= 1;
  engine::WriteFileAtomically(Saved(hashes[0]), damaged);
  Boot();
  EXPECT_TRUE(FinishStartUp());
  // The other bundle is intact and is not requested.
  EXPECT_THAT(TakePaths(), ElementsAre(kGameInfo, kManifest, PathOf(hashes[0]), "/servers"));
  EXPECT_TRUE(ReadFile(Saved(hashes[0])) == BundleOf(hashes[0]));
}

TEST_F(Update, WhatCannotBeReadAsksForARestart) {
  // Nothing is put back between rounds, so each fault comes on top of the ones before. The second
  // puts ../ into a hash, which would lead out of the bundles folder once used as a file name. The
  // last two give an app.txt without a version line and one whose version cannot be read.
  const std::function<void()> faults[] = {
      [&] { server.Serve(kManifest, "<html>"); },
      [&] { server.Serve(kManifest, engine::ReplaceAll(manifest, hashes[1], "../" + hashes[1])); },
      [&] { fs::remove(folder / "app/assets/bundles/manifest.json"); },
      [&] { folder.Write("app/assets/bundles/app.txt", "a\nb\nc\nd\ne\nf\n"); },
      [&] { folder.Write("app/assets/bundles/app.txt", "a\nb\nc\nd\ne\nf\n1,x,0"); },
  };
  for (const auto& fault : faults) {
    fault();
    Boot();
    ExpectPrompt("17", "11");
    // The start stops before it writes anything, and the button then quits with status 0.
    EXPECT_FALSE(fs::exists(dataFolder() + "/bundles"));
    TapAction();
    EXPECT_EQ(State<Application>().exitStatus(), 0);
  }
}

TEST_F(Update, AnotherMinorVersionNeedsANewAppAndEmptiesAnOldPatchFolder) {
  // The saved patch is for 1.0, but the app is 1.1, so the folder has to be emptied even though no
  // update follows.
  engine::WriteFileAtomically(dataFolder() + "/bundles/game.txt", "1,0,9");
  engine::WriteFileAtomically(Saved("old"), "");
  // The minor version differs from the app's, 2 against 1, so no bundles are offered; the second
  // line is the address that the button opens.
  server.Serve(kGameInfo, "1,2,0\nhttps://shop.example/app");
  Boot();
  ExpectPrompt("16", "10");
  EXPECT_TRUE(fs::is_empty(dataFolder() + "/bundles"));
  TapAction();
  EXPECT_EQ(State<Application>().lastOpenedUrl(), "https://shop.example/app");
  EXPECT_FALSE(LuaScrManager::Instance().GetMainState());
}

TEST_F(Update, OffWifiItAsksFirstAndClosingThePromptStalls) {
  // Refusing comes first: it leaves the bundles unfetched, so the second start has something to
  // ask about, and the one that agrees can be followed to its end.
  for (const bool agrees : {false, true}) {
    Boot();
    State<Application>().reachability = Application::Reachability::Mobile;
    ExpectPrompt("19", "13");
    agrees ? TapAction() : TapClose();
    EXPECT_FALSE(panel->_UpdatePanel->activeSelf());
    EXPECT_EQ(panel->_TextTips->text().starts_with(Language("4") + "(5 / 5)"), !agrees);
  }
  EXPECT_TRUE(FinishStartUp());
}

TEST_F(Update, FramesComeUnheldWhileItLoadsButNotAtAPrompt) {
  const auto unheld = [] { return State<Application>().unthrottled; };
  Boot();
  // Off wifi the start stops at a prompt, which gives a moment to watch between two stretches of
  // loading.
  State<Application>().reachability = Application::Reachability::Mobile;
  Step();
  EXPECT_TRUE(unheld());
  ExpectPrompt("19", "13");
  // The flag follows the prompt a frame later.
  Step();
  EXPECT_FALSE(unheld());
  TapAction();
  EXPECT_TRUE(unheld());
  EXPECT_TRUE(FinishStartUp());
  EXPECT_FALSE(unheld());
}

TEST_F(Update, AnUntrustedServerIsRefused) {
  HttpServer impostor({.secure = true});
  // This version would need no update, so if the connection were accepted, the start would go
  // through without a prompt.
  impostor.Serve(kGameInfo, "1,1,0");
  UseServer(impostor.Url());
  Boot();
  ExpectPrompt("8", "9");
  // The connection fails before a request is sent.
  EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
}

TEST_F(Update, PatchZeroNeedsNoManifestAndFocusIsFollowed) {
  // The same version as the app's. The third line is no web address, so the server list is not
  // requested either.
  server.Serve(kGameInfo, "1,1,0\nshop\nnot http");
  Boot();
  State<engine::Input>().FeedKey(engine::Key::Escape, true);  // The back key works while the panel is up.
  // False is right here: without an update the sample's own script runs.
  EXPECT_FALSE(FinishStartUp());
  std::vector<std::string> reports;
  for (const auto& call : static_cast<engine::LocalActivity&>(*State<engine::NativeBridge>().activity).TakeCalls()) {
    reports.push_back(call.method);
  }
  // The sample's entry script may have gone on to the platform's login by now.
  if (reports.size() > 3) reports.resize(3);
  EXPECT_THAT(reports, ElementsAre("BIGameLoadStart", "onBackPressed", "BIGameLoadOver"));
  EXPECT_THAT(TakePaths(), ElementsAre(kGameInfo));
  // Saved as twelve lines, like the game info in VersionFiles.
  EXPECT_EQ(ReadFile(dataFolder() + "/bundles/game.txt"), "1,1,0\nshop\nnot http" + std::string(10, '\n'));

  // Gaining focus that was never lost does not count as a return; it takes a loss first.
  world().NotifyFocus(true);
  EXPECT_FALSE(Global::Instance().isReturnFromBackground);
  world().NotifyFocus(false);
  world().NotifyFocus(true);
  EXPECT_TRUE(Global::Instance().isReturnFromBackground);
}

}  // namespace
