#include <csignal>

#include <algorithm>
#include <chrono>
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
  const std::pair<std::string, const char*> cases[] = {
      {"--fish", "--fish"},
      {"--size=12", "--size"},
      {"--fixed-dt=0", "--fixed-dt"},
      {"--frames=0", "--frames: at least 1"},
      {"--screenshot=" + folder / "last.png", "--screenshot: nothing is drawn with --no-render"},
      {"--script=" + folder / "gone.lua", "gone.lua"},
      {"--content=" + folder / "gone", "is not a packed app"},
      {"--settings=" + folder.Write("settings.json", "{"), "settings.json"},
  };
  for (const auto& [flag, reason] : cases) {
    const Outcome outcome =
        RunProcess({BuildPath("tightline"), "--no-render", "--frames=1", "--data=" + folder.path(), flag});
    EXPECT_EQ(outcome.status, 1) << flag;
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(Player, SaysWhenTheFramesRunOutBeforeTheEntryScriptStarts) {
  const char* script = "require 'events' print('ran')";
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
    return RunScript("require 'events' print(Engine.Time.time, Engine.Random.value) Engine.Quit(7)",
                     {"--no-render", seed});
  };
  const Outcome first = run("--seed=5");
  EXPECT_EQ(first.status, 7);
  EXPECT_EQ(run("--seed=5").out, first.out);
  EXPECT_NE(run("--seed=6").out, first.out);
}

TEST(Player, ASecondSignalEndsAPlayerStuckInAScriptAtOnce) {
  using namespace std::chrono_literals;
  for (const auto& [first, second] : {std::pair{SIGINT, SIGINT}, {SIGINT, SIGTERM}, {SIGTERM, SIGINT}}) {
    const TemporaryFolder folder;
    Process player(ScriptCommand(folder, "require 'events' print('stuck') while true do end"));
    for (int wait = 0; wait < 600 && player.out().empty(); ++wait) std::this_thread::sleep_for(50ms);
    ASSERT_EQ(player.out(), "stuck\n");
    player.Signal(first);
    std::this_thread::sleep_for(200ms);  // to be handled apart from the second, which it would merge with otherwise
    player.Signal(second);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(player.Kill().status, 128 + second) << first << " then " << second;
  }
}

/// Runs `source` once there is garbage that prints "collected" when it goes.
Outcome RunWithGarbage(const std::string& source) {
  return RunScript(R"(
    require 'events'
    local leftover = newproxy(true)
    getmetatable(leftover).__gc = function() print("collected") end
    leftover = nil
    )" + source,
                   {"--no-render"});
}

TEST(Player, ASceneSwitchCollectsTheScriptsGarbageFirst) {
  const Outcome outcome = RunWithGarbage(R"(
    Core.Scene.SceneManager.Instance:StartSwitchScene("lake", function() Engine.Quit(0) end)
    print("switching"))");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("collected\nswitching\n"));
}

TEST(Player, APictureShownFromBase64LetsGoOfWhatNothingUses) {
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
