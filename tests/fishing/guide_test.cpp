/*
 * Follows the fight guide through its life: Init makes the manager, InitGuide loads the guide and
 * gives its camera a texture, SetGuideAnimation picks what plays, and DisposeGuide takes the
 * texture away. The tests check the texture's lifetime, the picture drawn into it, and the same
 * calls made from Lua. Nothing is drawn until the test steps frames.
 */
#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "engine/world/node.h"
#include "fishing/guide/fishing_fight_guide_event.h"
#include "fishing/guide/fishing_fight_guide_manager.h"
#include "support/shell_test.h"

namespace Fishing::Guide {
namespace {

using testing::IsEmpty;

class GuideTest : public testing_support::ShellTest {
 protected:
  GuideTest() { FishingFightGuideManager::Init(); }

  static FishingFightGuideManager& manager() { return FishingFightGuideManager::Instance(); }
};

TEST_F(GuideTest, TheTextureLastsFromInitUntilDispose) {
  EXPECT_EQ(manager().GetRT(), nullptr);
  // Asking for an animation before there is a guide must do nothing; the error check at the end of
  // the test covers this call too.
  manager().SetGuideAnimation("Guide");

  manager().InitGuide();
  ASSERT_TRUE(manager().guide());
  const auto texture = manager().GetRT();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 1024);
  EXPECT_EQ(texture->height(), 512);
  EXPECT_EQ(texture->depthBits(), 16);
  EXPECT_EQ(texture->format(), engine::PixelFormat::Rgb565);
  EXPECT_EQ(texture->name, "_FishingFightGuide_RT");
  EXPECT_EQ(texture->wrap, engine::TextureWrap::Clamp);
  EXPECT_EQ(manager().guide()->_Camera->targetTexture, texture);
  Step(3);
  EXPECT_EQ(manager().GetRT(), texture);
  EXPECT_NE(texture->revision(), 0u) << "the guide camera draws into it";

  manager().DisposeGuide();
  EXPECT_FALSE(manager().node().activeSelf());
  EXPECT_EQ(manager().guide()->_Camera->targetTexture, nullptr);
  // The test still holds its handle here, so holding one does not keep the texture alive.
  EXPECT_FALSE(engine::IsAlive(texture)) << "a window that holds it shows nothing";

  // Starting again makes a new texture but reuses the guide already loaded, hence the single child
  // below.
  manager().InitGuide();
  const auto next = manager().GetRT();
  EXPECT_NE(next, texture);
  EXPECT_EQ(manager().guide()->_Camera->targetTexture, next);
  EXPECT_EQ(manager().node().transform().childCount(), 1) << "the template is loaded once";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GuideTest, TheGuideAnimationSwitchesTheFishByItsEvents) {
  manager().InitGuide();
  const engine::Ref<FishingFightGuide> guide = manager().guide();
  ASSERT_TRUE(guide);
  const auto fish = guide->node().GetComponent<FishingFightGuideEvent>()->_FishAnimator;
  ASSERT_TRUE(fish);
  manager().SetGuideAnimation("Guide");
  StepSeconds(0.5f);
  EXPECT_EQ(fish->CurrentStateName(), "Swim");
  // The guide camera draws the fish over the water: the middle row is not all one colour.
  const auto texture = manager().GetRT();
  // ReadPixels copies from the active target, so the guide's texture has to be set first and is
  // cleared again afterwards.
  engine::State<engine::Graphics>().activeTarget = texture;
  engine::Texture2D picture(texture->width(), texture->height());
  picture.ReadPixels({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  engine::State<engine::Graphics>().activeTarget = nullptr;
  // Writes the picture for a person to look at when the variable names a folder. The test's result
  // does not depend on it.
  if (const char* folder = std::getenv("TIGHTLINE_PICTURES")) {
    engine::WriteFileAtomically(std::string(folder) + "/guide.png", picture.EncodePng());
  }
  // Row 256 is the middle of 512, and x = 4 lies near the left edge, taken as plain water. Every
  // eighth column is compared with it, 128 samples in all, and one channel of one sample must
  // differ by more than 0.1.
  const engine::Color water = picture.GetPixel(4, 256);
  float most = 0;
  for (int x = 0; x < texture->width(); x += 8) {
    const engine::Color d = picture.GetPixel(x, 256) - water;
    most = std::max({most, std::abs(d.r), std::abs(d.g), std::abs(d.b)});
  }
  EXPECT_GT(most, 0.1f);
  // Now 1.9 s into the animation. Nothing here asks for the jump: an event on the guide's own
  // animation has to switch the fish between 0.5 s and this point.
  StepSeconds(1.4f);
  EXPECT_EQ(fish->CurrentStateName(), "Jump");
  manager().SetGuideAnimation("Rest");
  Step(2);
  EXPECT_EQ(fish->CurrentStateName(), "Idle");
}

TEST_F(GuideTest, ScriptsReachTheGuideThroughTheManager) {
  EXPECT_EQ(Lua("return FishingFightGuideManager.ASSET_NAME"), engine::Value("FishingFightGuide"));
  EXPECT_EQ(Lua("return FishingFightGuideManager.Instance:GetRT()"), engine::Value());
  EXPECT_EQ(LuaError("local m = FishingFightGuideManager.Instance\n"
                     "m:InitGuide()\n"
                     "m:SetGuideAnimation('Rest')\n"
                     "local rt = m:GetRT()\n"
                     "assert(rt == m:GetRT())\n"
                     "m:DisposeGuide()\n"
                     "assert(not Engine.IsAlive(rt), 'the texture lives on')"),
            "");
}

}  // namespace
}  // namespace Fishing::Guide
