#include "engine/input/input.h"

#include <filesystem>

#include "engine/input/replay.h"
#include "support/process.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class InputTest : public testing_support::WorldTest {
 protected:
  /// Each frame's touches, as "finger phase x".
  std::vector<std::string> TouchesOver(int frames) {
    static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    std::vector<std::string> seen(frames);
    for (std::string& frame : seen) {
      Step();
      for (const Touch& touch : input.touches()) {
        frame += (frame.empty() ? "" : ", ") + std::to_string(touch.fingerId) + " " +
                 kPhases[static_cast<int>(touch.phase)] + " " + std::to_string(Truncate(touch.position.x));
      }
    }
    return seen;
  }

  Input& input = State<Input>();
};

TEST_F(InputTest, ListsTouchesInPressOrderThroughTheirPhases) {
  PlayInput("1 touch 10 0 3\n2 touch 20 0 1\n3 touch 15 0 3\n4 lift 3\n5 cancel 1");
  EXPECT_THAT(TouchesOver(6), ElementsAre("3 began 10", "3 still 10, 1 began 20", "3 moved 15, 1 still 20",
                                          "3 ended 15, 1 still 20", "1 canceled 20", ""));
}

TEST_F(InputTest, LosesNoClickThatArrivesWithinOneFrame) {
  for (const float x : {5.f, 9.f}) {
    input.FeedMouseMove({x, 0});
    input.FeedMouseButton(MouseButton::Primary, true);
    input.FeedMouseButton(MouseButton::Primary, false);
  }
  EXPECT_THAT(TouchesOver(5), ElementsAre("0 began 5", "0 ended 5", "0 began 9", "0 ended 9", ""));
}

TEST_F(InputTest, FingerZeroIsThePrimaryButton) {
  PlayInput("1 drag 0 0 40 20 2");
  Step();
  EXPECT_TRUE(input.WentDown(MouseButton::Primary));
  Step();
  EXPECT_FALSE(input.WentDown(MouseButton::Primary));
  EXPECT_TRUE(input.IsHeld(MouseButton::Primary));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{20, 10}));
  EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 2);
  Step(2);
  EXPECT_TRUE(input.WentUp(MouseButton::Primary));
  EXPECT_EQ(input.mousePosition(), (Vector2{40, 20}));
}

TEST_F(InputTest, KeysDriveTheAxesUntilEverythingIsReleased) {
  PlayInput("1 hold d\n1 hold Down # a comment\n1 touch 1 1\n+1 type a #b");
  Step(2);
  EXPECT_EQ(input.Axis("Horizontal"), 1);
  EXPECT_EQ(input.Axis("Vertical"), -1);
  ASSERT_EQ(input.keystrokes().size(), 1u);
  EXPECT_EQ(input.keystrokes()[0].text, "a #b");
  EXPECT_THROW(input.Axis("Sideways"), ArgumentError);

  input.FeedReleaseAll();
  EXPECT_THAT(TouchesOver(1), ElementsAre("0 canceled 1"));
  EXPECT_TRUE(input.WentUp(Key{'d'}));
  EXPECT_FALSE(input.IsHeld(Key{-7}));
}

TEST_F(InputTest, RefusesABadRecordingByItsLine) {
  for (const char* line :
       {"x tap 1 1", "1 tap 1", "1 tap 1 1 0 0", "1 wave", "1 press warp", "-1 lift", "1 drag 0 0 1 1 0",
        "1 touch nan 1", "+2147483647 lift", "1 shot ../out.png", "1 shot /tmp/out.png", "1 shot"}) {
    const auto play = [line] { PlayInput(std::string("1 touch 1 1\n\n") + line); };
    EXPECT_THAT(play, testing::ThrowsMessage<FormatError>(HasSubstr("line 3"))) << line;
  }
  EXPECT_THAT(TouchesOver(2), ElementsAre("", ""));
}

TEST_F(InputTest, ARecordingsErrorQuotesTheWordAsWritten) {
  for (const auto& [line, reason] : {std::pair{"banana tap 1 1", "line 1: \"banana\" is not a frame: a line starts"},
                                     {"+banana tap 1 1", "\"+banana\" is not a frame"},
                                     {"1 tap 1 banana", "line 1: \"banana\" is not a number"},
                                     {"1 drag 0 0 1 1 lots", "line 1: \"lots\" is not a whole number"}}) {
    EXPECT_THAT([line] { PlayInput(line); }, testing::ThrowsMessage<FormatError>(HasSubstr(reason))) << line;
  }
}

TEST_F(InputTest, HandsEachShotOverInTheFrameThatItNames) {
  std::vector<std::string> shots;
  PlayInput("2 touch 5 5\n2 shot first.png\n+1 shot tour/second.png",
            [&](const std::string& name) { shots.push_back(std::to_string(Time().frameCount()) + " " + name); });
  for (int frame = 0; frame < 4; ++frame) Step();
  EXPECT_THAT(shots, ElementsAre("2 first.png", "3 tour/second.png"));
}

TEST(PlayerInput, SavesTheShotsThatTheRecordingAsksFor) {
  const testing_support::TemporaryFolder folder;
  const auto outcome = testing_support::RunScript(
      "", {"--frames=3", "--shots=" + folder / "shots", "--input", folder.Write("in.txt", "2 shot a.png")});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_TRUE(std::filesystem::exists(folder / "shots/a.png"));
}

TEST(PlayerInput, AShotThatNothingDrawsIsSaidOnceAndSavesNothing) {
  const testing_support::TemporaryFolder folder;
  const auto outcome =
      testing_support::RunScript("", {"--no-render", "--frames=4", "--shots=" + folder / "shots", "--input",
                                      folder.Write("in.txt", "2 shot a.png\n3 shot b.png")});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "shots"));
  EXPECT_THAT(outcome.err, HasSubstr("[warning] shot a.png: nothing is drawn with --no-render, so no shot is saved\n"));
  EXPECT_THAT(outcome.err, Not(HasSubstr("shot b.png")));
}

TEST(PlayerInput, ABadRecordingEndsThePlayerWithItsReason) {
  const testing_support::TemporaryFolder folder;
  const auto outcome = testing_support::RunScript("", {"--no-render", "--input", folder.Write("in.txt", "1 wave")});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, HasSubstr("in.txt: line 1"));
}

}  // namespace
}  // namespace engine
