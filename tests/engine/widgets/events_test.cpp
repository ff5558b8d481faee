/*
 * Feeds taps, drags, touches, keys and recorded input to widgets and checks which events and
 * clicks come out, and in which order. Watch records event names in seen and CountClicks adds to
 * clicks, both shared by all the widgets of a test, so a test compares totals or empties the
 * record between cases. Most tests drive the world of the fixture directly, while the last one
 * runs a Lua script with a recorded input file and reads its output.
 */
#include "engine/input/replay.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/events/event_system.h"
#include "engine/widgets/events/event_trigger.h"
#include "engine/widgets/events/raycaster.h"
#include "engine/widgets/widget_test.h"
#include "engine/world/clock.h"
#include "support/process.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 kMiddle{200, 150};
// The icon covers the middle of the button and has no Button of its own, so a tap at kMiddle lands
// on the icon and the click has to bubble up to its parent.
constexpr const char* kButton = R"({"name": "Button", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
    "children": [{"name": "Icon", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image"}]}]})";

class EventsTest : public WidgetTest {
 protected:
  void Watch(Node& node) {
    using enum EventTrigger::Kind;
    const std::pair<EventTrigger::Kind, const char*> kinds[] = {
        {PointerEnter, "enter"}, {PointerExit, "exit"},   {PointerDown, "down"},
        {PointerUp, "up"},       {PointerClick, "click"}, {BeginDrag, "begin"},
        {Drag, "drag"},          {EndDrag, "end"},        {Scroll, "scroll"}};
    auto& trigger = node.AddComponent<EventTrigger>();
    for (const auto& [kind, name] : kinds) {
      // The name is copied into the listener, because the loop's binding is gone by the time an
      // event arrives.
      trigger.On(kind).Add([this, name = name](UiEvent&) { seen.push_back(name); });
    }
  }

  Button& CountClicks(Node& node) {
    Button& button = *node.GetComponent<Button>();
    button.onClick.Add([this] { ++clicks; });
    return button;
  }

  static std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const UiHit& hit : RaycastUi(point)) names.push_back(hit.node->name);
    return names;
  }

  std::vector<std::string> seen;
  int clicks = 0;
};

TEST_F(EventsTest, AGestureRaisesItsEventsInOrder) {
  Watch(Show(R"({"rect": {}, "components": [{"type": "Image"}]})"));
  // Moving by 4 pixels still counts as a click, while moving by 80 becomes a drag and gives none.
  // That drag raises exit between its two moves, since the image ends at x = 250. A cancelled
  // touch gets its up but no click. The mouse raises no exit because it stays over the image.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"tap 200 150", {"enter", "down", "up", "click", "exit"}},
      {"drag 200 150 204 150 2", {"enter", "down", "up", "click", "exit"}},
      {"drag 200 150 280 150 2", {"enter", "down", "begin", "drag", "exit", "drag", "up", "end"}},
      {"touch 200 150\n+1 cancel", {"enter", "down", "up", "exit"}},
      {"mouse 200 150\n+1 press mouse1\n+1 scroll 0 1", {"enter", "down", "up", "click", "scroll"}},
  };
  for (const auto& [recording, expected] : cases) {
    // A recording starts with an absolute frame number, so it is set to the frame after the
    // current one.
    PlayInput(std::to_string(Time().frameCount() + 1) + " " + recording);
    Step(6);
    // Empties the record, so the next case starts with none of these events.
    EXPECT_EQ(std::exchange(seen, {}), expected) << recording;
  }
}

TEST_F(EventsTest, AClickBubblesToTheButtonUnlessSomethingForbidsIt) {
  Button& button = CountClicks(Show(kButton));
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // From here to the next check nothing may click: a drag off the button, a disabled button, a
  // disabled group above it and a disabled event system. Each obstacle is lifted before the next
  // is tried, so that one cannot hide the failure of another.
  Drag(kMiddle, {390, 150});
  button.SetInteractable(false);
  Tap(kMiddle);
  button.SetInteractable(true);
  root->AddComponent<CanvasGroup>().SetInteractable(false);
  Tap(kMiddle);
  EXPECT_LT(button.node().GetComponent<Graphic>()->tint().a, 1);
  // Frees the button from the root's group, which stays disabled to the end. The click counted
  // last depends on this too.
  button.node().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  root->AddComponent<EventSystem>().SetEnabled(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  root->GetComponent<EventSystem>()->SetEnabled(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, ASubmitWithPointerDataLeavesTheClickToFire) {
  Button& button = CountClicks(Show(kButton));
  PointerEvent passed;
  // Both handlers get the same pointer event, and the two calls together must count one click. The
  // Enter key below carries no pointer, so there the submit itself has to click.
  Send(button.node(), &SubmitHandler::OnSubmit, passed);
  Send(button.node(), &PointerClickHandler::OnPointerClick, passed);
  EXPECT_EQ(clicks, 1);

  button.Select();
  State<Input>().FeedKey(Key::Enter, true);
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, TwoFingersWorkTwoButtons) {
  // The buttons cover x from 50 to 150 and from 250 to 350, so the third finger at 200 touches
  // down in the gap between them.
  for (const float x : {-100.f, 100.f}) CountClicks(Show(kButton)).rect().SetAnchoredPosition({x, 0});
  TouchAt({100, 150}, 0);
  TouchAt({300, 150}, 1);
  TouchAt({200, 150}, 2);
  EXPECT_TRUE(State<UiEvents>().IsPointerOverUi(1));
  EXPECT_FALSE(State<UiEvents>().IsPointerOverUi(2));
  // All the fingers are down before the first one lifts, so each press has to be remembered by its
  // own finger.
  for (const int finger : {0, 1, 2}) Lift(finger);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(State<UiEvents>().IsPointerOverUi(1));
}

TEST_F(EventsTest, HitsComeFrontToBackAndRespectMasksAndGroups) {
  Show(R"({"rect": {}, "children": [
      {"name": "Sorted", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image"},
          {"type": "Canvas", "overrideSorting": true, "sortingOrder": 5}, {"type": "UiRaycaster"}]},
      {"name": "Back", "rect": {}, "components": [{"type": "Image"}]},
      {"rect": {"sizeDelta": [20, 20]}, "components": [{"type": "RectMask"}],
       "children": [{"name": "Masked", "rect": {}, "components": [{"type": "Image"}]}]},
      {"name": "Deaf", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "Turned", "rect": {}, "rotation": [0, 180, 0], "components": [{"type": "Image"}]},
      {"name": "Flat", "rect": {}, "scale": [0, 0, 1], "components": [{"type": "Image"}]},
      {"name": "Ghost", "rect": {}, "components": [{"type": "Image"}, {"type": "CanvasGroup", "blocksRaycasts": false}]}]})");
  // Sorted wins through its canvas order although it is the first sibling. The four siblings after
  // Masked would lie in front of it but are passed over: one is no raycast target, one faces away,
  // one has no area and one is in a group that lets rays through.
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Sorted", "Masked", "Back"));
  // 30 from the middle is outside the mask of 20 by 20, but inside Back, which reaches 50.
  EXPECT_THAT(NamesAt({230, 150}), ElementsAre("Back"));
  EXPECT_THAT(NamesAt({260, 150}), IsEmpty());
}

TEST_F(EventsTest, AScaledCanvasIsHitThroughItsCamera) {
  auto& camera = Spawn(R"({"position": [7, 3, -20], "rotation": [0, 30, 0]})").AddComponent<Camera>();
  camera.orthographic = true;
  Canvas& canvas = *root->GetComponent<Canvas>();
  canvas.mode = Canvas::Mode::Camera;
  canvas.worldCamera = camera;
  root->AddComponent<CanvasScaler>().referenceResolution = {800, 450};
  Button& button = CountClicks(Show(kButton));
  button.rect().SetAnchoredPosition3D({200, 100, 3000});

  // The scale comes from the widths, 400 / 800, so the canvas measures 400 / 0.5 by 300 / 0.5
  // units.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  EXPECT_EQ(root->rect()->rect().size(), (Vector2{800, 600}));
  // The offset (200, 100) comes to (100, 50) in pixels, which puts the centre at (300, 200). The
  // button is 50 pixels wide, so it ends at 325: 324 hits and 326 misses. The large z must not
  // shift it, as the camera is orthographic.
  Tap({324, 224});
  Tap({326, 224});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, AListenerMayFailOrDestroyItsWidget) {
  Node& node = Show(kButton);
  Watch(node);
  node.GetComponent<EventTrigger>()->On(EventTrigger::Kind::PointerUp).Add([](UiEvent&) { throw Error("oops"); });
  node.GetComponent<Button>()->onClick.Add([&node] { DestroyImmediate(node); });
  Tap(kMiddle);
  Tap(kMiddle);
  // The error thrown on "up" does not stop the click, which destroys the node before its trigger
  // hears "click" or "exit". The second tap finds nothing there and adds no names.
  EXPECT_THAT(seen, ElementsAre("enter", "down", "up"));
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(EventsTest, AWiredHandlerFollowsItsCopyAndOutlastsTheListeners) {
  Node& node = Show(R"({"rect": {}, "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Other:Button", "method": "Click"}]}],
      "children": [{"name": "Other", "components": [{"type": "Button"}]}]})");
  CountClicks(node.GetChild(0));
  // Clear drops the listeners added by code, but the handler wired in the template stays and still
  // clicks the child.
  node.GetComponent<Button>()->onClick.Clear();
  Tap(node);
  EXPECT_EQ(clicks, 1);
}

// Click raises onClick, which calls Click again. The chain has to end in a single error instead of
// running until the stack is used up.
TEST_F(EventsTest, AButtonWiredToItselfIsOneErrorLine) {
  Tap(Show(R"({"rect": {}, "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": ".:Button", "method": "Click"}]}]})"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("keeps calling itself")));
}

TEST(PlayerWidgets, AReplayedTouchClicksAButtonThatAScriptBuilt) {
  const TemporaryFolder folder;
  const Outcome outcome =
      RunScript(R"(
      local root = Engine.Node.New("Root")
      local canvas = root:AddComponent("Canvas")
      canvas.sortingOrder = 9000
      root:AddComponent("UiRaycaster")
      local node = Engine.Node.New("Button")
      node:AddComponent("Image")
      node.transform:SetParent(root.transform, false)
      node:AddComponent("Button").onClick:AddListener(function()
        print("clicked in frame " .. Engine.Time.frameCount)
        Engine.Quit(0)
      end))",
                {"--no-render", "--input", folder.Write("taps.txt", "200 tap 100 100\n210 tap 667 375")});
  // The click comes one frame after the press. The script quits on its first click, so if the tap
  // at frame 200 had hit the button, the output would name frame 201 instead.
  EXPECT_THAT(outcome.out, testing::HasSubstr("clicked in frame 211")) << outcome.err;
}

}  // namespace
}  // namespace engine
