/*
 * Runs the built player as a separate process and checks what its user meets at the command line:
 * refused flags, exit statuses, signals, the data folder's lock, warnings about runs that end
 * early, repeatable seeds and the collecting of script garbage. Short runs are started, awaited
 * and judged by their status and output. The tests that signal or kill a player keep it as a
 * running process instead, and first wait for a line from its script, so that they act on a player
 * known to be up.
 */
#include <fmt/core.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

TEST(Player, RefusesABadCommandLineInOneLine) {
  const TemporaryFolder folder;
  // Here / joins a path and binds tighter than +, so each path is complete before the flag's name
  // is put in front of it.
  const std::pair<std::string, const char*> cases[] = {
      {"--fish", "--fish"},
      {"--size=12", "--size"},
      {"--fixed-dt=0", "--fixed-dt"},
      {"--frames=0", "--frames: at least 1"},
      {"--screenshot=" + folder / "last.png", "--screenshot: nothing is drawn with --no-render"},
      {"--script=" + folder / "gone.lua", "gone.lua"},
      {"--content=" + folder / "gone", "is not a packed app"},
      {"--settings=" + folder.Write("settings.json", "{"), "settings.json"},
      {"bob.lua", "bob.lua: the player takes flags only; to run a script, give it as --script bob.lua"},
      {"--size=0x0", "--size 0x0: each side must be from 1 to 8192 pixels"},
      {"--size=99999x99999", "--size 99999x99999: each side must be from 1 to 8192 pixels"},
      {"--content=" + SourcePath("content/sample"), "these are an app's sources; pack them with tightline-pack"},
      {"--data=/proc/x", "--data /proc/x: the data folder cannot be made"},
      {"--data=/proc/self", "--data /proc/self: the data folder cannot be written"},
  };
  for (const auto& [flag, reason] : cases) {
    // The flag under test comes last. In the --data cases it therefore follows the folder's own
    // --data, and the expected message names the later one.
    const Outcome outcome =
        RunProcess({BuildPath("tightline"), "--no-render", "--frames=1", "--data=" + folder.path(), flag});
    EXPECT_EQ(outcome.status, 1) << flag;
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    // Exactly one newline means that the reason stands alone, with no usage text or second error
    // after it.
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(Player, RefusesAtStartAScreenshotThatCannotBeSaved) {
  const TemporaryFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {folder / "last.jpg", "the picture is saved as PNG; give a name that ends in .png"},
      {folder / "gone/last.png", "the folder " + folder / "gone" + " cannot take a new file"},
      {"/proc/self/last.png", "the folder /proc/self cannot take a new file"},
  };
  for (const auto& [path, reason] : cases) {
    // Drawn with --headless, because --no-render would have the screenshot refused for a different
    // reason before its path mattered.
    const Outcome outcome = RunProcess(
        {BuildPath("tightline"), "--headless", "--frames=1", "--data=" + folder / "data", "--screenshot=" + path});
    EXPECT_EQ(outcome.status, 1) << path;
    EXPECT_THAT(outcome.err, testing::StartsWith("tightline: --screenshot " + path + ": " + reason));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(Player, ASignalQuitsInOrderAndEndsWith128PlusIt) {
  using namespace std::chrono_literals;
  // A shell's convention for death by signal: SIGINT is 2 and gives 130, SIGTERM is 15 and gives
  // 143.
  for (const int signal : {SIGINT, SIGTERM}) {
    const TemporaryFolder folder;
    Process player(ScriptCommand(
        folder, "require 'events' GameBase.CookieExt.CookieUtil.SetStringCookie('kept', 'yes') print('up')",
        {"--frames=100000000"}));
    // Waits up to 30 seconds (600 times 50 ms) for the script's line. The cookie is set before
    // that line is printed, so a signal sent after it cannot come too early for the value to be
    // saved.
    for (int wait = 0; wait < 600 && player.out().empty(); ++wait) std::this_thread::sleep_for(50ms);
    ASSERT_EQ(player.out(), "up\n");
    player.Signal(signal);
    EXPECT_EQ(player.Wait().status, 128 + signal) << signal;

    // The same folder is passed again, so this second player reads the data that the first one
    // left behind.
    const Outcome next = RunProcess(ScriptCommand(
        folder, "require 'events' print(GameBase.CookieExt.CookieUtil.GetStringCookie('kept')) Engine.Quit(0)"));
    EXPECT_EQ(next.out, "yes\n") << "what the first run set is saved";
  }
}

TEST(Player, HoldsItsDataFolderForAsLongAsItRuns) {
  using namespace std::chrono_literals;
  const TemporaryFolder folder;
  Process first(ScriptCommand(folder, "require 'events' print('up')", {"--frames=100000000"}));
  for (int wait = 0; wait < 600 && first.out().empty(); ++wait) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(first.out(), "up\n");

  // ScriptCommand keeps a player's data in "data" under the folder it is given, so this flag sends
  // the second player to the folder that the first still holds.
  const Outcome second = RunScript("require 'events' Engine.Quit(0)", {"--data=" + folder / "data"});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "tightline: --data " + folder / "data" +
                            ": another player is using this data folder; give this one a folder of its own\n");

  first.Kill();  // The lock goes with the process, however it ends.
  const Outcome third = RunScript("require 'events' Engine.Quit(0)", {"--data=" + folder / "data"});
  EXPECT_EQ(third.status, 0) << third.err;
}

TEST(Player, SaysUndrawnWhatTheUpdaterAsksAndThatStartUpWaitsForIt) {
  const TemporaryFolder installed;
  const std::string unreachable = SampleWithAppLine(installed, 5, "http://127.0.0.1:1");
  const char* prompt = "The update information could not be downloaded.";
  for (const char* drawing : {"--no-render", "--headless"}) {
    const Outcome outcome =
        RunScript("require 'events' print('ran')", {drawing, "--frames=200", "--content=" + unreachable});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Empty output shows that the entry script never ran, although the run itself ends with status
    // 0.
    EXPECT_EQ(outcome.out, "");
    const std::string said = fmt::format("[warning] {}\n", prompt);
    const std::size_t first = outcome.err.find(said);
    ASSERT_NE(first, std::string::npos) << outcome.err;
    // Searching on from just past the first match finds any repeat, so the prompt must be logged
    // once and not on each frame that it waits.
    EXPECT_EQ(outcome.err.find(said, first + 1), std::string::npos) << "once: " << outcome.err;
    EXPECT_THAT(outcome.err,
                HasSubstr(fmt::format("[warning] The run ended at frame 200, before the entry script started: start-up "
                                      "was waiting at the update's prompt \"{}\"\n",
                                      prompt)));
  }
}

TEST(Player, SaysWhenTheFramesRunOutBeforeTheEntryScriptStarts) {
  const char* script = "require 'events' print('ran')";
  // 30 frames fall short of the roughly 50 that start-up takes, and the 60 below are enough for it
  // at either step that the message mentions.
  const Outcome cut = RunScript(script, {"--no-render", "--frames=30"});
  EXPECT_EQ(cut.status, 0);
  EXPECT_EQ(cut.out, "");
  EXPECT_THAT(cut.err, HasSubstr("[warning] The run ended at frame 30, before the entry script started: start-up "
                                 "reaches it at about frame 50 (53 at --fixed-dt 0.0333)\n"));

  const Outcome longer = RunScript(script, {"--no-render", "--frames=60"});
  EXPECT_EQ(longer.out, "ran\n");
  EXPECT_THAT(longer.err, Not(HasSubstr("[warning]")));
}

TEST(Player, TwoRunsWithOneSeedAreTheSame) {
  const auto run = [](const char* seed) {
    // Status 7 can only come from the script's own Quit, so it also proves that the printed values
    // were reached.
    return RunScript("require 'events' print(Engine.Time.time, Engine.Random.value) Engine.Quit(7)",
                     {"--no-render", seed});
  };
  const Outcome first = run("--seed=5");
  EXPECT_EQ(first.status, 7);
  EXPECT_EQ(run("--seed=5").out, first.out);
  // A different seed must change the output; without this check a random value that ignored the
  // seed would pass.
  EXPECT_NE(run("--seed=6").out, first.out);
}

TEST(Player, ASecondSignalEndsAPlayerStuckInAScriptAtOnce) {
  using namespace std::chrono_literals;
  for (const auto& [first, second] : {std::pair{SIGINT, SIGINT}, {SIGINT, SIGTERM}, {SIGTERM, SIGINT}}) {
    const TemporaryFolder folder;
    // The loop never gives control back to the player, so the first signal finds no later frame in
    // which to quit in order.
    Process player(ScriptCommand(folder, "require 'events' print('stuck') while true do end"));
    for (int wait = 0; wait < 600 && player.out().empty(); ++wait) std::this_thread::sleep_for(50ms);
    ASSERT_EQ(player.out(), "stuck\n");
    player.Signal(first);
    std::this_thread::sleep_for(200ms);  // to be handled apart from the second, which it would merge with otherwise
    // On a busy machine the two may still merge, so the second is sent again until one ends the player.
    std::optional<Outcome> ended;
    // Up to 20 tries of 500 ms each, 10 seconds in all. WaitFor gives nothing while the player
    // still runs, which is why the result is asserted before it is read.
    for (int tries = 0; tries < 20 && !ended; ++tries) {
      player.Signal(second);
      ended = player.WaitFor(500ms);
    }
    ASSERT_TRUE(ended) << first << " then " << second << " left the player running";
    // The status follows the second signal: SIGINT and then SIGTERM gives 143, not 130.
    EXPECT_EQ(ended->status, 128 + second) << first << " then " << second;
  }
}

TEST(Player, TheSamplesServersGiveTheirUsageForAFirstArgumentThatIsNoPlayer) {
  // One is a flag put where the player belongs, the other a file that exists but is not a program.
  for (const std::string& first : {std::string("--headless"), SourcePath("README.md")}) {
    const Outcome outcome = RunProcess({BuildPath("tightline-serve"), first});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "tightline-serve: usage: tightline-serve PLAYER [FLAG...], where PLAYER is the built player, such as "
              "build/tightline, and the flags are the player's\n");
  }
}

TEST(Player, AModuleThatTheScriptsLackSaysWhereModulesComeFrom) {
  const Outcome outcome = RunScript("require 'events' require 'mymod'", {"--no-render"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, HasSubstr("module 'mymod' not found:"));
  EXPECT_THAT(outcome.err, HasSubstr("\tmodules come from the app's packed scripts: lay a folder of your own over its "
                                     "sources with --overlay when packing (docs/scripting.md, \"Modules of your "
                                     "own\")\n"));
}

/// Runs `source` once there is garbage that prints "collected" when it goes.
Outcome RunWithGarbage(const std::string& source) {
  // In Lua 5.1 and LuaJIT a __gc handler works on userdata but not on plain tables, and
  // newproxy(true) makes a userdata with a metatable of its own. Setting the local to nil drops
  // the last reference, yet nothing is printed until a collection runs.
  return RunScript(R"(
    require 'events'
    local leftover = newproxy(true)
    getmetatable(leftover).__gc = function() print("collected") end
    leftover = nil
    )" + source,
                   {"--no-render"});
}

TEST(Player, ASceneSwitchCollectsTheScriptsGarbageFirst) {
  // "collected" has to come before "switching", so the collection must happen inside the
  // StartSwitchScene call and not later, when the scene has loaded.
  const Outcome outcome = RunWithGarbage(R"(
    Core.Scene.SceneManager.Instance:StartSwitchScene("lake", function() Engine.Quit(0) end)
    print("switching"))");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("collected\nswitching\n"));
}

TEST(Player, APictureShownFromBase64LetsGoOfWhatNothingUses) {
  // As with the scene switch, the order of the lines places the collection inside the
  // Base64String2Image call, and the width shows that the sprite is already in place when it
  // returns.
  const Outcome outcome = RunWithGarbage(R"(
    local image = UtilsForUI.CreateImageRect("Picture", nil).node:GetComponent("Image")
    UtilsForUI.Base64String2Image(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==", image)
    print("shown", image.sprite.texture.width)
    Engine.Quit(0))");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("collected\nshown\t1\n"));
}

}  // namespace
