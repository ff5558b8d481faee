/*
 * Runs the static tween helpers on real elements and checks values, callbacks and the registry
 * that lets a tween be stopped by key. Starting a tween registers it under its element, its
 * graphic or a name, and a later one under the same key takes over the entry while the earlier
 * tween runs on. StopTweenForLua works through that entry, whereas DoKillTween finds tweens by
 * their component. The tests step to a known fraction of the duration and compare with the linear
 * value.
 */
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/tween/tweener.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/tween/tween_tools.h"
#include "ui/tween_fixture.h"

namespace UI::TweenAnim {
namespace {

using namespace engine;
using com::game::TweenTool::TweenTools;
using testing::ElementsAre;
using testing_support::Near;

constexpr int kLinear = 1;

class TweenToolsTest : public TweenFixture {};

TEST_F(TweenToolsTest, AScriptsSequenceThatWouldHoldItselfIsRefusedAndWhatItDropsIsFreed) {
  // Sequence i takes sequence i % count + 1, so with three the holds are 1 to 2, 2 to 3 and 3 to
  // 1, and the last would close the ring. With one, the sequence is offered to itself. pcall turns
  // the refusals into text the test can read.
  Lua(R"(function ring(count, member)
    local sequences = {}
    for i = 1, count do
      sequences[i] = Engine.Sequence.New()
      sequences[i]:AppendInterval(1)
    end
    local refused = ""
    for i = 1, count do
      local holder, held = sequences[i], sequences[i % count + 1]
      local used, message = pcall(function()
        if member == "Append" then holder:Append(held) else holder:Insert(0, held) end
      end)
      if not used then refused = refused .. message end
    end
    return refused
  end)");
  const std::pair<int, std::string> rings[] = {{1, "Insert"}, {2, "Append"}, {3, "Insert"}, {3, "Append"}};
  for (const auto& [count, member] : rings) {
    EXPECT_THAT(Lua(fmt::format("return ring({}, '{}')", count, member)).text(),
                testing::HasSubstr("Engine.Sequence." + member + ": a sequence cannot be put into itself"))
        << count;
  }
  // Drops 200 sequences made by the script. A count above 0 afterwards would mean that a refused
  // ring still keeps its members in the tweener.
  Lua("for _ = 1, 100 do ring(2, 'Append') end collectgarbage()");
  StepSeconds(5);
  EXPECT_EQ(State<Tweener>().count(), 0u);
}

TEST_F(TweenToolsTest, AKeyStopsOnlyTheTweenRegisteredLastUnderIt) {
  UiRect& elem = Element("Box");
  std::vector<Value> done;
  const TweenTools::TWEEN_CALL_BACK note = [&done](Value param) { done.push_back(param); };
  TweenTools::DoLocalMoveXForLua(elem, 100, 1, kLinear, note, "x");
  TweenTools::DoLocalMoveYForLua(elem, 100, 1, kLinear, note, "first y");
  TweenTools::DoLocalMoveYForLua(elem, -100, 1, kLinear, note, "second y");
  StepSeconds(0.5f);

  EXPECT_TRUE(TweenTools::StopTweenForLua(Value(elem)));
  EXPECT_FALSE(TweenTools::StopTweenForLua(Value(elem)));
  EXPECT_FALSE(TweenTools::StopTweenForLua(Value()));
  StepSeconds(0.6f);
  // The first y tween and the x tween ran on; the stopped one never reported.
  EXPECT_THAT(elem.localPosition(), Near({100, 100, 0}));
  EXPECT_THAT(done, ElementsAre(Value("x"), Value("first y")));
}

TEST_F(TweenToolsTest, AFadeRegisteredUnderTheGraphicStopsThroughItsElement) {
  UiRect& elem = Element("Box");
  Image& image = *elem.node().GetComponent<Image>();
  TweenTools::DoFadeForLua(image, 0, 1, 1, kLinear, nullptr, Value());
  StepSeconds(0.5f);
  // The fade is registered under the image, so the key given here differs from the stored one; the
  // stop finds the graphic on the element's node.
  EXPECT_TRUE(TweenTools::StopTweenForLua(Value(elem)));
  const float stoppedAt = image.color().a;
  StepSeconds(1);
  EXPECT_NEAR(image.color().a, stoppedAt, 1e-6);
  EXPECT_NEAR(stoppedAt, 0.5f, 0.05f);
  // A component whose node has no graphic, and a key never registered.
  EXPECT_FALSE(TweenTools::StopTweenForLua(Value(root->transform())));
  EXPECT_FALSE(TweenTools::StopTweenForLua(Value("nobody")));
}

TEST_F(TweenToolsTest, PingPongRunsUntilItsLegIsStopped) {
  UiRect& elem = Element("Box");
  TweenTools::DoLocalPingPongForLua(elem, {0, 0, 0}, {90, 0, 0}, 1);
  StepSeconds(1.5f);  // back half way
  EXPECT_NEAR(elem.localPosition().x, 45, 3.5f);
  StepSeconds(0.5f + kFrame);
  EXPECT_NEAR(elem.localPosition().x, 0, 3.5f);
  StepSeconds(0.5f);
  // The tween of the running leg is the registered one. Stopping it must also keep the next leg
  // from starting, which the 2 s wait would reveal.
  ASSERT_TRUE(TweenTools::StopTweenForLua(Value(elem)));
  const float stoppedAt = elem.localPosition().x;
  StepSeconds(2);
  EXPECT_EQ(elem.localPosition().x, stoppedAt);
  EXPECT_FALSE(TweenTools::StopTweenForLua(Value(elem)));
}

TEST_F(TweenToolsTest, ABlinkFadesDownThenJumpsBackToFullAlpha) {
  Image& image = *Element("Box").node().GetComponent<Image>();
  TweenTools::DoFadePingPongForLua(image, 0.3f, 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(image.color().a, 0.65f, 0.03f);
  StepSeconds(0.5f - kFrame);
  // One frame before the cycle ends the alpha is 0.3 + 0.7 / 30, about 0.32. Two frames later it
  // is back near 1, where a ping-pong would still be near 0.3.
  EXPECT_NEAR(image.color().a, 0.3f, 0.03f);
  StepSeconds(2 * kFrame);  // the next cycle starts from 1
  EXPECT_GT(image.color().a, 0.95f);
  StepSeconds(0.5f);
  EXPECT_NEAR(image.color().a, 0.65f, 0.05f);
}

TEST_F(TweenToolsTest, UnscaledTweensIgnoreAStoppedClock) {
  UiRect& elem = Element("Box");
  Time().SetTimeScale(0);
  Step();
  TweenTools::DoScale(elem, 2, 0.5f, kLinear, nullptr, Value());
  TweenTools::DoLocalMoveForLua(elem, {10, 20}, 0.5f, kLinear, nullptr, Value());
  // Set after the move began: the move takes two coordinates but writes z as 0, so the 7 does not
  // survive.
  elem.SetLocalPosition({0, 0, 7});
  StepSeconds(0.6f);
  EXPECT_THAT(elem.localScale(), Near({2, 2, 2}));
  EXPECT_THAT(elem.localPosition(), Near({10, 20, 0}));
  Time().SetTimeScale(1);
}

TEST_F(TweenToolsTest, TypingTakesThreeFramesACharacter) {
  engine::Text& text =
      *Show(R"({"rect": {"sizeDelta": [300, 40]}, "components": [{"type": "Text"}]})").GetComponent<engine::Text>();
  TweenTools::DOTextForLua(text, "0123456789");  // 10 units at 30 frames a second: 1 s
  StepSeconds(0.5f);
  const int typed = Utf16Length(text.text());
  EXPECT_GT(typed, 5);
  EXPECT_LT(typed, 10);
  StepSeconds(0.5f + kFrame);
  EXPECT_EQ(text.text(), "0123456789");

  // Markup counts towards the time, though it is not typed out.
  TweenTools::DOTextForLua(text, "<b>ab</b>");
  // The nine characters, tags included, take 27 frames or 0.9 s, so this is part way and the next
  // half second passes the end.
  StepSeconds(0.5f);
  EXPECT_THAT(text.text(), testing::StartsWith("<b>"));
  StepSeconds(0.5f);
  EXPECT_EQ(text.text(), "<b>ab</b>");

  text.SetText("old");
  TweenTools::DOTextForLua(text, "");
  Step(2);
  EXPECT_EQ(text.text(), "");
}

TEST_F(TweenToolsTest, AFillChangeLastsItsDistanceTimesTheRate) {
  Image& image = *Element("Box").node().GetComponent<Image>();
  std::vector<float> seen;
  // The distance is 0.8 - 0.2 = 0.6, and at 2 s per unit the change takes 1.2 s.
  TweenTools::ImageFillChange(
      image, 0.2f, 0.8f, 2, [&seen](float value) { seen.push_back(value); }, Note("filled"));
  StepSeconds(1.2f + kFrame);
  ASSERT_THAT(TimesOf("filled"), testing::SizeIs(1));
  EXPECT_NEAR(TimesOf("filled")[0], 1.2f, kTolerance);
  EXPECT_NEAR(image.fillAmount(), 0.8f, 1e-5);
  EXPECT_NEAR(seen.back(), 0.8f, 1e-5);
}

TEST_F(TweenToolsTest, ALoopedScaleForgetsItsElementsEntryWhenItEnds) {
  UiRect& elem = Element("Box");
  TweenTools::DOLoopsScaleForLua(elem, {2, 2, 2}, 0.2f, 2, kLinear, nullptr, Value());
  // Takes over the element's entry. The loops end after 2 * 0.2 = 0.4 s and remove whatever stands
  // there, so from then on the move can no longer be stopped through the element, though it runs
  // to its end.
  TweenTools::DoLocalMoveYForLua(elem, 50, 1, kLinear, nullptr, Value());  // registered later
  StepSeconds(0.5f);
  EXPECT_FALSE(TweenTools::Registered(Value(elem)));
  StepSeconds(0.6f);
  EXPECT_NEAR(elem.localPosition().y, 50, 1e-3);
}

TEST_F(TweenToolsTest, AGroupsAlphaIsTweenedThroughItsDescribedProperty) {
  UiRect& elem = Element("Box");
  CanvasGroup& group = elem.node().AddComponent<CanvasGroup>();
  // The cast picks the overload for a plain Component, which has to look the alpha up as a
  // property; UiRect has none, so the call below throws.
  TweenTools::DoAlpha(static_cast<Component&>(group), 0.2f, 0.5f, kLinear, Note("faded"));
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(group.alpha, 0.2f);
  EXPECT_EQ(TimesOf("faded").size(), 1u);
  EXPECT_THROW(TweenTools::DoAlpha(static_cast<Component&>(elem), 0, 1, kLinear, nullptr), ArgumentError);
}

TEST_F(TweenToolsTest, KillingByComponentCanCompleteFirst) {
  UiRect& elem = Element("Box");
  std::vector<Value> done;
  const TweenTools::TWEEN_CALL_BACK note = [&done](Value param) { done.push_back(param); };
  TweenTools::DoScale(elem, 3, 1, kLinear, note, "scaled");
  TweenTools::DoLocalMoveX(elem, 40, 1, kLinear, note, "moved");
  Step();
  // Both tweens go, although the registry entry holds the later one alone. Completing first takes
  // them to their end values and runs their callbacks, in the order they were started.
  EXPECT_EQ(TweenTools::DoKillTween(elem, true), 2);
  EXPECT_THAT(done, ElementsAre(Value("scaled"), Value("moved")));
  EXPECT_THAT(elem.localScale(), Near({3, 3, 3}));
  EXPECT_EQ(TweenTools::DoKillTween(elem, false), 0);
}

TEST_F(TweenToolsTest, ScriptsPassFunctionsAndParameters) {
  Element("Box");
  // The move and the count both end at 0.2 s, while SetDelay puts the fade's end at 0.2 + 0.2 =
  // 0.4 s, so at 0.3 s two callbacks have run and `tween` is still active. The results are globals
  // so that the following chunks can read them.
  Lua(R"(
    local tools = com.game.TweenTool.TweenTools
    local box = Engine.Node.Find("Box").transform
    got = {}
    tools.DoLocalMoveXForLua(box, 30, 0.2, 1, function(p) got[#got + 1] = p.name end, {name = "moved"})
    tools.DoChangeFloatForLua("counter", 0, 10, 0.2, 1, function(v) last = v end, function() got[#got + 1] = "counted" end, nil)
    tween = tools.DoAlphaForLua(box.node:GetComponent("Image"), 0, 0.2, 1, nil)
    tools.SetDelay(tween, 0.2)
  )");
  StepSeconds(0.3f);
  EXPECT_EQ(Lua("return table.concat(got, ',')").text(), "moved,counted");
  EXPECT_EQ(Lua("return last").number(), 10);
  EXPECT_TRUE(Lua("return tween.isActive").flag());
  // A finished tween stays registered until it is stopped, once.
  EXPECT_TRUE(Lua("return com.game.TweenTool.TweenTools.StopTweenForLua('counter')").flag());
  EXPECT_FALSE(Lua("return com.game.TweenTool.TweenTools.StopTweenForLua('counter')").flag());
}

}  // namespace
}  // namespace UI::TweenAnim
