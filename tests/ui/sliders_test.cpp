/*
 * Drives range, step and allotment sliders and a six-cornered chart by simulated touch and by
 * direct calls, then compares values, texts, positions and mesh vertices with hand-worked numbers.
 * The fixtures show a widget by name in their constructors and keep references to its components.
 * The BiSlider and MultiMapSlider tests call Start first, because it sets the range and hooks up
 * the callbacks that fill the recording vectors. From then on a drag moves value, thumb, text and
 * callback together, and the checks read them separately.
 */
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "foundation/logging/game_log_manager.h"
#include "ui/menus_and_sliders_fixture.h"
#include "ui/widgets/bi_slider.h"
#include "ui/widgets/multi_map_slider.h"
#include "ui/widgets/slider_parts.h"
#include "ui/widgets/slider_text.h"
#include "ui/widgets/ui_hexagram_widget.h"

namespace UI {
namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;

/// A track 300 wide from 10 to 20: a unit of value is 30 units of track.
class BiSliderTest : public MenusAndSlidersFixture {
 protected:
  BiSliderTest() {
    widget = Show("BiSlider", {-150, 0});
    slider = widget->GetComponent<BiSlider>();
  }

  // The starting values 12 and 18 put the thumbs at (12 - 10) * 30 = 60 and (18 - 10) * 30 = 240.
  // Calling it again on the same widget returns them there.
  void Start(float step) {
    slider->Init(
        10, 20, step, 12, 18, [this](float v) { smalls.push_back(v); }, [this](float v) { bigs.push_back(v); });
  }

  /// Drags the thumb from where it is to `x` on the track.
  void DragThumb(const Ref<UiRect>& thumb, float x) {
    const Vector2 from = ScreenCenter(thumb->node());
    Drag(from, ScreenAt(*widget, {x, 0}), 6);
    Step();
  }

  float X(const Ref<UiRect>& thumb) const { return thumb->anchoredPosition().x; }
  std::string Shown(const Ref<engine::Text>& text) const { return text->text(); }

  Ref<Node> widget;
  Ref<BiSlider> slider;
  // Reported values in order of arrival. Nothing clears them, so a check for emptiness covers the
  // whole test up to that point.
  std::vector<float> smalls, bigs;
};

TEST_F(BiSliderTest, ASmoothDragReportsTheValueUnderTheThumb) {
  Start(0);
  EXPECT_FLOAT_EQ(X(slider->thumb1), 60);
  EXPECT_FLOAT_EQ(X(slider->thumb2), 240);
  EXPECT_EQ(Shown(slider->minText), "12");
  EXPECT_TRUE(smalls.empty());

  DragThumb(slider->thumb1, 150);
  ASSERT_FALSE(smalls.empty());
  EXPECT_NEAR(smalls.back(), 15, 1e-4);
  EXPECT_TRUE(bigs.empty());  // the high value did not move
  EXPECT_EQ(Shown(slider->minText), "15");
  // The fill spans the gap between the thumbs: it starts at 150 and is 240 - 150 = 90 wide.
  const Rect fill = slider->fill->rect().rect();
  EXPECT_NEAR(slider->fill->rect().anchoredPosition().x, 150, 1e-3);
  EXPECT_NEAR(fill.width, 90, 1e-3);
}

TEST_F(BiSliderTest, DraggingTheLowerThumbPastTheUpperSwapsTheirRoles) {
  Start(0);
  DragThumb(slider->thumb1, 270);
  // Thumb1 now stands at 270, which is 19, and thumb2 still at 240, which is 18. Small and Big
  // follow the order of the values, not the identity of the thumbs, so the fill starts at thumb2.
  EXPECT_NEAR(slider->Small(), 18, 1e-4);
  EXPECT_NEAR(slider->Big(), 19, 1e-4);
  EXPECT_NEAR(slider->fill->rect().anchoredPosition().x, 240, 1e-3);
  DragThumb(slider->thumb1, 400);  // held to the track
  EXPECT_FLOAT_EQ(X(slider->thumb1), 300);
  EXPECT_NEAR(slider->Big(), 20, 1e-4);
}

TEST_F(BiSliderTest, ASteppedDragMovesInWholeStepsTiesToEven) {
  const struct {
    // A step of 2 is 60 units of track, so 69 / 60 = 1.15 rounds to one step and 12 + 2 = 14. With
    // a step of 1, 75 / 30 = 2.5 goes to 2 and again gives 14; rounding halves up would give 15.
    float step, by, value;
  } cases[] = {{2, 69, 14},   // 1.15 steps
               {1, 75, 14}};  // 2.5 steps: to 2
  for (const auto& [step, by, value] : cases) {
    Start(step);
    DragThumb(slider->thumb1, 60 + by);
    EXPECT_NEAR(slider->Small(), value, 1e-4) << step;
    // The thumb rests on the snapped value, (14 - 10) * 30 = 120, and not under the pointer, which
    // stopped at 129 or 135.
    EXPECT_FLOAT_EQ(X(slider->thumb1), (value - 10) * 30);
  }
}

TEST_F(BiSliderTest, SettingAValueClampsItAndCallsNoScript) {
  Start(0);
  slider->SetSmall(5);
  EXPECT_EQ(slider->Small(), 10);
  EXPECT_EQ(Shown(slider->minText), "10");
  EXPECT_FLOAT_EQ(X(slider->thumb1), 0);
  // Assigning the property from Lua has to move the thumb and text just as the C++ setter does:
  // (19.5 - 10) * 30 = 285.
  Lua(R"(Engine.Node.Find("RangeSlider"):GetComponent("BiSlider").Big = 19.5)");
  EXPECT_EQ(Shown(slider->maxText), "19.5");
  EXPECT_FLOAT_EQ(X(slider->thumb2), 285);
  EXPECT_TRUE(smalls.empty() && bigs.empty());
}

class SliderTextTest : public MenusAndSlidersFixture {
 protected:
  SliderTextTest() {
    widget = Show("SliderText");
    picker = widget->GetComponent<SliderText>();
  }

  Ref<Node> widget;
  Ref<SliderText> picker;
};

// The inner slider counts whole steps of 0.5, so 3.5 is 7 on it. Limits that fall between steps
// round inwards to stay within what was asked: 1.2 is 2.4 steps and becomes 3, 9.9 is 19.8 steps
// and becomes 19.
TEST_F(SliderTextTest, ShowsTheSliderValueTimesTheStep) {
  EXPECT_EQ(picker->myEditText->text(), "3.5");
  EXPECT_EQ(picker->myShowText->text(), "3.5");
  picker->SetMinValue(1.2f);
  picker->SetMaxValue(9.9f);
  EXPECT_EQ(picker->mySlider->minValue(), 3);
  EXPECT_EQ(picker->mySlider->maxValue(), 19);
  picker->SetValue(4.4f);  // 8.8 steps, snapped to whole ones
  EXPECT_EQ(picker->myEditText->text(), "4.5");
  EXPECT_FLOAT_EQ(picker->GetValue(), 4.5f);
}

TEST_F(SliderTextTest, DraggingUpRaisesTheValueUntilRelease) {
  const Vector2 at = ScreenCenter(picker->myEditText->node());
  TouchAt(at);
  EXPECT_TRUE(picker->mySlider->node().activeSelf());
  for (int step = 1; step <= 5; ++step) TouchAt(at + Vector2{0, 20.f * static_cast<float>(step)});
  // 100 units up on a slider 200 high that spans 20 steps: about 10 steps more, shown live.
  const float value = picker->mySlider->value();
  // The drag starts from 7 steps, so the full 100 units would end at 17. The lower bound of 14
  // still demands 7 steps of movement.
  EXPECT_GE(value, 14);
  EXPECT_LE(value, 17);
  EXPECT_EQ(picker->myShowText->text(), SliderParts::FloatText(value * 0.5f));
  // During the drag the new value appears in myShowText alone; the release copies it to myEditText
  // and hides the slider.
  EXPECT_EQ(picker->myEditText->text(), "3.5");
  Lift();
  EXPECT_EQ(picker->myEditText->text(), picker->myShowText->text());
  EXPECT_FALSE(picker->mySlider->node().activeSelf());
}

/// A bar 200 wide, with a thumb 10 wide, whose parent is the first of its siblings.
class MultiMapSliderTest : public MenusAndSlidersFixture {
 protected:
  MultiMapSliderTest() {
    widget = Show("MultiMapSlider");
    bar = widget->FindChild("Strength/Bar")->GetComponent<MultiMapSlider>();
  }

  void Start(float fixed, float added, float canUse) {
    bar->Init(fixed, added, canUse, 100, 5, [this](Node& node, float latent, int adding) {
      reports.push_back({node.name, latent, adding});
    });
  }

  struct Report {
    std::string node;
    float latent;
    int adding;
    bool operator==(const Report&) const = default;
  };

  Ref<Node> widget;
  Ref<MultiMapSlider> bar;
  std::vector<Report> reports;
};

TEST_F(MultiMapSliderTest, HoldingPlusAddsPointsUpToThePool) {
  Start(10, 5, 3);
  // A point is 200 / 100 = 2 units of bar, and the thumb sits its own width short of the total: 15
  // * 2 - 10 = 20.
  EXPECT_FLOAT_EQ(bar->slip->anchoredPosition().x, 20);
  EXPECT_EQ(bar->nowText->text(), "15");
  EXPECT_EQ(bar->nowText1->text(), "");
  TouchAt(ScreenCenter(bar->plus->node()));
  StepSeconds(0.95f);  // the delay, then repeats
  Lift();
  EXPECT_FLOAT_EQ(bar->_addingAttribute, 3);
  EXPECT_FLOAT_EQ(bar->slip->anchoredPosition().x, 26);
  EXPECT_EQ(bar->nowText1->text(), "+3");
  EXPECT_EQ(bar->nowText->text(), "15");
  // Three points exhaust the pool, yet at least four reports arrive, so a report can come without
  // a change. The middle number stays at the pool's 3 while the last one rises from 1 to 3.
  ASSERT_GE(reports.size(), 4u);
  EXPECT_EQ(reports[0], (Report{"Bar", 3, 1}));
  EXPECT_EQ(reports.back(), (Report{"Bar", 3, 3}));
  // This fill reaches the whole total, (15 + 3) * 2 = 36, without the thumb's width taken off.
  EXPECT_FLOAT_EQ(bar->fill3->rect().rect().width, 36);
}

TEST_F(MultiMapSliderTest, PlusAndMinusStayBetweenNothingAndTheMaximum) {
  // A total of 0 would put the thumb at -10. Working back from its clamped place would find (0 +
  // 10) / 2 = 5 points, and a minus would then leave 4 added instead of 0.
  Start(0, 0, 1000);  // the thumb sits clamped at 0, left of where the total puts it
  bar->Change(-1);
  EXPECT_FLOAT_EQ(bar->_addingAttribute, 0);
  Start(90, 5, 1000);
  // The pool is ample, but 90 + 5 leaves room for 5 up to the maximum of 100. The extra presses
  // are not stored, so one minus afterwards gives 4.
  for (int i = 0; i < 8; ++i) bar->Change(+1);
  EXPECT_FLOAT_EQ(bar->_addingAttribute, 5);
  EXPECT_FLOAT_EQ(bar->slip->anchoredPosition().x, 190);
  bar->Change(-1);
  EXPECT_FLOAT_EQ(bar->_addingAttribute, 4);
}

TEST_F(MultiMapSliderTest, DraggingTheThumbAddsWhatLiesUnderThePointer) {
  Start(10, 5, 50);
  Drag(ScreenCenter(bar->slip->node()), ScreenAt(bar->node(), {100, 0}), 6);
  EXPECT_NEAR(bar->_addingAttribute, 35, 1e-3);  // 100 of 200 is 50 points, 15 of them settled
  EXPECT_NEAR(bar->slip->anchoredPosition().x, 90, 1e-3);
  // A pointer at 5 means 2.5 points, below the 15 settled ones. Those cannot be taken back, so the
  // added part stops at 0 and the thumb returns to 20.
  Drag(ScreenCenter(bar->slip->node()), ScreenAt(bar->node(), {5, 0}), 6);
  EXPECT_EQ(bar->_addingAttribute, 0);
  EXPECT_NEAR(bar->slip->anchoredPosition().x, 20, 1e-3);
}

class HexagramTest : public MenusAndSlidersFixture {
 protected:
  HexagramTest() {
    Node& chart = *Show("UIHexagramWidget").FindChild("Chart");
    // With both anchors at one point the size delta is the size itself, whatever the parent
    // measures. Unequal sides reveal a mix-up of width and height.
    chart.rect()->SetAnchorMin({0.5f, 0.5f});
    chart.rect()->SetAnchorMax({0.5f, 0.5f});
    chart.rect()->SetSizeDelta({200, 100});
    widget = chart.GetComponent<UIHexagramWidget>();
    Step();
  }

  std::vector<Vector2> Corners() const {
    std::vector<Vector2> corners;
    for (const UiVertex& vertex : widget->mesh().vertices()) corners.push_back(vertex.position.xy());
    return corners;
  }

  Ref<UIHexagramWidget> widget;
};

MATCHER_P(NearPoint, expected, "") {
  return std::abs(arg.x - expected.x) < 0.01f && std::abs(arg.y - expected.y) < 0.01f;
}

TEST_F(HexagramTest, ValuesOfOneTouchTheInscribedEllipse) {
  widget->SetPropList({1, 1, 1, 1, 1, 1, 9}, false);
  Step();
  // The centre comes first, then the corners clockwise from the top. The radii are 100 and 50, so
  // the second corner is at 100 * sin 60° = 86.6 and 50 * cos 60° = 25. The seventh value, 9, has
  // no effect.
  EXPECT_THAT(Corners(), ElementsAre(NearPoint(Vector2{0, 0}), NearPoint(Vector2{0, 50}), NearPoint(Vector2{86.6f, 25}),
                                     NearPoint(Vector2{86.6f, -25}), NearPoint(Vector2{0, -50}),
                                     NearPoint(Vector2{-86.6f, -25}), NearPoint(Vector2{-86.6f, 25})));
  EXPECT_EQ(widget->mesh().indices().size(), 18u);
  EXPECT_EQ(widget->mesh().indices()[15], 0u);
  EXPECT_EQ(widget->mesh().indices()[17], 1u);  // the last triangle closes on the first corner
}

TEST_F(HexagramTest, TooFewValuesKeepTheShape) {
  GameLogManager::Instance().SetLogEnabled("TQ", true);
  widget->SetPropList({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, false);
  // Had these five values been taken, the top corner would be at 50; it stays at 0.5 * 50 = 25.
  widget->SetPropList({1, 1, 1, 1, 1}, false);
  Step();
  EXPECT_THAT(Corners()[1], NearPoint(Vector2{0, 25}));
  bool heard = false;
  for (const LogMessage& line : logged())
    heard |= line.text.find("[TQ]") != std::string::npos && line.text.find("必须提供6个属性") != std::string::npos;
  EXPECT_TRUE(heard);
  GameLogManager::Instance().SetLogEnabled("TQ", false);
}

TEST_F(HexagramTest, GrowsLinearlyFromTheCentreAndEndsWhole) {
  Lua(R"(Engine.Node.Find("RadarChart/Chart"):GetComponent("UIHexagramWidget"):SetPropList({1, 0.5, 1, 0.5, 1, 0.5}, true))");
  StepSeconds(0.4f);
  // Half the height after 0.4 seconds means that growth lasts about 0.8, so the 0.9 seconds
  // stepped in all are past its end.
  EXPECT_NEAR(Corners()[1].y, 25, 2.5f);
  EXPECT_TRUE(widget->_isAnimation);
  StepSeconds(0.5f);
  EXPECT_FALSE(widget->_isAnimation);
  EXPECT_THAT(Corners()[1], NearPoint(Vector2{0, 50}));
  EXPECT_THAT(Corners()[2], NearPoint(Vector2{43.3f, 12.5f}));
}

}  // namespace
}  // namespace UI
