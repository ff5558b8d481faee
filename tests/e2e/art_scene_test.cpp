/*
 * Starts the player on the art settings and checks that start-up leads straight to character
 * control without passing through login or the updater. One test supplies its own entry script and
 * listens for the state events; the other lets the sample's scripts run and plays an input file to
 * them. Both learn what happened from the process's exit status and printed lines, so the order
 * within an expected string matters as much as its words.
 */
#include "support/build_paths.h"
#include "support/process.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

std::string ArtSettings() { return "--settings=" + SourcePath("content/art/settings.json"); }

// The art scene is the first scene: no updater and no login, and the scripts hear that they are in character control.
TEST(ArtScene, StartsTheScriptsOnItsOwnCanvasAndSendsThemIntoCharacterControl) {
  // Lua's print puts tabs between its values, hence the \t in the expected text; #{...} counts the
  // arguments that came with the event, which must be 0.
  const Outcome outcome = RunScript(R"(
    local events = require "events"
    print("entry script ran")
    events.on(HostEvent.C2L_CHANGE_TO_LOGIN_STATE, function() print("login state") end)
    events.once(HostEvent.C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE, function(...)
      local root = UI.UIFramework.UILayerTree.Instance.GuiRootCanvas
      print("character control", #{...}, root.transform.parent.name,
            root.transform:Find("MainUILayer") ~= nil, root:GetComponent("Canvas").worldCamera.name)
      print("timer", Engine.Node.Find("ArtDriver"):GetComponent("GlobalTimer") ~= nil)
      Engine.Quit(0)
    end))",
                                    {ArtSettings()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out,
              HasSubstr("entry script ran\ncharacter control\t0\tArtDriver\ttrue\tUICamera\ntimer\ttrue\n"));
  EXPECT_THAT(outcome.out, Not(HasSubstr("login state")));
  EXPECT_EQ(outcome.err, "");
}

// Escape leaves, as it goes back everywhere else in the sample.
TEST(ArtScene, TheSampleTakesCharacterControlThereAndEscapeLeaves) {
  const TemporaryFolder folder;
  // Escape is pressed at frame 30, 1.5 seconds in at 0.05 a frame. A run that uses up its frames
  // also ends with status 0, so the printed "art: over" is what tells the two endings apart.
  const Outcome outcome =
      RunProcess({BuildPath("tightline"), "--no-render", "--fixed-dt=0.05", "--frames=300", "--data=" + folder.path(),
                  "--input=" + folder.Write("escape.input", "30 press escape\n"), ArtSettings()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("art: character control\nart: over\n"));
  EXPECT_THAT(outcome.out, Not(HasSubstr("is ready")));
}

}  // namespace
