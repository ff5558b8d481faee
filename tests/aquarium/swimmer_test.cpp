/*
 * Puts one TankoraFish in front of a camera and checks how its turning and speed states change as
 * frames pass. The fixture builds the camera and the fish; a test then sets a state or a turn
 * time, lets time run with Step or StepSeconds, and reads the states back. The setters come before
 * the step, because the turns and timers checked here run on during frames.
 */
#include "aquarium/swimmer/tankora_fish.h"
#include "characters/avatar/avatar.h"
#include "engine/render/shader.h"
#include "support/shell_test.h"

namespace {

using namespace testing_support;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using Tankora::FISH_ROTATE;
using Tankora::FISH_SPEED;
using Tankora::FISH_SWIM;
using Tankora::TankoraFish;

/// A swimmer ten metres in front of a camera at the origin that looks along +z.
class SwimmerTest : public ShellTest {
 protected:
  SwimmerTest() {
    Node& eye = Node::Create("Eye");
    camera = eye.AddComponent<engine::Camera>();
    Node& fishNode = Node::Create("Fish");
    fish = fishNode.AddComponent<TankoraFish>();
    fish->SetCam(camera);
    fish->Init();
    fish->SetCenterPos({0, 0, 10});
  }

  Ref<engine::Camera> camera;
  Ref<TankoraFish> fish;
};

TEST_F(SwimmerTest, BigFishNeverTakesAShortTurn) {
  fish->SetSwimType(FISH_SWIM::Big);
  // Twenty escapes in a row, so that a short turn chosen now and then would still show up.
  for (int escape = 0; escape < 20; ++escape) {
    fish->ActionEscape();
    EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Big_Turn);
    EXPECT_EQ(fish->SpeedState(), FISH_SPEED::Escape);
  }
  // A range from 0 to 0 makes the next turn due at once, so one step is enough to take the fish
  // out of Go.
  fish->SetNextRotateTime(0, 0);
  fish->SetFishRotateState(FISH_ROTATE::Go);
  Step();
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Big_Turn);
}

TEST_F(SwimmerTest, ShortTurnOfAFishStandingStillEndsAtOnce) {
  fish->SetFishRotateState(FISH_ROTATE::Short_Turn);
  Step();
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Short_Turn);

  fish->SetDefaultVelocity(0);
  fish->Init();
  fish->SetFishRotateState(FISH_ROTATE::Short_Turn);
  Step();
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Go);
  // With no speed to measure the turn by, a division could leave NaN in the angles.
  EXPECT_TRUE(engine::IsFinite(fish->transform().localEulerAngles()));
}

TEST_F(SwimmerTest, IgnoredFishOnlyCountsItsTextureFrames) {
  const auto perch = Load(Core::Asset::AssetType::Avatar_Prefab, "101").Get<engine::Template>();
  engine::Instantiate(*perch, &fish->node());
  fish->SetAquaShader(engine::Shader::Find("Lit"), 3);
  fish->m_bIgnore = true;
  const Vector3 start = fish->transform().localPosition();
  // Counted from 0 through three texture frames, four steps give 1, 2, 0, 1.
  Step(4);  // a frame is longer than a texture frame
  EXPECT_EQ(fish->transform().localPosition(), start);
  EXPECT_EQ(fish->TextureFrame(), 1);

  fish->m_bIgnore = false;
  Step();
  EXPECT_NE(fish->transform().localPosition(), start);
}

TEST_F(SwimmerTest, BaitThatIsNeverReachedIsEatenOnceItsTimeIsUp) {
  Node& bait = Node::Create("Bait");
  bait.transform().SetPosition({8, -4, 10});
  // Goes empty when the bait's node is destroyed, which shows that eaten bait does not stay in the
  // scene.
  const Ref<Node> held = &bait;
  int eaten = 0;
  fish->ActionEatBait(&bait, 0, 90, 0.5f, [&eaten] { ++eaten; });
  EXPECT_EQ(fish->SpeedState(), FISH_SPEED::Eat_Bait);
  // The limit is 0.5 seconds: 0.4 falls short of it, and 0.4 + 0.3 is past it.
  StepSeconds(0.4f);
  EXPECT_EQ(eaten, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(eaten, 1);
  EXPECT_FALSE(held);
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Go);
  EXPECT_EQ(fish->SpeedState(), FISH_SPEED::Down);
  StepSeconds(1);
  EXPECT_EQ(eaten, 1);
}

TEST_F(SwimmerTest, FishThatLeavesTheViewTurnsBackAtItsTurnTime) {
  Step();  // takes the camera's rectangle
  // Equal ends fix the turn time at 0.5 seconds, so the check at 0.4 comes before it and the one
  // at 0.6 after it.
  fish->SetNextRotateTime(0.5f, 0.5f);
  fish->SetFishRotateState(FISH_ROTATE::Go);
  // At x 40 and depth 10 the fish is about 76 degrees off the view's axis, and the yaw of 90
  // points it further out along +x.
  fish->transform().SetLocalPosition({40, 3, 10});
  fish->transform().SetLocalEulerAngles({0, 90, 0});
  StepSeconds(0.4f);
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::Go);
  StepSeconds(0.2f);
  EXPECT_EQ(fish->RotateState(), FISH_ROTATE::U_Turn_Pre);
  EXPECT_EQ(fish->SpeedState(), FISH_SPEED::Up);
  const float top = camera
                        ->ScreenToWorldPoint(
                            {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), 10})
                        .y;
  EXPECT_LE(fish->CenterPos().y, 0.5f * top + 1e-3f);  // it was above the middle, so it heads for the lower part
}

}  // namespace
