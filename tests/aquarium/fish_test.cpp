/*
 * Checks how fish move, turn, ease their animation values, choose targets and school, against
 * numbers worked out by hand. Tests make their fish through the fixture, set the controllers
 * directly and advance the world with Step, at 30 frames to the second. Fish here carry one state
 * of type None, so that what a test measures comes from its own calls.
 */
#include <cmath>

#include "aquarium/fish/physics_move_controller.h"
#include "aquarium/fish/turning.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "fish_fixture.h"

namespace testing_support {
namespace {

constexpr std::string_view kStill = R"([{"type": "Aquarium.Fish.State.None"}])";
constexpr std::string_view kPhysicsMover = R"({"type": "Aquarium.Fish.PhysicsMoveController", "_Drag": 0.5})";

TEST_F(FishTest, ASpeedWeightReturnsLinearlyToExactlyOne) {
  struct Case {
    float weight, halfWay;
  };
  // One weight falls to 1 and the other rises to it. After 15 of the second's 30 frames each has
  // covered half the way: 2 becomes 1.5 and 0.5 becomes 0.75.
  for (const Case& c : {Case{2, 1.5f}, Case{0.5f, 0.75f}}) {
    AFish& fish = MakeFish(std::string(kStill));
    fish.MoveController().SetSpeedWeight(c.weight, 1);
    Step(15);
    EXPECT_NEAR(fish.MoveController().GetSpeedWeight(), c.halfWay, 1e-5) << c.weight;
    // Makes 31 frames in all, one more than the second needs, so rounding in the summed frame
    // times cannot leave the weight short of exactly 1.
    Step(16);
    EXPECT_EQ(fish.MoveController().GetSpeedWeight(), 1) << c.weight;
  }
}

TEST_F(FishTest, APhysicsMoverCoastsForwardAndItsDragNeverReversesIt) {
  AFish& fish = MakeFish(std::string(kStill), {}, std::string(kPhysicsMover));
  fish.MoveController().SetSpeed(10);
  Step();
  // It moves at the speed of the frame's start, then loses speed × drag × dt.
  EXPECT_THAT(fish.transform().localPosition(), Near({0, 0, 10.f / 30}));
  EXPECT_NEAR(fish.MoveController().GetSpeed(), 10 - 10 * 0.5f / 30, 1e-5);

  fish.MoveController().AddForce(30);  // 30 × dt adds 1.
  EXPECT_NEAR(fish.MoveController().GetSpeed(), 10.8333f, 1e-3);
  // One step at this drag would take 10.83 × 40 / 30 = 14.4, more than the whole speed, so the
  // result must stop at 0. The cast is valid because the fish was made with kPhysicsMover.
  static_cast<Aquarium::Fish::PhysicsMoveController&>(fish.MoveController())._Drag = 40;
  Step();
  EXPECT_EQ(fish.MoveController().GetSpeed(), 0);
}

TEST_F(FishTest, ATimeScaleOfZeroHoldsTheFish) {
  AFish& fish = MakeFish(std::string(kStill));
  // Goal and current speed are equal and not zero, so it is the time scale that holds the fish,
  // not a lack of speed.
  fish.MoveController().GoalSpeed = 5;
  fish.MoveController().SetSpeed(5);
  engine::Time().SetTimeScale(0);
  Step(5);
  EXPECT_THAT(fish.transform().localPosition(), Near({0, 0, 0}));
}

TEST_F(FishTest, EasingLowPassesTowardTheTargetAndReusesFinishedUnits) {
  AFish& fish = MakeFish(std::string(kStill));
  auto& animation = fish.AnimationController();
  // The graph starts SwimSpeed at 1, which is the target below, so it is lowered first to leave
  // something to ease.
  fish.Animator()->SetFloat("SwimSpeed", 0);
  animation.SetFloat("SwimSpeed", 1, 3);
  Step();
  // One step of 3 × dt = 0.1, of which the filter lets 0.2 through.
  EXPECT_NEAR(AnimatorFloat(fish, "SwimSpeed"), 0.02f, 1e-6);
  // A new request for the same name takes over the running unit. The gap of 0.02 is less than the
  // linear step of 0.1, so 0.2 of the gap goes: 0.02 - 0.004 = 0.016.
  animation.SetFloat("SwimSpeed", 0, 3);
  ASSERT_EQ(animation.activeUnits().size(), 1u);
  Step();
  EXPECT_NEAR(AnimatorFloat(fish, "SwimSpeed"), 0.016f, 1e-6);
  // The filter closes in geometrically, to the last representable step and then onto the target.
  Step(600);
  EXPECT_EQ(AnimatorFloat(fish, "SwimSpeed"), 0);
  EXPECT_TRUE(animation.activeUnits().empty());
  // A finished unit moves to the pool, and the next request takes it out again, even for another
  // parameter.
  EXPECT_EQ(animation.pooledUnitCount(), 1u);
  animation.SetFloat("AngularSpeed", 1, 1);
  EXPECT_EQ(animation.pooledUnitCount(), 0u);
  EXPECT_EQ(animation.activeUnits().front().ID, "AngularSpeed");
}

TEST_F(FishTest, TheMoverTurnsByErrorOverDistanceAndReportsTheYawChange) {
  AFish& fish = MakeFish(std::string(kStill));
  // The first frame sets the fish's target to its own position, so it has to pass before the test
  // sets another.
  Step();
  fish.Info().SetTargetPos({10, 0, 0});
  fish.MoveController().Rotate(2, 0.5f, 3);
  // 90 degrees off, 10 away: at most 90 / 10 × 2 × dt = 0.6 degrees.
  EXPECT_NEAR(Yaw(fish), 0.6f, 1e-3);
  const auto* unit = fish.AnimationController().GetSetFloatUnit("AngularSpeed");
  ASSERT_NE(unit, nullptr);
  // The yaw change of 0.6 times the second argument, 0.5.
  EXPECT_NEAR(unit->Value, 0.3f, 1e-3);
  EXPECT_EQ(unit->Speed, 3);
}

// The first target is the fish's own position; the second lies 4 ahead of it along z, the way an
// unturned fish faces.
TEST_F(FishTest, AFishOnItsTargetOrFacingItDoesNotTurn) {
  // On its first frame a fish aims at where it stands: distance 0, which must not turn it by NaN.
  for (const Vector3 target : {Vector3{0, 2, 5}, Vector3{0, 2, 9}}) {
    AFish& fish = MakeFish(std::string(kStill), {0, 2, 5});
    Step();
    fish.Info().SetTargetPos(target);
    fish.MoveController().Rotate(9, 1, 1);
    EXPECT_EQ(fish.transform().localRotation(), Quaternion::Identity());
    EXPECT_EQ(fish.AnimationController().GetSetFloatUnit("AngularSpeed")->Value, 0);
    EXPECT_FALSE(std::isnan(fish.transform().localRotation().w));
    // The turning function is also asked directly with equal start and target, where the direction
    // has no length.
    EXPECT_EQ(Aquarium::Fish::CruiseTurn(Quaternion::Identity(), target, target, 5, kFrame), Quaternion::Identity());
  }
}

TEST_F(FishTest, InitReplacesWhatTheContainerHoldsAndScalesTheCapsuleAndMass) {
  AFish& fish = MakeFish(std::string(kStill));
  Node& container = *fish.BodyContainer();
  // Together with the body from MakeFish these give Init several children to clear; only the new
  // model may remain.
  Node::Create("Old1").SetParent(container);
  Node::Create("Old2").SetParent(container);
  fish.SetBody(nullptr);
  int heard = 0;
  fish.AddCollisionStayHandler([&heard](const engine::Contact&) { ++heard; });
  fish.Init(4, NewBody(), 2);
  // Nodes queued for destruction are gone after a frame, so the children are counted after it.
  Step();
  ASSERT_EQ(container.childCount(), 1);
  EXPECT_EQ(container.GetChild(0).name, "Model");
  EXPECT_THAT(container.GetChild(0).transform().localScale(), Near({2, 2, 2}));
  EXPECT_EQ(fish.Id(), 4);
  EXPECT_FALSE(fish.HasCollisionStayHandlers());
  // r² × (h + 4/3 − 2r) with r = 1 and h = 4 after scaling by 2.
  EXPECT_EQ(fish.CapsuleCollider()->radius(), 1);
  EXPECT_NEAR(fish.Rigidbody()->mass(), 4 + 4.f / 3 - 2, 1e-5);
}

TEST_F(FishTest, AHandlerAddedAndRemovedIsGone) {
  AFish& fish = MakeFish(std::string(kStill));
  // Lambdas cannot be compared with each other, so the handler is kept in a variable and the same
  // object goes to both calls.
  const Aquarium::Fish::CollisionStayHandler handler = [](const engine::Contact&) {};
  fish.AddCollisionStayHandler(handler);
  EXPECT_TRUE(fish.HasCollisionStayHandlers());
  fish.RemoveCollisionStayHandler(handler);
  EXPECT_FALSE(fish.HasCollisionStayHandlers());
}

TEST_F(FishTest, FarTargetsLieOnTheBoundsEdgesAboveTheBottomMargin) {
  AFish& fish = MakeFish(std::string(kStill), {0, 5, 0});
  Step();
  // Targets are random, so many are drawn. A distance of 100 is far beyond the 20-wide tank, so
  // they have to be brought back to its limits.
  for (int i = 0; i < 200; ++i) {
    fish.AIController().ChangeTargetPos(100, 180);
    const Vector3 target = fish.Info().TargetPos();
    EXPECT_GE(target.x, -10);
    EXPECT_LE(target.x, 10);
    EXPECT_GE(target.z, -10);
    EXPECT_LE(target.z, 9);  // the forward limit less half the capsule's height
    EXPECT_GE(target.y, 1);  // the bottom plus half the capsule's height
    EXPECT_LE(target.y, 10);
  }
}

TEST_F(FishTest, TheElevationOfATargetIsLimited) {
  using Aquarium::Fish::AAIController;
  // The horizontal length is 3, and at 45 degrees the height may be 3 × tan 45° = 3, so 4 is cut
  // to 3. The next case keeps its sign, and in the last a height of 1 is within the limit.
  EXPECT_THAT(AAIController::GetLimitedAngleYVector({3, 4, 0}, 45), Near({3, 3, 0}));
  EXPECT_THAT(AAIController::GetLimitedAngleYVector({0, -4, 3}, 45), Near({0, -3, 3}));
  EXPECT_THAT(AAIController::GetLimitedAngleYVector({3, 1, 0}, 45), Near({3, 1, 0}));
}

TEST_F(FishTest, AFishIsNoBigFishToItself) {
  AFish& lone = MakeFish(std::string(kStill), {0, 5, 0});
  EXPECT_FALSE(lone.AIController().IsThereBigFish());
  // A second fish of the same scale, one unit away, is enough to change the answer.
  MakeFish(std::string(kStill), {1, 5, 0});
  EXPECT_TRUE(lone.AIController().IsThereBigFish());
}

TEST_F(FishTest, TheViewTestIsCentredOnTheBottomLeftCorner) {
  Node& eye =
      Spawn(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 5, -40], "components": [{"type": "Camera"}]})");
  const engine::Camera& camera = *eye.GetComponent<engine::Camera>();
  AFish& fish = MakeFish(std::string(kStill));
  struct Case {
    float x;
    bool seen;
  };
  // The limit lies between 1.4 and 1.6 on both sides of viewport x = 0, the left edge, rather than
  // around the middle at 0.5.
  for (const Case& c :
       {Case{0.5f, true}, Case{1, true}, Case{1.4f, true}, Case{1.6f, false}, Case{-1.4f, true}, Case{-1.6f, false}}) {
    // The camera stands at z = -40, so a depth of 40 puts the fish on the plane z = 0.
    fish.transform().SetPosition(camera.ViewportToWorldPoint({c.x, 0.5f, 40}));
    EXPECT_EQ(fish.AIController().IsInCamera(), c.seen) << c.x;
  }
}

TEST_F(FishTest, SchoolingRowsPointsAndTheLeadersSpeedWeight) {
  AFish& self = MakeFish(std::string(kStill), {0, 5, 0});
  AFish& a = MakeFish(std::string(kStill), {2, 5, 0});
  AFish& b = MakeFish(std::string(kStill), {4, 5, 2});
  a.Info().SetTargetPos({2, 5, 4});
  b.Info().SetTargetPos({4, 5, 2});
  auto& ai = self.AIController();
  ai._CohesionDatas.resize(2);
  ai._CohesionDatas[1]._MinCount = 3;
  // The row chosen is the one with the largest minimum that the count reaches: 2 falls to row 0
  // and 5 to row 1. Once row 0 asks for at least 1, a count of 0 matches no row.
  EXPECT_EQ(ai.GetCohesionData(2), &ai._CohesionDatas[0]);
  EXPECT_EQ(ai.GetCohesionData(5), &ai._CohesionDatas[1]);
  ai._CohesionDatas[0]._MinCount = 1;
  EXPECT_EQ(ai.GetCohesionData(0), nullptr);

  const std::vector<Ref<AFish>> school = {a, b};
  // The mean of the two positions, (2, 5, 0) and (4, 5, 2).
  EXPECT_THAT(ai.GetCohesionVectorByPos(school, 2, ai._CohesionDatas[0]), Near({3, 5, 1}));
  // The fish's own position plus the mean way to the targets: a has 4 to go along z and b has 0,
  // which gives 2.
  EXPECT_THAT(ai.GetCohesionVectorByDirection(school, 2), Near({0, 5, 2}));
  // An empty school gives the zero vector instead of a division by zero.
  EXPECT_THAT(ai.GetCohesionVectorByPos(school, 0, ai._CohesionDatas[0]), Near({0, 0, 0}));
  b.AIController().IsIgnoringCohesion = true;
  EXPECT_THAT(ai.GetCohesionVectorByDirection(school, 2), Near({0, 5, 0}));

  // No leader: 1. With one 3.5 away, halfway through the distances 2 to 5 gives halfway through the weights 1 to 2.
  EXPECT_EQ(ai.GetSpeedWeight(), 1);
  ai._LeaderFish = a;
  a.transform().SetLocalPosition({3.5f, 5, 0});
  // A count of 1 matches row 0, whose minimum was set to 1 above.
  ai._CohesionFishiesCount = 1;
  EXPECT_NEAR(ai.GetSpeedWeight(), 1.5f, 1e-5);
}

}  // namespace
}  // namespace testing_support
