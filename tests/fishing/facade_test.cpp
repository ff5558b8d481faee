#include "fishing/facade/fishing_utils.h"
#include "fishing/facade/lua_extend_for_fish.h"
#include "fishing_test.h"

namespace testing_support {
namespace {

using Extend::LuaExtendForFish;

/// A template "Fishing" without a view's root leaves the manager without a view.
class FishingFacadeWithoutViewTest : public FishingTest {
 protected:
  FishingFacadeWithoutViewTest() {
    AddTemplate(AssetType::Fishing, "Fishing", R"({"name": "NoView"})");
    FishingManager::Init();
    manager().InitBasic();
  }
};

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

TEST(FishingFacadeTest, SignupResultIsTheMaskedBitOfTheDay) {
  struct Case {
    int day, signupDay, index, result;
  };
  const Case cases[] = {{5, 8, 2, 8},  {5, 4, 2, 0},   {40, 1, 8, 1},
                        {40, 2, 8, 0}, {33, -1, 0, 2}, {31, -1, 0, std::numeric_limits<std::int32_t>::min()}};
  for (const Case& c : cases) {
    EXPECT_EQ(LuaExtendForFish::CheckSignupResult(c.day, c.signupDay, c.index), c.result) << c.day << " " << c.index;
  }
}

TEST(FishingFacadeTest, FeedbackStepsTowardTheTargetAndStopsThere) {
  using Fishing::Utils::SimpleFeedbackFloat;
  EXPECT_FLOAT_EQ(SimpleFeedbackFloat(2, 6, 0.5f, 0.5f), 3);
  EXPECT_FLOAT_EQ(SimpleFeedbackFloat(2, 6, 4, 1), 6);
  EXPECT_THAT(Fishing::Utils::SimpleFeedback({0, 0, 0}, {4, 8, 0}, 0.25f, 1), Near({1, 2, 0}));
}

}  // namespace
}  // namespace testing_support
