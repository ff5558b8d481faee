/*
 * Builds controls from JSON on a 400 by 300 screen, drives them with fed touches, keys, text and
 * wheel turns, and checks their values, events and layout. Input takes effect when the world is
 * stepped, which the helpers do after feeding it. The field and scroll view helpers build a whole
 * control around a test's own settings. Text reaches a field only while it is being edited, so the
 * field helper taps it first.
 */
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/widget_test.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 protected:
  void Type(std::string text) {
    State<Input>().FeedText(std::move(text));
    Step();
  }

  void Press(Key key) {
    // Both the press and the release are fed before stepping, so no key stays down for the next
    // call.
    for (const bool down : {true, false}) State<Input>().FeedKey(key, down);
    Step(2);
  }

  InputField& ShowField(const std::string& settings) {
    // The settings are spliced in after a comma, so they must be one or more JSON members without
    // a trailing comma.
    Node& node = Show(R"({"rect": {"sizeDelta": [100, 30]}, "components": [{"type": "Image"},
        {"type": "InputField", "textComponent": "Text", "placeholder": "Hint", )" +
                      settings + R"(}], "children": [
        {"name": "Hint", "rect": {"sizeDelta": [100, 30]}, "components": [{"type": "Text", "text": "Name"}]},
        {"name": "Text", "rect": {"sizeDelta": [100, 30]}, "components": [{"type": "Text", "fontSize": 20}]}]})");
    Tap(node);
    return *node.GetComponent<InputField>();
  }

  /// A view of 100 by 100 in the middle of the screen, at the top of 400 of content that is one button.
  ScrollView& ShowScrollView(const std::string& settings) {
    // The settings need the same form as for a field. The content hangs from the top of the view,
    // so its anchored y is 0 at the top and 400 - 100 = 300 at the bottom, and the bar's handle is
    // a quarter of its track.
    return *Show(R"({"rect": {}, "components": [{"type": "ScrollView", "content": "Content", "viewport": "View",
        "horizontal": false, "verticalScrollbar": "Bar", )" +
                 settings + R"(}], "children": [
        {"name": "View", "rect": {"pivot": [0, 1], "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "RectMask"}], "children": [
          {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 400]},
           "components": [{"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Bar", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [10, 0]},
         "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "handleRect": "Handle"}],
         "children": [{"name": "Handle", "rect": {"sizeDelta": [0, 0]}}]}]})")
                .GetComponent<ScrollView>();
  }
};

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
  Show(R"({"rect": {}, "components": [{"type": "ToggleGroup"}], "children": [
      {"name": "A", "rect": {"anchoredPosition": [-60, 0]},
       "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": "/", "graphic": "Mark"}],
       "children": [{"name": "Mark", "rect": {}, "components": [{"type": "Image"}]}]},
      {"name": "B", "rect": {"anchoredPosition": [60, 0]}, "components": [{"type": "Image"}, {"type": "Toggle", "group": "/"}]}]})");
  std::vector<std::string> changes;
  for (const std::string name : {"A", "B"}) {
    Find<Toggle>(name).onValueChanged.Add(
        [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
  }
  Tap(*Node::Find("B"));
  // The second tap must change nothing: the group does not let its only toggle go off, so no
  // further events come.
  Tap(*Node::Find("B"));
  // Gives the mark of A time to fade out before its alpha is read.
  StepSeconds(0.2f);
  EXPECT_THAT(changes, ElementsAre("A off", "B on"));
  EXPECT_EQ(Find<Image>("Mark").tint().a, 0);

  Find<Toggle>("B").group()->allowSwitchOff = true;
  Tap(*Node::Find("B"));
  EXPECT_FALSE(Find<Toggle>("B").group()->AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Slider& slider = *Show(R"({"rect": {"sizeDelta": [200, 20]}, "components": [{"type": "Image"},
      {"type": "Slider", "value": 15, "minValue": 10, "maxValue": 20, "wholeNumbers": true, "fillRect": "Fill"}],
      "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}}]})")
                        .GetComponent<Slider>();
  // The value 15 is half way from 10 to 20, so half of the 200 is filled.
  EXPECT_EQ(Placement(*Node::Find("Fill")), (Rect{0, 0, 100, 20}));
  std::vector<float> values;
  slider.onValueChanged.Add([&values](float value) { values.push_back(value); });

  // The slider spans x from 100 to 300, so 143 gives 12.15, rounded to 12. The drag takes two
  // moves: the midpoint 266.5 gives 18.3, rounded to 18, and 390 lies past the end and gives 20.
  Drag({143, 150}, {390, 150}, 2);
  Press(Key::Left);
  // Not a number is ignored without an event. Lowering the maximum to 14 then pulls 19 down and
  // does report it, while the change of direction reports nothing.
  slider.SetValue(std::nanf(""));
  slider.SetMaxValue(14);
  slider.SetDirection(Direction::RightToLeft);
  // Measured from the right now: (300 - 250) / 200 is a quarter of the range 10 to 14, so 11, and
  // the fill is the rightmost 50.
  Tap({250, 150});
  EXPECT_THAT(values, ElementsAre(12, 18, 20, 19, 14, 11));
  EXPECT_EQ(Placement(*Node::Find("Fill")), (Rect{150, 0, 50, 20}));
}

TEST_F(ControlsTest, AScrollViewStretchesPastItsEdgeAndSpringsBack) {
  ScrollView& view = ShowScrollView(R"("inertia": false)");
  Find<Button>("Content").onClick.Add([] { ADD_FAILURE() << "a drag clicked"; });
  // The first 20 start the drag and do not move the content, so the pull past the edge is 50, or
  // half the view. The resistance lets through 100 * (1 - 1 / 1.275), about 21.6.
  for (const float y : {190.f, 170.f, 120.f}) TouchAt({200, y});
  EXPECT_NEAR(view.content->anchoredPosition().y, -100 * (1 - 1 / (0.55f * 0.5f + 1)), 0.01);
  // While the content is stretched past its edge, the handle is shorter than its usual quarter.
  EXPECT_LT(Find<Scrollbar>("Bar").size(), 0.25f);
  Lift();
  StepSeconds(1);
  EXPECT_NEAR(view.content->anchoredPosition().y, 0, 0.2);
  EXPECT_EQ(view.velocity, Vector2::Zero());
}

TEST_F(ControlsTest, AFlungScrollViewGlidesAndStopsAtAClampedEnd) {
  ScrollView& view = ShowScrollView(R"("movementType": "Clamped")");
  Vector2 reported;
  view.onValueChanged.Add([&reported](Vector2 position) { reported = position; });
  Drag({200, 105}, {200, 255});
  const float released = view.content->anchoredPosition().y;
  Step();
  // It moves on after the release, so the speed of the drag was carried over. Clamped then holds
  // it at 300 without overshooting, where the reported position is 0, the bottom.
  EXPECT_GT(view.content->anchoredPosition().y, released + 10);
  StepSeconds(2);
  EXPECT_NEAR(view.content->anchoredPosition().y, 300, 0.01);
  EXPECT_NEAR(reported.y, 0, 1e-4);
}

TEST_F(ControlsTest, AScrollbarAndTheWheelMoveTheContentAndTheBarHidesWhenIdle) {
  ScrollView& view =
      ShowScrollView(R"("verticalScrollbarVisibility": "AutoHideAndExpandViewport", "verticalScrollbarSpacing": 2)");
  // The bar takes 10 and the spacing 2 from the view's 100.
  EXPECT_EQ(view.viewRect().rect().width, 88);
  // The handle is 25 long in a track of 100, leaving 75 to travel. Moving it 25 is a third of
  // that, and so a third of the content's 300.
  Drag({245, 190}, {245, 165});
  EXPECT_NEAR(view.content->anchoredPosition().y, 100, 0.01);

  State<Input>().FeedMouseMove({200, 150});
  // Scrolling down is negative and adds to the content's y, here 30 for each unit.
  State<Input>().FeedScroll({0, -2});
  Step();
  EXPECT_NEAR(view.content->anchoredPosition().y, 160, 0.01);

  // Content of 50 fits in the view of 100, so there is nothing to scroll and the bar gives its
  // room back.
  view.content->SetSize(1, 50);
  Step(2);
  EXPECT_FALSE(Node::Find("Bar"));
  EXPECT_EQ(view.viewRect().rect().width, 100);
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyClick) {
  Dropdown& dropdown = *Show(R"({"rect": {"sizeDelta": [100, 30], "anchoredPosition": [0, -100]},
      "components": [{"type": "Image"}, {"type": "Dropdown", "listTemplate": "List", "itemText": "Row", "captionText": "Caption",
        "options": [{"text": "Lake"}, {"text": "River"}, {"text": "Sea"}]}],
      "children": [{"name": "Caption", "rect": {"sizeDelta": [100, 30]}, "components": [{"type": "Text"}]},
        {"name": "List", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 150]},
         "children": [{"name": "Row", "rect": {"sizeDelta": [100, 20]}, "components": [{"type": "Text"}, {"type": "Toggle"}]}]}]})")
                            .GetComponent<Dropdown>();
  std::vector<int> picks;
  dropdown.onValueChanged.Add([&picks](int index) { picks.push_back(index); });
  EXPECT_EQ(Find<Text>("Caption").text(), "Lake");

  Tap(dropdown.node());
  // A click outside closes the list without a pick, which is why only the 2 is recorded at the
  // end.
  Tap({10, 10});
  EXPECT_FALSE(dropdown.isOpen());

  Tap(dropdown.node());
  EXPECT_EQ(Find<Text>("Item 1").text(), "River");
  // The control spans y from 35 to 65, too low for the list to open downward. It opens above
  // instead, fitted to three rows of 20, so the last row spans 65 to 85.
  EXPECT_EQ(ScreenCenter(*Node::Find("Item 2")), (Vector2{200, 75})) << "there is no room below";
  Tap(*Node::Find("Item 2"));
  EXPECT_THAT(picks, ElementsAre(2));
  EXPECT_EQ(Find<Text>("Caption").text(), "Sea");
  EXPECT_FALSE(Node::Find("Dropdown List") || Node::Find("Dropdown Blocker"));
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAndScrollsToItsCaret) {
  InputField& field = ShowField(R"("characterLimit": 12)");
  std::vector<std::string> ended;
  field.onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
  Type("a😀鱼");
  EXPECT_FALSE(field.placeholder->enabled());
  Press(Key::Left);
  // The emoji is two UTF-16 units, and one Backspace must remove both.
  Press(Key::Backspace);
  Type("b");
  EXPECT_EQ(field.text(), "ab鱼");

  Press(Key::End);
  // Three characters are there already and the limit is 12, so the tenth of these is refused.
  Type("一二三四五六七八九十");
  // The text component holds only the part that fits, five characters of 20 in a width of 100,
  // while text() gives the whole. The caret is at the end, so the end shows.
  EXPECT_EQ(field.textComponent->text(), "五六七八九");
  Press(Key::Enter);
  Type("x");
  // Enter ended the editing, so the x is dropped and the view returns to the start.
  EXPECT_EQ(field.textComponent->text(), "ab鱼一二");

  Tap(field.node());
  Press(Key::Backspace);
  // Escape undoes the Backspace, so Enter, Escape and the tap outside each report the same text.
  Press(Key::Escape);
  Tap(field.node());
  Tap({10, 10});
  EXPECT_EQ(ended, std::vector<std::string>(3, "ab鱼一二三四五六七八九"));
}

TEST_F(ControlsTest, AnInputFieldTakesOnlyWhatItsContentTypeOrValidatorAllows) {
  // All are typed the same eight characters. Integer and Decimal refuse a minus that is not first,
  // and Decimal a second point. Password keeps everything but shows a star for each.
  const std::tuple<std::string, std::string> cases[] = {
      {"Integer", "-125"}, {"Decimal", "-1.25"}, {"Alphanumeric", "1x25"}, {"Password", "********"}};
  for (const auto& [type, shown] : cases) {
    InputField& field = ShowField(R"("contentType": ")" + type + '"');
    Type("-1.x-2.5");
    EXPECT_EQ(field.textComponent->text(), shown);
  }
  InputField& field = ShowField(R"("text": "")");
  // What this returns goes in instead of the typed unit, so the b at index 1 becomes an
  // underscore.
  field.onValidateInput = [](const std::string&, int index, char16_t unit) -> char16_t {
    return index == 1 ? '_' : unit;
  };
  Type("abc");
  EXPECT_EQ(field.text(), "a_c");
}

}  // namespace
}  // namespace engine
