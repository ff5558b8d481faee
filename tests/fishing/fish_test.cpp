/*
 * Tests the fish part of the view: the rocking motion, health and death in the fight, loading and
 * clearing fish in their slots, and the direction and position pushed from outside. Tests set the
 * public fields, change the status or load a fish, and then read transforms, the character
 * registry and the nodes in the scene. The status decides much of the outcome, such as where a
 * loaded fish is placed and whether health counts, so it is set before the call under test.
 */
#include "engine/render/renderer.h"
#include "fishing/tackle_fixture.h"

namespace testing_support {
namespace {

class FishTest : public TackleTest {
 protected:
  /// Loads the perch into slot `i` with radius 0.5, scale 1 and this hook point.
  int Load(int total, int i, int hookIndex = 0) {
    return fish().SetFish(total, i, "101", 1, 0.5f, hookIndex, 0, true, {}, {}, 1);
  }

  // Access through at() makes a missing slot throw, where an index operator would read past the
  // end.
  engine::Transform& Slot(int i) const { return *fish().fishRootList.at(i); }
  engine::Transform& Hook(int i) const { return fish().hookObjectList.at(i)->transform(); }

  /// How many live nodes of the scene carry this name.
  int Count(const std::string& name) {
    // Inactive nodes are counted too, so an effect that was merely hidden still shows up in the
    // count.
    int count = 0;
    for (Node* root : world().roots()) {
      root->ForEachInTree([&](Node& node) { count += node.name == name; }, engine::Inactive::Include);
    }
    return count;
  }
};

TEST_F(FishTest, TheRockSwingsAndShrinksAtEachPassThroughRest) {
  fish().fishRockAngleMax = 10, fish().fishRockAngleFactor = 0.5f, fish().fishRockTime = 1;
  fish().fishRockSpeed = 10;
  // Sets the frame time of 0.1 s that the direct calls of UpdateRock below use. The first of them
  // gives angle 1, so this step has not moved the rock itself.
  Step(1, 0.1f);
  // Angle a grows by speed * 0.1; x = sin(a / max * 90 degrees) * max, max halving whenever a touches or crosses 0.
  struct Frame {
    float angle, max, x;
  } frames[] = {
      {1, 5, 1.564345f},                // from 0: the first step counts as a pass, after the swing is shown with max 10
      {2, 5, 2.938926f},                // sin(36) * 5
      {3, 5, 4.045085f},                // sin(54) * 5
      {4, 5, 4.755283f},    {5, 5, 5},  // the extreme: the speed turns to -5 / 1
      {4.5f, 5, 4.938442f},             // sin(81) * 5
  };
  for (const Frame& frame : frames) {
    fish().UpdateRock();
    EXPECT_NEAR(fish().fishRockAngle, frame.angle, 1e-4f);
    EXPECT_FLOAT_EQ(fish().fishRockAngleMax, frame.max);
    EXPECT_NEAR(fish().rotate1->localEulerAngles().x, frame.x, 1e-3f) << frame.angle;
  }
  // At the extreme the new speed is the negative maximum over fishRockTime, -5 / 1, which explains
  // the step from 5 back to 4.5 in the last frame.
  EXPECT_FLOAT_EQ(fish().fishRockSpeed, -5);
}

TEST_F(FishTest, ARockWithoutShrinkStopsAfterItsFirstPass) {
  fish().fishRockAngleMax = 10, fish().fishRockAngleFactor = 0, fish().fishRockTime = 1, fish().fishRockSpeed = 10;
  Step(1, 0.1f);
  fish().UpdateRock();
  // The first update counts as a pass and multiplies the maximum by the factor 0. From then on
  // angle / max would divide by zero, so the swing has to come out as plain 0 and not as NaN.
  EXPECT_FLOAT_EQ(fish().fishRockAngleMax, 0);
  for (int i = 0; i < 5; ++i) {
    fish().UpdateRock();
    EXPECT_THAT(fish().rotate1->localEulerAngles(), Near({0, 0, 0}));
  }
}

// The time goes back to 100 and not to 0, because the speed is divided by it at the turn.
TEST_F(FishTest, EnteringSuccessResetsTheRock) {
  fish().fishRockAngle = 3, fish().fishRockAngleMax = 4, fish().fishRockSpeed = 2;
  fish().SetStatus(FISHING_STATUS::Success, 0);
  EXPECT_EQ(std::vector<float>({fish().fishRockAngle, fish().fishRockAngleMax, fish().fishRockAngleFactor,
                                fish().fishRockTime, fish().fishRockSpeed}),
            std::vector<float>({0, 0, 0, 100, 0}));
}

TEST_F(FishTest, TheFishDiesOnceWhenItsHealthFirstReachesZeroInTheFight) {
  view().actionFight.fishDeadFX = LoadTemplate(R"({"name": "Dead"})");
  view().actionFight.fishDeadFXTime = 5;
  // Outside the fight the value is ignored and the health keeps its -1. Entering Fight sets it to
  // 100, so the death below starts from a full value.
  fish().SetFightHP(0);  // not in Fight
  EXPECT_EQ(fish().fightHP, -1);

  fish().SetStatus(FISHING_STATUS::Fight, 0);
  EXPECT_EQ(fish().fightHP, 100);
  fish().SetFightHP(100);
  Step();
  EXPECT_EQ(Count("Dead"), 0);
  fish().SetFightHP(0);
  fish().SetFightHP(0);
  Step();
  EXPECT_EQ(Count("Dead"), 1);
  EXPECT_EQ(anchor().GetChild(anchor().childCount() - 1).node().name, "Dead");
}

// A single fish lies in the middle. With two, slot 0 moves by +a and slot 1 by -a, here 0.5 * 1 *
// 2 = 1, and the height of 0.3 is the same.
TEST_F(FishTest, LandedFishSpreadSidewaysWhenThereAreTwo) {
  fish().SetStatus(FISHING_STATUS::Success, 0);
  const int alone = Load(1, 0);
  EXPECT_GT(alone, 0);
  EXPECT_THAT(Slot(0).localPosition(), Near({0, 0.3f, 0}));
  // Shown on the fish's upper hook point.
  EXPECT_EQ(Hook(0).parent()->name(), "HookUpper");
  EXPECT_TRUE(fish().hookObjectList[0]->HookRenderer->enabled());

  // a = radius 0.5 * scale 1 * spread 2. Loading into the slot again first takes the old fish out of the registry.
  const int first = Load(2, 0);
  const int second = Load(2, 1);
  EXPECT_FALSE(registry().HasCharacter(alone));
  EXPECT_TRUE(registry().HasCharacter(first) && registry().HasCharacter(second));
  EXPECT_THAT(Slot(0).localPosition(), Near({1, 0.3f, 0}));
  EXPECT_THAT(Slot(1).localPosition(), Near({-1, 0.3f, 0}));
  EXPECT_EQ(fish().GetFishHookIndex(1), 0);
  EXPECT_EQ(fish().GetFishHookIndex(5), 1);
}

// With no point 7 to hang on, the hook stays under its own home node. The fish is loaded and
// registered all the same, so clearing must work without an attached hook.
TEST_F(FishTest, AHookPointTheFishLacksLeavesTheHookHomeAndTheFishClearable) {
  fish().SetStatus(FISHING_STATUS::Success, 0);
  const int id = Load(1, 0, 7);
  EXPECT_TRUE(registry().HasCharacter(id));
  EXPECT_TRUE(fish().fishList[0]);
  EXPECT_EQ(Hook(0).parent()->name(), "Home0");
  fish().ClearFish(0);
  EXPECT_FALSE(registry().HasCharacter(id));
  EXPECT_FALSE(fish().fishList[0]);
}

TEST_F(FishTest, ClearingAJumpingFishCancelsItsLandingSplash) {
  view().actionIdle.fishJumpDownFx = LoadTemplate(R"({"name": "Splash"})");
  view().actionIdle.fishJumpDownFxDelay = 1;
  // Long enough that the first splash is still in the scene at the last check, which can then
  // expect exactly one.
  view().actionIdle.fishJumpDownFxDuration = 10;
  view().actionIdle.fishJumpLocalPosition = {0, 2, 0};
  fish().SetStatus(FISHING_STATUS::Failure, 0);

  Load(1, 0);
  EXPECT_THAT(Slot(0).localPosition(), Near({0, 2, 0}));
  EXPECT_FALSE(fish().hookObjectList[0]->HookRenderer->enabled());
  StepSeconds(1.2f);
  EXPECT_EQ(Count("Splash"), 1);

  Load(1, 0);
  // The second fish is cleared at 0.5 s, before its splash is due at 1 s. The next second runs
  // past that moment, so a timer left alive would add a second node.
  StepSeconds(0.5f);
  fish().ClearFish(0);
  StepSeconds(1);
  EXPECT_EQ(Count("Splash"), 1);  // only the first fish's
}

TEST_F(FishTest, TheCombatArrowsShowOnlyForAnInactiveTurn) {
  struct Case {
    Vector3 pos;
    bool isActive, shown;
  } cases[] = {
      {{0, 0, 0}, false, false}, {{0, 0, 0}, true, false}, {{0, 30, 0}, false, true}, {{0, 30, 0}, true, false}};
  for (const Case& c : cases) {
    // The arrows start in the opposite state, so the call has to change it and cannot pass by
    // doing nothing.
    fish().combatArrows->node().SetActive(!c.shown);
    fish().SetFishArrowsRotate(c.pos, c.isActive);
    EXPECT_EQ(fish().combatArrows->node().activeSelf(), c.shown) << c.pos.y << " " << c.isActive;
  }
  EXPECT_THAT(fish().combatArrows->localEulerAngles(), Near({0, 30, 0}));
}

TEST_F(FishTest, TheFightAppliesTheLastPushedDirectionInTheArrowsFrame) {
  // The arrow's yaw of 90 degrees turns the pushed forward into (1, 0, 0) on the anchor, while
  // GetFishForward still answers in the arrow's own frame. Direction and position are pushed
  // before the fight and must be applied on entering it.
  fish().arrow->SetLocalEulerAngles({0, 90, 0});
  fish().SetFishMoveDir({0, 0, 1});
  fish().SetFishMovePos({1, -2, 6});
  fish().SetStatus(FISHING_STATUS::Fight, 0);
  EXPECT_THAT(anchor().forward(), Near({1, 0, 0}));
  EXPECT_THAT(anchor().localPosition(), Near({1, -2, 6}));
  EXPECT_THAT(fish().GetFishForward(), Near({0, 0, 1}));

  fish().SetFishMoveDir({0, 0, 0});  // no direction keeps the last one, rather than a NaN
  fish().SetFishMovePos({2, -2, 6});
  fish().UpdateStatus();
  EXPECT_THAT(anchor().forward(), Near({1, 0, 0}));
  EXPECT_THAT(fish().fishLastMoveDir, Near({0, 0, 1}));
}

TEST_F(FishTest, ALoadedFishFadesAndTakesAColourOnItsOwnMaterial) {
  fish().SetStatus(FISHING_STATUS::Show, 0);
  const int id = Load(1, 0);
  fish().SetFishTransparent(0, 0.4f);
  // The colour channels come as bytes and are divided by 255, so 51 becomes 0.2, while the alpha
  // is already a fraction and is taken as it is.
  fish().SetFishCharacterColor(0, 255, 51, 0, 0.5f);
  const auto material = registry().GetCharacter(id)->Avatar()->_MainRenderer->material();
  EXPECT_EQ(material->shader->name, "Fishing/FightFish");
  EXPECT_FLOAT_EQ(material->GetFloat("_TransparentValue"), 0.4f);
  const engine::Color color = material->GetColor("_Color");
  EXPECT_FLOAT_EQ(color.r, 1);
  EXPECT_FLOAT_EQ(color.g, 0.2f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  fish().SetFishTransparent(1, 0.4f);  // an empty slot
}

}  // namespace
}  // namespace testing_support
