/*
 * Tests the manager that scripts use to control fishing, mostly by running Lua against
 * FishingManager.Instance and reading the parts behind it. One fixture leaves the manager without
 * a view and expects harmless defaults; the other builds the full view and checks that a call
 * reaches the right part. Between them stand two tests of plain helper functions that need no
 * manager.
 */
#include "fishing/camera/camera_object.h"
#include "fishing/facade/fishing_utils.h"
#include "fishing/facade/lua_extend_for_fish.h"
#include "fishing_test.h"

namespace testing_support {
namespace {

using Extend::LuaExtendForFish;

/// A template "Fishing" without a view's root leaves the manager without a view.
class FishingFacadeWithoutViewTest : public FishingTest {
 protected:
  // The template is registered before the manager is initialised, and InitBasic must still succeed
  // when the template lacks the expected root.
  FishingFacadeWithoutViewTest() {
    AddTemplate(AssetType::Fishing, "Fishing", R"({"name": "NoView"})");
    FishingManager::Init();
    manager().InitBasic();
  }
};

// Each expression goes through tostring, so numbers, flags and vectors can be compared as text.
// Neutral does not mean zero throughout: the hook tips give -1, the direction is forward and the
// music volume is 1.
TEST_F(FishingFacadeWithoutViewTest, EveryMemberGivesItsNeutralValue) {
  EXPECT_FALSE(manager().fishingObject);
  const std::pair<const char*, const char*> cases[] = {
      {"m:GetFishingStatusDuration(1)", "0"},
      {"tostring(m:GetFishingEulerAngles())", "(0, 0, 0)"},
      {"m:IsHooking()", "false"},
      {"m:IsHooking(2)", "false"},
      {"m:GetHookRate()", "0"},
      {"m:GetHookTips()", "-1"},
      {"m:IsFloatsSequencePlaying()", "false"},
      {"tostring(m:GetFishAIDirection())", "(0, 0, 1)"},
      {"m.Template_Fishing", "Fishing"},
      {"m.BGMVolume", "1"},
  };
  for (const auto& [expression, expected] : cases) {
    EXPECT_EQ(Lua(std::string("local m = FishingManager.Instance return tostring(") + expression + ")").text(),
              expected)
        << expression;
  }
  // The calls share one script, and an error in any of them would end it and give a text that is
  // not empty. The check after it makes sure that nothing was reported on the side either.
  EXPECT_EQ(LuaError("local m = FishingManager.Instance m:InitFishing() m:InitFishing(7) m:SetStatus(1, 0) "
                     "m:PauseFishing() m:ResumeFishing() m:SetCastTime(2) m:PlayFightSound(0) m:PlayEffectAudio('x') "
                     "m:SetFishingCameraBloomEnable(true) m:SetCastRange(1, 2) m:DisposeFishing()"),
            "");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(FishingFacadeWithoutViewTest, TheMastersAreKeptForTheView) {
  Lua("FishingManager.Instance.BGMVolume = 0.5 FishingManager.Instance.SFXVolume = 0.25");
  EXPECT_FLOAT_EQ(manager()._BGMVolume, 0.5f);
  EXPECT_FLOAT_EQ(manager()._SFXVolume, 0.25f);
}

// The bit number is day - index, wrapped to 32, and the result is that bit of signupDay at its own
// value. Day 5 with index 2 reads bit 3, so 8 comes back as 8; 40 - 8 = 32 wraps to bit 0. Bit 31
// comes back negative, so a caller must compare with 0 and not test for a positive number.
TEST(FishingHelpersTest, SignupResultIsTheMaskedBitOfTheDay) {
  struct Case {
    int day, signupDay, index, result;
  };
  const Case cases[] = {{5, 8, 2, 8},  {5, 4, 2, 0},   {40, 1, 8, 1},
                        {40, 2, 8, 0}, {33, -1, 0, 2}, {31, -1, 0, std::numeric_limits<std::int32_t>::min()}};
  for (const Case& c : cases) {
    EXPECT_EQ(LuaExtendForFish::CheckSignupResult(c.day, c.signupDay, c.index), c.result) << c.day << " " << c.index;
  }
}

// The step is the distance times both factors: 2 + 4 * 0.5 * 0.5 = 3. With 4 and 1 the step would
// be 16, so it is cut off at the target, 6.
TEST(FishingHelpersTest, FeedbackStepsTowardTheTargetAndStopsThere) {
  using Fishing::Utils::SimpleFeedbackFloat;
  EXPECT_FLOAT_EQ(SimpleFeedbackFloat(2, 6, 0.5f, 0.5f), 3);
  EXPECT_FLOAT_EQ(SimpleFeedbackFloat(2, 6, 4, 1), 6);
  EXPECT_THAT(Fishing::Utils::SimpleFeedback({0, 0, 0}, {4, 8, 0}, 0.25f, 1), Near({1, 2, 0}));
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// Here InitFishing builds the view, and the manager starts in status 0, so a test that needs a
// bout must change the status itself.
class FishingFacadeTest : public FishingTest {
 protected:
  FishingFacadeTest() {
    FishingManager::Init();
    manager().InitBasic();
    manager().InitFishing();
    manager().SetStatus(0, 0);
  }

  // Returns the error text, which is empty when the script ran to its end.
  std::string Script(const std::string& source) { return LuaError("local m = FishingManager.Instance " + source); }
};

// The second number must arrive as the length and the third as the factor.
TEST_F(FishingFacadeTest, TheRodBendTakesTheLengthFormWhateverTheNumbers) {
  ASSERT_EQ(Script("m:SetRodBendInfo(2, 3, 0.5)"), "");
  EXPECT_FLOAT_EQ(root().rod->boneBendLength, 3);
  EXPECT_FLOAT_EQ(root().rod->boneBendFactor, 0.5f);
}

// The two calls use different colours, so the second check cannot pass on what the first one left.
TEST_F(FishingFacadeTest, TheLineColourIsTakenAsAColourOrAsText) {
  ASSERT_EQ(Script("m:SetLineColor('#0000ff')"), "");
  EXPECT_EQ(root().line->lineColor, engine::Color::Blue());
  ASSERT_EQ(Script("m:SetLineColor(Engine.Color(0, 1, 0, 1))"), "");
  EXPECT_EQ(root().line->lineColor, engine::Color::Green());
}

TEST_F(FishingFacadeTest, TheStickTurnsTheIdleAimBeforeABoutAndPullsTheRodDuringIt) {
  const engine::Transform& aim = *root()._InputCtrl->_IdleRotateTrans.at(0);
  ASSERT_EQ(Script("m:SetJoystickPosition(false, Engine.Vector2(1, 0))"), "");
  EXPECT_NEAR(aim.localEulerAngles().y, 270, 0.01f);  // the idle aim points away from the stick

  manager().SetStatus(4, 0);
  // The y of the stick becomes z in the world. Smoothing shortens the way but keeps the direction,
  // so only normalised vectors are compared.
  ASSERT_EQ(Script("m:SetJoystickDirection(Engine.Vector2(0.5, -1))"), "");
  // It moves toward the stick, smoothed.
  EXPECT_THAT(root().rod->joystickFollowPosition.normalized(), Near(Vector3{0.5f, 0, -1}.normalized()));
  EXPECT_NEAR(aim.localEulerAngles().y, 270, 0.01f);
}

TEST_F(FishingFacadeTest, TheMastersReachTheViewsMixAtOnce) {
  const Fishing::CameraX::CameraObject& camera = *root().cameraX;
  ASSERT_EQ(Script("m.BGMVolume = 0.5 m.SFXVolume = 0.25"), "");
  EXPECT_FLOAT_EQ(camera.AudioSourceSceneBGM->volume, 0.5f);  // Idle plays the scene music in full
  EXPECT_FLOAT_EQ(camera.AudioSourceEffectSFX->volume, 0.25f);
}

TEST_F(FishingFacadeTest, FightSoundsPlayOnlyForAnIndexOfTheList) {
  const AudioSource& player = *root().actionFight.FightAudioPlayer;
  // The valid index comes last, because a player that is already playing would spoil the checks
  // that expect silence.
  const std::pair<int, bool> cases[] = {{-1, false}, {3, false}, {0, true}};
  for (const auto& [index, plays] : cases) {
    manager().PlayFightSound(index);
    EXPECT_EQ(player.isPlaying(), plays) << index;
  }
}

TEST_F(FishingFacadeTest, DirectionsWithoutAFishPartAreStraightAhead) {
  EXPECT_THAT(manager().GetFishingEulerAngles(), Near({0, 0, 0}));
  root().fish = nullptr;
  EXPECT_EQ(Lua("return tostring(FishingManager.Instance:GetFishForward())").text(), "(0, 0, 1)");
  EXPECT_EQ(Lua("return FishingManager.Instance:GetFishPosition().z").number(), 0);
}

}  // namespace
}  // namespace testing_support
