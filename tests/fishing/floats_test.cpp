/*
 * Drives the float through its statuses and bites, with time moved on by hand, and reads back
 * where it ended up and which bites reported. Three nested parts matter: `root` places the float,
 * `idle` carries the bobbing and `floats` takes the bite's own movement. A bite started with
 * PlayFloatsAnimation runs as a tween while the test steps, whereas bobbing, bubbles and ripples
 * move on only when a test calls the matching update. Bubbles and ripples are looked up among the
 * children of `root`'s parent.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "fishing/floats/fishing_kanpiao.h"
#include "fishing/tackle_fixture.h"

namespace testing_support {
namespace {

using Fishing::Floats::FloatsAnimation;
using Type = Fishing::Floats::Tweening::FloatsAnimationTypeEnum;

class FloatsTest : public TackleTest {
 protected:
  FloatsTest() { floats().SetFloatAvatar("float"); }

  /// Asks for a bite whose completion records its key.
  void Bite(int key, Type type, float duration, float value) {
    // The type travels as a plain int, so a test can also send a value the enum does not name.
    auto animation = std::make_shared<FloatsAnimation>();
    animation->animationType = static_cast<int>(type);
    animation->duration = duration;
    animation->value = value;
    animation->ease = 1;
    floats().PlayFloatsAnimation(key, animation, [this](int done) { reported.push_back(done); });
  }

  engine::Transform& bob() const { return *floats().floats; }

  // Keys in the order their bites ended. A bite that was cancelled leaves no entry, which is how
  // the tests tell an end from a cancel.
  std::vector<int> reported;
};

// The bite is checked on both sides of its 0.5 s: silent at 0.4 s, reported at 0.6 s. The tilt of
// 20 degrees set beforehand must be gone at the end, so a bite also levels the float.
TEST_F(FloatsTest, ADownBiteSinksTheFloatByItsMarksAndReportsItsKey) {
  bob().SetLocalEulerAngles({0, 0, 20});
  Bite(7, Type::Down, 0.5f, 2);
  EXPECT_TRUE(floats().isPlayAnimation);
  StepSeconds(0.4f);
  EXPECT_THAT(reported, IsEmpty());
  StepSeconds(0.2f);
  EXPECT_THAT(reported, ElementsAre(7));
  EXPECT_FALSE(floats().isPlayAnimation);
  EXPECT_THAT(bob().localPosition(), Near({0, -0.02f, 0}));  // 2 marks of 0.01
  EXPECT_THAT(bob().localEulerAngles(), Near({0, 0, 0}));
}

// The full rise would be 3 marks of 0.01, and half the time gives 0.015. The tolerance leaves room
// for where a frame happens to fall. The turn must start from that height without resetting it,
// and key 1 must stay unreported even after its own second has passed.
TEST_F(FloatsTest, ANewBiteCancelsTheRunningOneWithoutReportingIt) {
  Bite(1, Type::Up, 1, 3);
  StepSeconds(0.5f);
  Bite(2, Type::Turn, 0.5f, 30);
  StepSeconds(2);
  EXPECT_THAT(reported, ElementsAre(2));
  EXPECT_NEAR(bob().localPosition().y, 0.015f, 2e-3f);  // stopped half way up, where it stood
  EXPECT_THAT(bob().localEulerAngles(), Near({0, 0, 30}));
}

TEST_F(FloatsTest, AStaticBiteRestsForItsTimeAndAnUnknownOneReportsAtOnce) {
  bob().SetLocalPosition({0.1f, 0, 0});
  // The value 9 must have no effect: a static bite only waits, so the position set above is
  // unchanged at the end.
  Bite(3, Type::Static, 0.5f, 9);
  StepSeconds(0.25f);
  EXPECT_THAT(reported, IsEmpty());
  StepSeconds(0.5f);
  EXPECT_THAT(reported, ElementsAre(3));
  EXPECT_THAT(bob().localPosition(), Near({0.1f, 0, 0}));

  // No step follows, so the callback has to run inside the call itself. The same holds for the
  // null animation below.
  Bite(4, static_cast<Type>(9), 1, 1);
  EXPECT_THAT(reported, ElementsAre(3, 4));
  floats().PlayFloatsAnimation(5, nullptr, [this](int done) { reported.push_back(done); });
  EXPECT_THAT(reported, ElementsAre(3, 4, 5));

  // Without a callback nobody hears of the end, and the float still counts as biting.
  floats().PlayFloatsAnimation(6, nullptr, nullptr);
  EXPECT_TRUE(floats().isPlayAnimation);
}

TEST_F(FloatsTest, TheBobHoldsStillWhileABiteRunsAndGoesOnFromThere) {
  floats().SetStatus(FISHING_STATUS::Watch, 0);
  // Time moves before the update, so a bite that ends during the step no longer holds the bob back
  // in that same frame.
  const auto frame = [this] {
    Step(1, 0.25f);
    floats().UpdateStatus();
  };
  frame();
  frame();
  EXPECT_FLOAT_EQ(floats().idleTick, 0.5f);
  EXPECT_THAT(floats().idle->localPosition(), Near({0, 0.02f * std::sin(1.f), 0}));  // sin(0.5 s * 2) * amount

  // After two frames 0.5 s of the 0.6 s have passed and the idle clock must not have moved. The
  // third frame reaches 0.75 s and ends the bite.
  Bite(1, Type::Move, 0.6f, 1);
  frame();
  frame();
  EXPECT_FLOAT_EQ(floats().idleTick, 0.5f);
  frame();
  frame();
  EXPECT_THAT(reported, ElementsAre(1));
  EXPECT_NEAR(bob().localPosition().x, -0.01f, 1e-5f);
  // The bite ended within the first of those two frames: the clock went on from 0.5 in both.
  EXPECT_FLOAT_EQ(floats().idleTick, 1);
}

TEST_F(FloatsTest, LeavingWatchHidesTheFloatAndDropsItsBite) {
  floats().SetStatus(FISHING_STATUS::Watch, 0);
  EXPECT_TRUE(floats().fxRippleEnable);
  const auto render = floats().FloatCharacter().GetMainRender()->Renderer();
  EXPECT_TRUE(render->enabled());
  Bite(1, Type::Shake, 0.5f, 0.1f);
  // Only Hit really leaves Watch. Idle and Cast then check that the float stays hidden and no
  // tween comes back.
  for (const FISHING_STATUS status : {FISHING_STATUS::Hit, FISHING_STATUS::Idle, FISHING_STATUS::Cast}) {
    floats().SetStatus(status, 0);
    EXPECT_FALSE(render->enabled());
    EXPECT_FALSE(floats().fxRippleEnable);
    EXPECT_FALSE(engine::tween::IsTweening(floats().floats));
  }
  // Longer than the bite's 0.5 s, so a callback that had survived would have fired by now.
  StepSeconds(1);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(FloatsTest, BubblesRiseAnywhereWithinTheirOuterRange) {
  view().actionWatch.fxBubble = LoadTemplate(R"({"name": "Bubble"})");
  view().actionWatch.fxBubbleDuration = 5;
  view().actionWatch.fxBubbleRangeMin = 0.2f;
  view().actionWatch.fxBubbleRangeMax = 0.5f;
  Step();
  // No time passes between the calls, yet each one has to make a bubble: the count below must be
  // exactly 200.
  for (int i = 0; i < 200; ++i) floats().UpdateBubble();

  float largest = 0;
  int inside = 0, count = 0;
  engine::Transform& water = *floats().root->parent();
  for (int i = 0; i < water.childCount(); ++i) {
    if (water.GetChild(i).node().name != "Bubble") continue;
    const Vector3 at = water.GetChild(i).localPosition();
    largest = std::max({largest, std::abs(at.x), std::abs(at.z)});
    // The minimum range is not a hole in the middle. If the bubbles spread evenly over the square,
    // (0.2 / 0.5)² = 16%, or about 32 of 200, fall inside it on both axes.
    inside += std::abs(at.x) < 0.2f && std::abs(at.z) < 0.2f;
    ++count;
    EXPECT_FLOAT_EQ(at.y, 0);
  }
  EXPECT_EQ(count, 200);
  EXPECT_LE(largest, 0.5f);
  EXPECT_GT(inside, 0);
}

TEST_F(FloatsTest, RipplesComeAtTheirIntervalAndFollowTheFloat) {
  view().actionCast.fxRipple = LoadTemplate(R"({"name": "Ripple", "components": [{"type": "Fishing_Kanpiao"}]})");
  view().actionCast.fxRipplePlayTime = 1;
  view().actionCast.fxRipplePlayInterval = 0.5f;
  floats().SetStatus(FISHING_STATUS::Watch, 0);
  floats().root->SetLocalPosition({0, 0, 3});
  bob().SetLocalPosition({0.25f, 0, 0});
  int made = 0;
  // Updates come at 0.25, 0.5, 0.75 and 1 s. Ripples are due at the first and third, and the first
  // one lives until 1.25 s, so both can still be counted afterwards.
  for (int frame = 0; frame < 4; ++frame) {
    Step(1, 0.25f);
    floats().UpdateStatus();
  }
  engine::Transform& water = *floats().root->parent();
  for (int i = 0; i < water.childCount(); ++i) {
    const engine::Transform& child = water.GetChild(i);
    if (child.node().name != "Ripple") continue;
    ++made;
    EXPECT_THAT(child.position(), Near({0.25f, 0, 3}));  // under the float, not at (x, y, 0) of the root
  }
  EXPECT_EQ(made, 2);  // at once, then half a second later
}

TEST_F(FloatsTest, TheSampleRippleTakesItsSizeAndDistortion) {
  const auto ripple = Load(AssetType::Effect, "ripple").Get<engine::Template>();
  view().actionCast.fxRipplePlayTime = 1;
  floats().CreateRipple(ripple, 1.5f, 4);
  engine::Transform& water = *floats().root->parent();
  // A new ripple is the last child of the water. The reference turns false once the ripple is
  // destroyed, which the last check relies on.
  const Ref<Fishing_Kanpiao> made = water.GetChild(water.childCount() - 1).node().GetComponent<Fishing_Kanpiao>();
  ASSERT_TRUE(made);
  EXPECT_FLOAT_EQ(made->GetStartSize(), 1.5f);
  EXPECT_FLOAT_EQ(made->GetDistortion(), 4);
  StepSeconds(1.2f);
  EXPECT_FALSE(made);  // gone after the ripple's play time
}

}  // namespace
}  // namespace testing_support
