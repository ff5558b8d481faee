#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/world/clock.h"
#include "fishing/rod/rod_utils.h"
#include "fishing/tackle_fixture.h"

namespace testing_support {
namespace {

using engine::Quaternion;
namespace RodUtils = Fishing::Rod::RodUtils;

class RodTest : public TackleTest {
 protected:
  RodTest() {
    AddStraightRod("straight");
    rod().SetRodAvatar("straight");
  }

  /// The z angle of each bone from 1 to 21, in (−180, 180].
  std::vector<float> Bends() const {
    std::vector<float> bends;
    for (int i = 1; i < RodObject::kBoneCount; ++i) {
      const float z = Bone(i).localEulerAngles().z;
      bends.push_back(z > 180 ? z - 360 : z);
    }
    return bends;
  }
};

TEST(RodUtilsTest, TheBendIsACantileversDeflection) {
  struct Case {
    float L, x, share;
  } cases[] = {
      {4, 1, 11.f / 128},             // 1 * (12 - 1) / (2 * 64)
      {4, 2, 5.f / 16},               // half way along: 4 * 10 / 128
      {40, 20, 5.f / 16}, {4, 4, 1},  // the free end
      {4, 6, 1},                      // past it, clamped
      {0, 1, 0},                      // no length to bend over, rather than 0/0
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RodUtils::GetBoneRotateValue(c.L, c.x), c.share) << c.L << " " << c.x;
  EXPECT_TRUE(RodUtils::IsEqual(1.05f, 1, 0.1f));
  EXPECT_FALSE(RodUtils::IsEqual(Vector3{1, 2, 3.2f}, Vector3{1, 2, 3}, 0.1f));
}

TEST_F(RodTest, BonesPastTheStraightPartBendTowardAFishBelowThem) {
  rod().SetRodBendInfo(19, 2.f, 1.f);
  anchor().SetPosition({-24, -4, 0});
  rod().BoneRotate();

  // L = 2 * 2 m from bone 19 to the tip. Bone 20, 1 m on: 11/128 of its 45 degrees to the fish.
  // Bone 21, 2 m on: 5/16 of its angle to the fish seen from its frame, which bone 20 has just turned by 3.8671875
  // degrees: the fish lies at (-3.26067, -3.72112) there, 48.77319 degrees below -x.
  std::vector<float> expected(19, 0.f);
  expected.push_back(3.8671875f);
  expected.push_back(15.24162f);
  const auto bends = Bends();
  for (std::size_t i = 0; i < bends.size(); ++i) EXPECT_NEAR(bends[i], expected[i], 1e-3f) << "bone " << i + 1;
  EXPECT_THAT(rod().boneRotateAngleList[21], Near({0, 0, 15.24162f}, 1e-3f));
}

TEST_F(RodTest, TheRodStaysStraightWhenNothingBendsIt) {
  struct Case {
    const char* why;
    int bendIndex;
    Vector3 fish;
  } cases[] = {
      {"fish above every bone", 1, {-10, 5, 0}},
      {"bent from the tip", 21, {-24, -4, 0}},
      {"bent from past the tip", 40, {-24, -4, 0}},
      {"bent from before the handle", -3, {-24, -4, 0}},
  };
  for (const Case& c : cases) {
    rod().SetRodBendInfo(c.bendIndex, 2.f, 1.f);
    anchor().SetPosition(c.fish);
    rod().BoneRotate();
    EXPECT_THAT(Bends(), testing::Each(testing::FloatNear(0, 1e-4f))) << c.why;
  }
}

TEST_F(RodTest, TheHandleRollsAndThenPitchesTowardTheFish) {
  rod().joystickOriginAngle = 10;
  rod().joystickVerticalDownAngle = 20;
  rod().joystickVerticalUpAngle = 30;
  rod().SetJoystickFollowPositionDirectory({0, 0, -0.5f});
  rod().HandleRotate();

  // A zero or negative z uses the up scale: v = -0.5 * 30 = -15, so the roll is -(10 + 15) = -25. The fish, 5 below
  // and 5 ahead, then lies atan(1 / cos 25) = 47.81374 degrees from the handle's up, on its -z side.
  const Quaternion expected = Quaternion::Euler(0, 0, -25) * Quaternion::Euler(-47.81374f, 0, 0);
  for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
    EXPECT_THAT(Bone(0).rotation() * axis, Near(expected * axis, 1e-4f));
  }
}

TEST_F(RodTest, TheHandleYawsLessWhenStickAndFishAreOnOppositeSides) {
  rod().joystickHorizontalMaxAngle = 40;
  rod().SetJoystickMoveFactor(1, 0.5f);
  struct Case {
    float stickX, fishX, yaw;
  } cases[] = {
      {0.5f, 2, 20},     // same side: 0.5 * 40
      {0.5f, -2, 10},    // opposite: times the move factor
      {0, -2, 0},        // a centred stick is on every side
      {-0.5f, -2, 340},  // -20, read back in [0, 360)
  };
  for (const Case& c : cases) {
    // The anchor straight below the handle, whatever its local x: the pitch is then 0.
    fish().transform().SetLocalPosition({-c.fishX, 0, 0});
    anchor().SetLocalPosition({c.fishX, -5, 0});
    rod().SetJoystickFollowPositionDirectory({c.stickX, 0, 0});
    rod().HandleRotate();
    EXPECT_THAT(Bone(0).localEulerAngles(), Near({0, c.yaw, 0}, 1e-3f)) << c.stickX << " " << c.fishX;
  }
}

TEST_F(RodTest, AHookHeadLevelWithTheAnchorIsWhatTheHandleAimsAt) {
  engine::Transform& head = *fish().hookObjectList[0]->Head;
  anchor().SetPosition({0, -5, 0});
  head.SetPosition({0, -5, 5});
  rod().HandleRotate();
  // The head, level with the anchor, counts as above it: the handle pitches 45 degrees toward it, on its -z side.
  EXPECT_THAT(Bone(0).localEulerAngles(), Near({315, 0, 0}, 1e-3f));
  head.SetPosition({0, -5.01f, 5});
  rod().HandleRotate();
  EXPECT_THAT(Bone(0).localEulerAngles(), Near({0, 0, 0}, 1e-3f));
}

TEST_F(RodTest, EnteringHitStraightensTheRodWithTheHandleAcross) {
  rod().SetJoystickFollowPositionDirectory({1, 0, 1});
  Bone(0).parent()->SetLocalEulerAngles({5, 5, 5});
  anchor().SetPosition({-10, 5, 0});
  rod().SetStatus(FISHING_STATUS::Hit, 0);
  EXPECT_THAT(rod().joystickFollowPosition, Near({0, 0, 0}));
  EXPECT_THAT(rod().boneOriginEulerAngles, Near({0, 90, 0}));
  EXPECT_THAT(Bone(0).parent()->localEulerAngles(), Near({0, 0, 0}));
}

TEST_F(RodTest, TheJoystickSmoothsOncePerPushByTheFrameTime) {
  Step(1, 0.05f);
  rod().SetJoystickFollowPosition({1, 0, 1});
  EXPECT_THAT(rod().joystickFollowPosition, Near({0.5f, 0, 0.5f}));  // 0.05 s * 10 a second
  rod().SetJoystickFollowFactor(40);
  rod().SetJoystickFollowPosition({-1, 0, 0});
  EXPECT_THAT(rod().joystickFollowPosition, Near({-1, 0, 0}));
}

TEST_F(RodTest, TheQuiverAddsASineToTheLastBend) {
  rod().SetRodVibrateInfo(3, 2, 4);
  anchor().SetPosition({-10, 5, 0});
  Step(3, 0.25f);
  rod().BoneRotate();
  rod().BoneVibrate();
  const float t = engine::Time().time();
  EXPECT_NEAR(Bone(3).localEulerAngles().z, std::fmod(std::sin(t * 2) * 4 + 360, 360.f), 1e-3f);
  rod().SetRodVibrateInfo(22, 2, 4);
  rod().BoneVibrate();  // no such bone: no quiver, and no reading past the list
  rod().SetRodVibrateInfo(-1, 2, 4);
  rod().BoneVibrate();
}

TEST_F(RodTest, TheLandingFollowEndsOnItsTargetAtOnceWithoutALandingTime) {
  view().actionSuccess.N_CameraLandDuration = 0;
  view().actionSuccess.N_RodJoystickFollowPosition = {0.3f, 0, -0.4f};
  rod().SetStatus(FISHING_STATUS::Success, 0);
  rod().UpdateStatus();
  EXPECT_THAT(rod().joystickFollowPosition, Near({0.3f, 0, -0.4f}));

  view().actionSuccess.N_CameraLandDuration = 2;
  rod().SetJoystickFollowPositionDirectory({1, 0, 1});
  rod().SetStatus(FISHING_STATUS::Success, 0);
  rod().statusTick = 0.5f;
  rod().UpdateSuccess();
  EXPECT_THAT(rod().joystickFollowPosition, Near({0.825f, 0, 0.65f}));  // a quarter of the way
}

TEST_F(RodTest, NoStatusPutsANumberThatIsNoNumberIntoTheBones) {
  rod().SetRodBendInfo(1, 0.f, 1.f);  // a bend of no length
  rod().SetRodVibrateInfo(30, 60, 0.5f);
  view().actionSuccess.N_CameraLandDuration = 0;
  anchor().SetPosition(rod().boneList[0]->position());  // the fish at the handle itself
  for (const FISHING_STATUS status : {FISHING_STATUS::Hit, FISHING_STATUS::Fight, FISHING_STATUS::Success,
                                      FISHING_STATUS::Show, FISHING_STATUS::Failure, FISHING_STATUS::Idle}) {
    rod().SetStatus(status, 0);
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      rod().UpdateStatus();
    }
    for (const auto& bone : rod().boneList) {
      EXPECT_TRUE(Finite(bone->position()) && Finite(bone->localEulerAngles())) << static_cast<int>(status);
    }
  }
}

TEST_F(RodTest, ADisposedModelLeavesNoBonesUntilTheNextAvatar) {
  rod().Dispose();
  Step();
  EXPECT_FALSE(rod().HasBones());
  EXPECT_FALSE(line().HasBones());
  rod().SetStatus(FISHING_STATUS::Idle, 0);
  rod().SetStatus(FISHING_STATUS::Fight, 0);
  rod().UpdateStatus();
  EXPECT_THAT(rod().GetRodForward(), Near({0, 0, 0}));

  rod().SetRodAvatar("straight");
  EXPECT_TRUE(rod().HasBones() && line().HasBones());
  EXPECT_THAT(rod().GetRodForward(), Near({0, 0, 1}));  // in Fight the handle lies across, at (0, 90, 0)
}

class SampleRodTest : public TackleTest {
 protected:
  SampleRodTest() { rod().SetRodAvatar("rod"); }

  std::string State() const { return rod().RodCharacter().GetCurrentAnimationName(0).value_or("?"); }
};

TEST_F(SampleRodTest, TheSampleRodHandsItsBonesToTheLineAndItsHookToTheFish) {
  ASSERT_TRUE(rod().HasBones());
  EXPECT_EQ(rod().boneList[0]->name(), "Rod00");
  EXPECT_EQ(rod().boneList[21]->name(), "Rod21");
  ASSERT_EQ(line().boneList.size(), 25u);
  EXPECT_EQ(line().boneList[0]->name(), "Line00");
  EXPECT_EQ(line().boneList[24]->name(), "Line24");
  EXPECT_TRUE(fish().hookObjectList[0]->HookMesh->mesh);
  // The tip lies 2.62 m along -x of the reel seat.
  EXPECT_THAT(rod().GetRodForward(), Near({-1, 0, 0}, 1e-3f));

  rod().SetRodBlendFactor(0.75f);
  ASSERT_TRUE(rod().rodBlender->_Mat);
  EXPECT_FLOAT_EQ(rod().rodBlender->_Mat->GetFloat("_BlendFactor"), 0.75f);
}

TEST_F(SampleRodTest, EachStatusPlaysItsState) {
  struct Case {
    FISHING_STATUS status;
    int type, aniType;
    const char* state;
  } cases[] = {
      {FISHING_STATUS::Idle, 0, 0, "Idle"},       {FISHING_STATUS::Idle, 0, 1, "Idle2"},
      {FISHING_STATUS::Cast, 0, 0, "Cast"},       {FISHING_STATUS::Cast, 0, 1, "Cast2"},
      {FISHING_STATUS::Failure, 6, 0, "Break"},   {FISHING_STATUS::Failure, 0, 0, "Failure"},
      {FISHING_STATUS::Failure, 1, 0, "Failure"}, {FISHING_STATUS::Failure, 2, 0, "Failure"},
  };
  for (const Case& c : cases) {
    view().aniType = c.aniType;
    rod().SetStatus(c.status, c.type);
    Step();
    EXPECT_EQ(State(), c.state) << static_cast<int>(c.status) << " " << c.type;
  }
}

TEST_F(SampleRodTest, AVariantChosenInIdleShowsAtOnceAndElsewhereWaitsForTheNextStatus) {
  view().Init();
  view().SetStatus(FISHING_STATUS::Idle, 0);
  Step();
  ASSERT_EQ(State(), "Idle");
  view().SetAniType(1);
  Step();
  EXPECT_EQ(State(), "Idle2");

  view().SetStatus(FISHING_STATUS::Watch, 0);
  view().SetAniType(0);
  EXPECT_EQ(view().aniType, 0);
  rod().SetStatus(FISHING_STATUS::Cast, 0);
  Step();
  EXPECT_EQ(State(), "Cast");
}

TEST_F(SampleRodTest, ACastOfNoLengthPlaysAtTheNormalSpeed) {
  struct Case {
    float factor, speed;
  } cases[] = {{2, 0.5f}, {0.5f, 2}, {0, 1}, {-1, 1}};
  for (const Case& c : cases) {
    view().castTimeFactor = c.factor;
    rod().SetStatus(FISHING_STATUS::Cast, 0);
    EXPECT_FLOAT_EQ(rod().RodCharacter().GetAnimatorFloat("SpeedFactor"), c.speed) << c.factor;
  }
}

}  // namespace
}  // namespace testing_support
