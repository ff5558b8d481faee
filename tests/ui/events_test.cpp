/*
 * Puts widgets on the fixture's canvas, feeds taps, drags, held touches and mouse input at them,
 * and checks which Lua or host callbacks ran and in what order. A test usually shows a JSON
 * template, registers `note` closures through the Lua bindings, feeds input and compares what was
 * noted. Taking the noted texts or the raised events also empties them, so a take before the input
 * discards what the setup produced, and later checks cover just the input since the previous take.
 * The last test instead runs a sample script in the player and reads its printed output.
 */
#include "engine/tween/tweener.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/world/clock.h"
#include "ui/events/button_scale.h"
#include "ui/events/gui_event_handler.h"
#include "ui/events/long_press_button.h"
#include "ui/events/pointer_pass_handler.h"
#include "ui/events/press_button.h"
#include "ui/events_fixture.h"
#include "ui/text/text_pic.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Centred on the screen it covers x 100 to 300 and y 100 to 200, so kMiddle hits it. The image
// gives pointers something to hit, and there is no control that would react by itself.
constexpr const char* kPanel = R"({"rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}]})";
constexpr const char* kButton = R"({"name": "Button", "rect": {"sizeDelta": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Button"}]})";
constexpr const char* kToggle = R"({"name": "Toggle", "rect": {"sizeDelta": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Toggle"}]})";

// Outside a 200 by 100 widget in the middle, whose nearest corner is at (100, 100).
constexpr Vector2 kAway{10, 10};

// The second registration throws out the first, so one tap gives one text and one sound event,
// although two listeners were added.
TEST_F(EventsTest, SingleListenersReplaceEachOtherAndEachRaisesItsSound) {
  Node& panel = Show(kPanel);
  Lua(R"(local H = GuiEventHandler
    H.AddSingleListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, note("first"))
    H.AddSingleListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, note("second")))");
  // Drops what showing and registering may have raised, because the check below expects exactly
  // one event.
  TakeEvents();
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("second"));
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(HostEvent::POINTER_UI_WIDGET_PLAY_AUDIO_TO_LUA, Value(panel), 4)));
}

// Appending gives f, h; the head insertion then makes it g, f, h. The drag callback runs once for
// each of the three moves, after the down listeners.
TEST_F(EventsTest, ListenersRunInTheirOrderAndAHeadListenerComesFirst) {
  Show(kPanel);
  Lua(R"(local H, T = GuiEventHandler, GuiExtend.GuiEventType
    H.AddListener(widget, T.ON_POINTER_DOWN, note("f"))
    H.AddListener(widget, T.ON_POINTER_DOWN, note("h"))
    H.AddListenerToHead(widget, T.ON_POINTER_DOWN, note("g"))
    H.AddDragingListener(widget, note("drag")))");
  // The drag ends at x 260, still on the panel, whose right edge is at 300.
  Drag(kMiddle, kMiddle + Vector2(60, 0), 3);
  EXPECT_THAT(TakeSeen(), ElementsAre("g", "f", "h", "drag", "drag", "drag"));
  // Listeners added this way raise no sound event, unlike the single listener above.
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(EventsTest, RemoveListenerTakesAwayOnlyTheOneOnThatObjectAndKind) {
  // The offsets put the panels side by side, x 0 to 200 and x 200 to 400, so the two tap points
  // below are their centres and neither tap reaches the other panel.
  Show(kPanel, "left").rect()->SetAnchoredPosition({-100, 0});
  Show(kPanel, "right").rect()->SetAnchoredPosition({100, 0});
  // `f` is a global because later chunks must pass the very same function. Another note("f") would
  // make a new closure, which removal could not match.
  Lua(R"(local H, T = GuiEventHandler, GuiExtend.GuiEventType
    f = note("f")
    H.AddListener(left, T.ON_POINTER_CLICK, f)
    H.AddListener(right, T.ON_POINTER_CLICK, f)
    H.AddListener(right, T.ON_POINTER_DOWN, f))");
  const Vector2 left{100, 150}, right{300, 150};

  // The same function stays registered on the right for two kinds, so the removal has to match
  // object, kind and function together.
  Lua("GuiEventHandlerBase.RemoveListener(left, GuiExtend.GuiEventType.ON_POINTER_CLICK, f)");
  Tap(left);
  Tap(right);
  EXPECT_THAT(TakeSeen(), ElementsAre("f", "f"));  // down and click on the right

  Lua("GuiEventHandlerBase.RemoveListener(right, GuiExtend.GuiEventType.ON_POINTER_CLICK, f)");
  Tap(right);
  EXPECT_THAT(TakeSeen(), ElementsAre("f"));  // the down stays

  // A kind without a slot detaches nothing, and the function stays removable.
  Lua("GuiEventHandlerBase.RemoveListener(right, GuiExtend.GuiEventType.ON_POINTER_DOUBLE_CLICK, f)");
  Tap(right);
  EXPECT_THAT(TakeSeen(), ElementsAre("f"));
  Lua("GuiEventHandlerBase.RemoveListener(right, GuiExtend.GuiEventType.ON_POINTER_DOWN, f)");
  Tap(right);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

// So are those of a kind that has no slot, at the end or at the head, which nothing can call or take away.
TEST_F(EventsTest, TheListenersOfADestroyedWidgetAreLetGo) {
  Show(kPanel, "gone");
  Show(kPanel, "kept");
  // The table holds its values weakly: a function disappears from it at a collection once nothing
  // else refers to it. A nil entry therefore proves that the host has let its reference go.
  Lua(R"(held = setmetatable({}, {__mode = "v"})
    held.f, held.tail, held.head = function() end, function() end, function() end
    GuiEventHandler.AddListener(gone, GuiExtend.GuiEventType.ON_POINTER_CLICK, held.f)
    GuiEventHandler.AddListener(kept, GuiExtend.GuiEventType.ON_VALUE_CHANGE, held.tail)
    GuiEventHandler.AddListenerToHead(kept, GuiExtend.GuiEventType.ON_POINTER_DOUBLE_CLICK, held.head)
    Engine.Destroy(gone))");
  // Destroy does not take effect within the call, so a frame passes before the listeners are
  // expected to be let go.
  Step();
  // The release is checked after one more registration and a full collection. The new listener
  // also shows that the surviving widget still works.
  Lua(R"(GuiEventHandler.AddListener(kept, GuiExtend.GuiEventType.ON_POINTER_CLICK, note("kept"))
    collectgarbage())");
  EXPECT_EQ(Lua("return held.f == nil"), Value(true));
  // These two were added to the widget that is still alive, so it is their slotless kind, not a
  // destruction, that frees them.
  EXPECT_EQ(Lua("return held.tail == nil and held.head == nil"), Value(true));
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("kept"));
}

// The down list starts as selfRemoving, next. While it runs, the first entry removes itself and
// appends another, yet `next` is not skipped and `added` does not join the round in progress.
TEST_F(EventsTest, AListenerMayChangeOrDestroyItsWidgetWhileItRuns) {
  // The reference turns false once the node is destroyed, which a plain C++ reference could not
  // show.
  const Ref<Node> panel = &Show(kPanel);
  Lua(R"(local H, T = GuiEventHandler, GuiExtend.GuiEventType
    function selfRemoving() seen[#seen + 1] = "once"; GuiEventHandlerBase.RemoveListener(widget, T.ON_POINTER_DOWN, selfRemoving)
      H.AddListener(widget, T.ON_POINTER_DOWN, note("added")) end
    H.AddListener(widget, T.ON_POINTER_DOWN, selfRemoving)
    H.AddListener(widget, T.ON_POINTER_DOWN, note("next"))
    H.AddListener(widget, T.ON_POINTER_CLICK, function(go) Engine.Destroy(go) end)
    H.AddListener(widget, T.ON_POINTER_CLICK, note("after destroy")))");
  Tap(kMiddle);
  // `TakeSeen` splits at spaces, so the single text "after destroy" comes back as two. It is there
  // because the widget lives on until the next step and the remaining click listener still runs.
  EXPECT_THAT(TakeSeen(), ElementsAre("once", "next", "after", "destroy"));
  Step();
  EXPECT_FALSE(panel);
  // Nothing is left to hit, so the listener added during the first tap never gets to run.
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

TEST_F(EventsTest, ButtonClickListenersAreRecordedPerFunction) {
  Show(kButton);
  // `f` is kept as a global so that later chunks can remove it and add it again by identity.
  Lua(R"(local H = GuiEventHandler
    button = widget:GetComponent("Button")
    f = note("f")
    H.AddButtonClickListener(button, f)
    H.AddButtonClickListener(button, note("g"))
    H.AddButtonClickListener(button, note("h"))
    H.AddButtonClickListener(button, f))");
  // The second add of `f` is refused with an error, which is why it runs once in the tap below.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("已经添加了同样的LuaFunction监听！")));
  TakeEvents();
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("f", "g", "h"));
  // One sound event comes from each of the three listeners, not one for the click as a whole.
  EXPECT_THAT(TakeEventNames(), ElementsAre("CLICK_BUTTON_PLAY_AUDIO_TO_LUA", "CLICK_BUTTON_PLAY_AUDIO_TO_LUA",
                                            "CLICK_BUTTON_PLAY_AUDIO_TO_LUA"));

  Lua("GuiEventHandler.RemoveButtonClickListener(button, f)");
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("g", "h"));

  // The ordered list takes over the click; the records of the others stay.
  Lua(R"(local H = GuiEventHandler
    H.AddButtonClickListenerToTail(button, note("tail"), false)
    H.AddButtonClickListenerToHead(button, note("head"), true)
    H.AddButtonClickListener(button, note("new")))");
  Tap(kMiddle);
  // The head entry precedes the tail entry although it was added later, and a plain add after them
  // goes to the end. `g` and `h` no longer run.
  EXPECT_THAT(TakeSeen(), ElementsAre("head", "tail", "new"));
  // `f` was removed earlier, so the first add succeeds and the second produces the one error.
  Lua("GuiEventHandler.AddButtonClickListener(button, f); GuiEventHandler.AddButtonClickListener(button, f)");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("LuaFunction")));
}

TEST_F(EventsTest, AToggleListenerReplacesTheOthersAndSoundsOnlyWhenTurnedOn) {
  // This native callback fails the test if it is ever called, so registering the Lua listener has
  // to clear what was attached before.
  Show(kToggle).GetComponent<Toggle>()->onValueChanged.Add([](bool) { FAIL(); });
  Lua(R"(GuiEventHandler.AddToggleListener(widget:GetComponent("Toggle"),
           function(toggle, on) seen[#seen + 1] = tostring(on) end))");
  TakeEvents();
  // The toggle starts off: the first tap turns it on and the second turns it off again.
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("true", "false"));
  // There were two changes but one sound, that of turning on.
  EXPECT_THAT(TakeEventNames(), ElementsAre("CLICK_TOGGLE_PLAY_AUDIO_TO_LUA"));
}

// The node carries both a relay listener and a button callback, so the two ways of simulating a
// click can be told apart by which one answers.
TEST_F(EventsTest, SimulatedClicksGoToTheRelayOrTheControlInTheirOrder) {
  Show(kButton);
  Lua(R"(GuiEventHandler.AddListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, note("relay"))
    widget:GetComponent("Button").onClick:AddListener(note("button")))");
  // The relay is served first here, and the button's own callback is left out.
  Lua("GuiEventHandler.InvokeClickListener(widget)");
  EXPECT_THAT(TakeSeen(), ElementsAre("relay"));
  // This variant reaches the button and passes over the relay.
  Lua("GuiEventHandler.NewInvokeClickListener(widget)");
  EXPECT_THAT(TakeSeen(), ElementsAre("button"));

  const Ref<Toggle> toggle = Show(kToggle, "toggle").GetComponent<Toggle>();
  Lua(R"(GuiEventHandler.AddToggleListener(toggle:GetComponent("Toggle"), function(t, on) seen[#seen + 1] = tostring(on) end)
    GuiEventHandler.InvokeClickListener(toggle))");
  EXPECT_THAT(TakeSeen(), ElementsAre("true"));
  // The listener was told true while the toggle stayed off: the simulated click calls the callback
  // without changing the state.
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(EventsTest, PressButtonReportsPressAndEveryRelease) {
  Show(kPanel);
  Lua(R"(GuiEventHandler.AddButtonPressListener(widget, function(go, down) seen[#seen + 1] = tostring(down) end))");
  Tap(kMiddle);
  // One more frame gives the leave time to arrive before the texts are read.
  StepFrame();
  // The leave that follows a lift reports a second release.
  EXPECT_THAT(TakeSeen(), ElementsAre("true", "false", "false"));
}

// A mouse is used because its pointer stays over the panel after the button goes up, so the
// release and the leave can be caused separately.
TEST_F(EventsTest, ALiftBeforeTheDelayEndsTheDelayedPress) {
  Node& panel = Show(kPanel);
  Lua(R"(GuiEventHandler.AddDelayPressListener(widget, 1, function(go, down) seen[#seen + 1] = tostring(down) end))");
  MouseAt(kMiddle);
  MouseButton(true);
  StepSeconds(0.3f);
  MouseButton(false);
  // 0.3 s and 1 s add up to more than the delay of 1 s, so a timer that survived the lift would
  // have fired by now. The release is not reported either, as no press was.
  StepSeconds(1);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  EXPECT_FALSE(panel.GetComponent<PressButton>()->isPointerDown);

  MouseButton(true);
  // Just past the delay of 1 s, so the press is reported once.
  StepSeconds(1.1f);
  EXPECT_THAT(TakeSeen(), ElementsAre("true"));
  MouseButton(false);
  MouseAt(kAway);
  // One release comes from letting the button go and one from moving off the panel.
  EXPECT_THAT(TakeSeen(), ElementsAre("false", "false"));
}

TEST_F(EventsTest, LongPressRepeatsWhileHeldAndRunsOnceForATap) {
  // Frames of 1/64 s keep the times exact: the interval of 0.1 s takes seven of them.
  constexpr float kShortFrame = 1.f / 64;
  const Ref<Node> panel = &Show(kPanel);
  // The callback captures this by reference, so every `hold` moves the zero point from which the
  // runs are timed.
  float pressed = 0;
  std::vector<float> runs;
  // The first run is due after 0.5 s and repeats follow at 0.1 s.
  GuiEventHandler::AddLongPressButtonListenerHost(
      panel, [&] { runs.push_back(Time().realTime() - pressed); }, 0.5f, 0.1f);
  Input& input = State<Input>();
  // The first frame delivers the touch, and the clock is read after it, so recorded times count
  // from the press. The frame count is truncated: 0.2 s is 12.8 frames and becomes 12.
  const auto hold = [&](float seconds, Vector2 at = kMiddle) {
    input.FeedTouch(0, at);
    Step(1, kShortFrame);
    pressed = Time().realTime();
    Step(static_cast<int>(seconds / kShortFrame), kShortFrame);
  };

  hold(0.75f);
  input.FeedLift(0);
  Step(2, kShortFrame);
  // Seven frames are 0.109375 s, which gives 0.5, 0.609375 and 0.71875. The next would come at
  // 0.828125, after the hold of 0.75 s, and the lift adds no run of its own.
  EXPECT_THAT(runs, ElementsAre(0.5f, 0.609375f, 0.71875f));

  runs.clear();
  // Twelve frames, short of the 0.5 s delay, so nothing runs while the finger is down.
  hold(0.1875f);
  input.FeedLift(0);
  Step(1, kShortFrame);
  EXPECT_THAT(runs, ElementsAre(0.1875f + kShortFrame));  // in the first frame after the lift

  runs.clear();
  hold(0.2f);
  input.FeedTouch(0, kAway);  // leaving counts as a release
  Step(2, kShortFrame);
  EXPECT_EQ(runs.size(), 1u);
  input.FeedLift(0);
  Step(2, kShortFrame);
  // The release was already used up by leaving, so the lift that follows does not run the callback
  // again.
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(EventsTest, ButtonScaleShrinksWhilePressed) {
  Node& button = Show(kButton);
  ButtonScale& scale = button.AddComponent<ButtonScale>();
  Step();
  TouchAt(kMiddle);
  // Two frames are enough for the scale to settle, both here and after the lift.
  Step(2);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.8f);
  Lift();
  Step(2);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);

  // A second press without a release starts no second tween.
  const Tweener& tweens = State<Tweener>();
  PointerEvent event;
  // The count is compared with a baseline, since other tweens may be registered already.
  const std::size_t before = tweens.count();
  // The handler is called directly with a default event, because a touch could not press twice
  // without a lift between.
  scale.OnPointerDown(event);
  scale.OnPointerDown(event);
  EXPECT_EQ(tweens.count(), before + 1);
}

// The icon lies over the middle of the button and takes the down and up. It has no click handler,
// so the click goes on to its parent, where both the button and the relay get it.
TEST_F(EventsTest, ADownUpRelayLeavesTheClickToTheButtonBehind) {
  Show(R"({"name": "Button", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}],
      "children": [{"name": "Icon", "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}]}]})");
  Lua(R"(widget:GetComponent("Button").onClick:AddListener(note("click"))
    local icon = UtilsForUI.GetChildObject(widget, "Icon")
    Core.Events.PointerHandlerLuaExtend.AddDownUpListener(icon, note("down"), note("up"))
    -- A script may also write a relay's delegate itself.
    widget:AddComponent("GuiEventHandlerBase").onPointerClick = note("relay-click"))");
  Tap(kMiddle);
  EXPECT_THAT(TakeSeen(), ElementsAre("down", "up", "click", "relay-click"));
}

TEST_F(EventsTest, APictureTextTellsItsLinksToTheScript) {
  Node& label = Show(R"({"name": "Label", "rect": {"sizeDelta": [300, 100]},
      "components": [{"type": "TextPic", "fontSize": 20}]})");
  TextPic& text = *label.GetComponent<TextPic>();
  text.SetText("<a href=shop>Shop</a>");
  text.SetVerticesDirty();
  // The link boxes are built with the text's layout. Forcing it now makes them available without
  // waiting for a frame.
  State<Canvases>().ForceUpdate();
  Lua(R"(GuiEventHandler.AddTextPicHrefClickListener(widget:GetComponent("TextPic"),
           function(href) seen[#seen + 1] = href end))");
  ASSERT_EQ(text.hrefInfos().size(), 1u);
  const Rect box = text.hrefInfos()[0].boxes.at(0);
  // The box is in the label's own space, so its centre is taken to world space first and then to
  // the screen. No camera is passed, as the canvas is an overlay.
  Tap(WorldToScreen(label.transform().TransformPoint(Vector3::From(box.center())), nullptr));
  EXPECT_THAT(TakeSeen(), ElementsAre("shop"));
}

TEST_F(EventsTest, APassHandlerHandsEventsToWhatLiesBelow) {
  // Two stacked buttons below a covering panel that passes the events on.
  Show(kButton, "lower");
  Show(kButton, "upper");
  // Shown last, the cover lies above both buttons and gets the tap first.
  auto& pass = Show(kPanel, "cover").AddComponent<Core::Events::PointerPassHandler>();
  Lua(R"(lower:GetComponent("Button").onClick:AddListener(note("lower"))
    upper:GetComponent("Button").onClick:AddListener(note("upper"))
    GuiEventHandler.AddListener(upper, GuiExtend.GuiEventType.ON_SUBMIT, note("submit"))
    GuiEventHandler.AddListener(upper, GuiExtend.GuiEventType.ON_POINTER_DOWN, note("down")))");

  Tap(kMiddle);
  // One tap gives the upper button a down, a submit and a click. The lower one hears nothing while
  // a single layer is passed.
  EXPECT_THAT(TakeSeen(), ElementsAre("down", "submit", "upper"));

  pass.isPassOneLayer = false;
  Tap(kMiddle);
  // The lower button now gets the click as well, after the one above it.
  EXPECT_THAT(TakeSeen(), ElementsAre("down", "submit", "upper", "lower"));
}

// The crate is a world object with a collider, not a canvas widget, so the tap has to find it
// through the camera given at registration.
TEST_F(EventsTest, ATouchTargetIsTappedThroughItsCamera) {
  Spawn(R"({"name": "Eye", "components": [{"type": "Camera"}]})");
  Node& crate = Spawn(R"({"name": "Crate", "layer": "Character", "position": [0, 0, 5],
      "components": [{"type": "BoxCollider"}]})");
  lua().SetGlobal("crate", Value(crate));
  Lua(R"(local eye = Engine.Node.Find("Eye"):GetComponent("Camera")
    Extend.LuaExtend.AddTouchTargetCtrl(crate, eye, function(go) seen[#seen + 1] = go.name end)
    Extend.LuaExtend.AddTouchTargetCtrl(crate, eye, note("second")))");
  Step();
  Tap(kMiddle);
  Tap(kMiddle + Vector2(150, 0));                 // beside it
  EXPECT_THAT(TakeSeen(), ElementsAre("Crate"));  // an object keeps its first callback
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

TEST(EventsDemo, TheSampleWindowAnswersReplayedTouches) {
  const Outcome outcome = RunSampleWindow("events_demo", 130);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The expected text is one unbroken piece, so these lines must come in exactly this order with
  // nothing printed between them.
  EXPECT_THAT(outcome.out, testing::HasSubstr("cast\t1\nplay\tCLICK_BUTTON_PLAY_AUDIO_TO_LUA\tCast\nreel\t1\nreel\t2\n"
                                              "sound\ttrue\nplay\tCLICK_TOGGLE_PLAY_AUDIO_TO_LUA\tSound\n"
                                              "upper\t1\nlower\t1\nhold\ttrue\n"));
}

}  // namespace
}  // namespace testing_support
