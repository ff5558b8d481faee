/*
 * Tests the real window on a virtual X display, and the built program as a separate process.
 * OnDisplay starts the X server, sends genuine mouse and keyboard input with xdotool and reads
 * pixels from the server's framebuffer file. Because server, window and program run on their own
 * time, the tests wait for an effect with StepUntil before they check it. Player runs the program
 * without a display and judges it by exit status, error text and screenshot.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/control.h"
#include "picture_test.h"
#include "support/build_paths.h"
#include "support/process.h"

// SDL leaves a little memory with the desktop bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::Outcome;
using testing_support::Process;
using testing_support::RunProcess;
using testing_support::TemporaryFolder;

/// The real window, filling a virtual display of 64 by 64 pixels.
class OnDisplay : public PictureTest {
 protected:
  void SetUp() override {
    // The server prints its display number and a newline once it is ready; waiting for the newline
    // avoids reading half a number.
    ASSERT_TRUE(StepUntil([this] { return server_.out().ends_with("\n"); }));
    setenv("DISPLAY", (":" + std::string(Trim(server_.out()))).c_str(), true);
    // DISPLAY must be set before the window is made, which happens at the first State<Window>().
    // Restart discards the world built by the base constructor, so screen size and camera are set
    // up again.
    Restart();
    State<Screen>().width = State<Screen>().height = 64;
    State<Window>();
    camera = AddCamera();
  }

  void TearDown() override {
    // The window has to go while the server still runs, as server_ is stopped only when the
    // fixture is destroyed. Unsetting DISPLAY keeps later tests off this display.
    Restart();
    unsetenv("DISPLAY");
  }

  static void Do(std::vector<std::string> action) {
    action.insert(action.begin(), "xdotool");
    // The ASSERT leaves only this function, so after a failed command the calling test still goes
    // on to its next wait.
    ASSERT_EQ(RunProcess(action).status, 0);
  }

  /// From the display's own memory, which ends with its rows from the top, as blue, green, red and a spare byte.
  Color32 Displayed(int x, int y) const {
    const std::string dump = ReadFile(folder_ / "Xvfb_screen0");
    // The pixels are the last 64 * 64 * 4 bytes of the file. For (16, 16) this steps back 4 * (64
    // * 48 - 16) = 12224 bytes from the end. Both coordinates must be from 0 to 63, with y counted
    // from the top.
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(&dump[dump.size() - 4 * (64 * (64 - y) - x)]);
    return {pixel[2], pixel[1], pixel[0]};
  }

 private:
  // Declared before the server, which writes into it: members are built in this order and
  // destroyed in reverse, so the folder outlasts the process.
  TemporaryFolder folder_;
  Process server_{
      {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "64x64x24", "-fbdir", folder_.path()}};
};

TEST_F(OnDisplay, ThePictureShowsAndRealClicksKeysAndResizesArrive) {
  AddShape(Paint(Color::Red()), {-2, 2, 0});
  // The shape's centre is 48 rows from the bottom, so it is row 16 from the top. The black check
  // at row 48 would catch a picture shown upside down.
  EXPECT_TRUE(StepUntil([this] { return Displayed(16, 16) == Color32{255, 0, 0}; }));
  EXPECT_EQ(Displayed(16, 48), (Color32{0, 0, 0}));

  Input& input = State<Input>();
  Do({"mousemove", "16", "10", "click", "1"});
  ASSERT_TRUE(StepUntil([&] { return input.touchCount() == 1; }));
  // The pointer counts rows from the top and touches from the bottom, both at the pixel's middle:
  // 64 - 10.5 = 53.5.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{16.5f, 53.5f}));
  EXPECT_TRUE(StepUntil([&] { return input.WentUp(MouseButton::Primary); }));

  input.wantsText = true;
  // A frame has to pass so that the window can take up the wish for text before the key is sent.
  Step();
  Do({"search", "--name", "Tightline", "windowfocus", "--sync", "key", "w"});
  EXPECT_TRUE(StepUntil([&] { return std::ranges::count(input.keystrokes(), "w", &Keystroke::text) == 1; }));

  Do({"search", "--name", "Tightline", "windowsize", "48", "32"});
  ASSERT_TRUE(StepUntil([] { return State<Screen>().width == 48; }));
  EXPECT_EQ(CaptureScreen()->height(), 32);
  // The camera still shows 8 units of height, now 4 pixels each, so the point falls on pixel (16,
  // 24).
  EXPECT_THAT(At(-2, 2), Looks(Color::Red()));
}

TEST_F(OnDisplay, ARealPointerClicksAButton) {
  Node& canvas = Spawn(R"({"rect": {}, "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}], "children": [
    {"rect": {"sizeDelta": [20, 20], "anchoredPosition": [16, 16]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
  int clicks = 0;
  canvas.GetComponentInChildren<Button>()->onClick.Add([&] { ++clicks; });
  // The button's centre is 16 right of and above the middle, which is (48, 16) from the top.
  // Waiting for its pixels makes sure it is on the display before it is clicked.
  ASSERT_TRUE(StepUntil([this] { return Displayed(48, 16).g > 200; }));

  // The first click lands below the button, which ends at row 26, and must not count; the second
  // hits it.
  for (const auto& [y, expected] : {std::pair("48", 0), std::pair("16", 1)}) {
    Do({"mousemove", "48", y, "click", "1"});
    ASSERT_TRUE(StepUntil([] { return State<Input>().WentUp(MouseButton::Primary); }));
    // One more frame, so that the click has reached the button by the time it is counted.
    Step();
    EXPECT_EQ(clicks, expected);
  }
}

TEST_F(OnDisplay, TheWorldHearsOfTheFocusAndClosingQuits) {
  struct Listener : Component {
    void OnFocus(bool focused) override { heard.push_back(focused); }
    std::vector<bool> heard;
  };
  const auto& listener = Node::Create().AddComponent<Listener>();
  // Without a window manager, nothing else would send these.
  for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
  }
  // Queued behind the focus events and handled in the same Step, so the listener has still heard
  // those before the program quits.
  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  Step();
  EXPECT_THAT(listener.heard, testing::ElementsAre(false, true));
  EXPECT_EQ(State<Application>().exitStatus(), 0);
}

class Player : public testing::Test {
 protected:
  /// Runs it for a moment after start-up, with a camera that clears to green.
  Outcome Run(std::vector<std::string> environment, const std::vector<std::string>& flags) {
    // With depth 1000 the camera draws after others of lower depth, and with no layers to show it
    // leaves the whole picture green. The timer then quits with status 0, so a good run ends by
    // itself.
    const std::string script = folder_.Write("green.lua", R"(
      local camera = Engine.Node.New():AddComponent("Camera")
      camera.depth = 1000
      camera.cullingMask = 0
      camera.backgroundColor = Engine.Color(0, 1, 0, 1)
      ScriptTimer.New():BeginTimerDelay(0.1, function() Engine.Quit(0) end))");
    // env wants its -u options first, then assignments, then the program. Removing both variables
    // hides any desktop on which the tests happen to run.
    std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {testing_support::BuildPath("tightline"), "--frames=200", "--size=40x30",
                                   "--data=" + folder_ / "data", "--script=" + script, "--screenshot=" + shotPath()});
    command.insert(command.end(), flags.begin(), flags.end());
    return RunProcess(command);
  }

  std::string shotPath() const { return folder_ / "shot.png"; }
  std::shared_ptr<Texture2D> Shot() const { return Texture2D::Decode(ReadFile(shotPath())); }

  // The EGL loader takes its list of drivers from this variable, so a path that does not exist
  // leaves it with none.
  static constexpr const char* kWithoutEgl = "__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere";

 private:
  TemporaryFolder folder_;
};

TEST_F(Player, SavesTheLastFrameAndRefusesToWithDrawingOff) {
  ASSERT_EQ(Run({}, {"--headless"}).status, 0);
  EXPECT_EQ(Shot()->size(), (Vector2{40, 30}));
  EXPECT_EQ(Shot()->GetPixel(1, 1), Color::Green());

  // The first run's picture is removed so that the last check can tell whether the second run
  // wrote one.
  std::filesystem::remove(shotPath());
  const Outcome undrawn = Run({kWithoutEgl}, {"--no-render"});
  EXPECT_EQ(undrawn.status, 1);
  EXPECT_THAT(undrawn.err, HasSubstr("--screenshot: nothing is drawn with --no-render"));
  EXPECT_FALSE(std::filesystem::exists(shotPath()));
}

TEST_F(Player, WithoutADisplayOrEglItSaysWhatToTry) {
  // The two ways to lack a drawing surface: no display for a window, and no EGL for drawing
  // without one. Both must end with status 1 and point to the same option.
  for (const Outcome& outcome : {Run({}, {}), Run({kWithoutEgl}, {"--headless"})}) {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("--no-render"));
  }
}

}  // namespace
}  // namespace engine
