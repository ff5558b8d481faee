/*
 * Drives the aquarium's pointer input and its feed against scripted fish, then checks what the
 * fish heard and which ids the eat event carried. A test feeds a pointer position and a button
 * state into the engine input, steps frames of fixed length and compares the probe's list of heard
 * calls with the expected order. The feed tests build on the same fixture and add a listener that
 * gathers the ids raised when a feed ends.
 */
#include "engine/input/input.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/input/aquarium_input_controller.h"
#include "engine/physics/rigid_body.h"
#include "tank_fixture.h"

namespace {

using namespace testing_support;
using Aquarium::AquariumInputController;
using Aquarium::Feed::NormalFeed;
using engine::MouseButton;
using engine::Vector2;

/// The interactive tank with its camera at the origin looking along +z, so that a fish at depth d is under the
/// screen's centre when it lies on the axis.
class InputTest : public AquariumTest {
 protected:
  // The mode comes first, because the controller is reached through the origin mode and the camera
  // through the controller. A camera at z = -10 puts the world's z = 0 plane at depth 10.
  InputTest() {
    manager().SetAquariumMode(AquariumModeType::Origin, nullptr);
    camera().transform().SetPosition({0, 0, -10});
    camera().transform().SetRotation({});
    controller()._ClickThresholdTime = 0.2f;
  }

  static AquariumInputController& controller() { return *manager().AquariumOriginMode()->AquariumInputController(); }
  static engine::Camera& camera() { return *controller()._Camera; }
  static engine::Input& input() { return engine::State<engine::Input>(); }

  /// The screen point over a world point.
  static Vector2 Over(Vector3 world) { return camera().WorldToScreenPoint(world).xy(); }

  /// Presses at `point`, holds for `heldFrames` frames of 0.1 s and lets go.
  void Press(Vector2 point, int heldFrames) {
    // The pointer moves first, so the press already lies over the point. The held frames come on
    // top of the one that takes in the press: 2 of them mean 3 frames with the button down, yet
    // 0.2 s of hold.
    input().FeedMouseMove(point);
    input().FeedMouseButton(MouseButton::Primary, true);
    Step(1, 0.1f);
    Step(heldFrames, 0.1f);
    input().FeedMouseButton(MouseButton::Primary, false);
    Step(1, 0.1f);
  }

  /// A fish whose body is `distance` to the right of the screen's centre, at depth 10.
  static ProbeState& ProbeAt(int id, float distance) { return Probe(AddFish(id, {distance, 0, 0})); }
};

TEST_F(InputTest, PressOfTheClickTimeIsAClickAndALongerOneAHold) {
  ProbeState& fish = ProbeAt(1, 0);
  controller()._PercentageSpringAtClick = controller()._PercentageSpringToAtClick = 0;

  Press(Over({}), 2);  // exactly 0.2 s counted
  EXPECT_THAT(fish.heard, ElementsAre("down", "click"));

  fish.heard.clear();
  Press(Over({}), 3);
  EXPECT_THAT(fish.heard, ElementsAre("down", "follow", "stay", "up"));
  EXPECT_EQ(fish.followingFishCount, 0);
}

TEST_F(InputTest, ReachOfAClickAndOfAHeldFinger) {
  // The rows bracket two reaches: a tap still moves the fish at 2.5 but not at 3.5, and a held
  // finger is followed at 1.5 but not at 2.5.
  struct Case {
    float distance, springWeight, springToWeight;
    std::vector<std::string> afterClick;
    bool follows;
  };
  const Case cases[] = {
      {2.5f, 100, 0, {"down", "spring", "click"}, false},
      {2.5f, 0, 100, {"down", "springTo", "click"}, false},
      {1.5f, 0, 0, {"down", "click"}, true},  // no weights: no reaction, but the click still comes
      {3.5f, 100, 100, {"down", "click"}, false},
  };
  int id = 0;
  for (const Case& test : cases) {
    manager().ClearFishies();
    ProbeState& fish = ProbeAt(++id, test.distance);
    controller()._PercentageSpringAtClick = test.springWeight;
    controller()._PercentageSpringToAtClick = test.springToWeight;
    Press(Over({}), 0);
    EXPECT_EQ(fish.heard, test.afterClick) << test.distance;

    fish.heard.clear();
    Press(Over({}), 3);
    EXPECT_EQ(std::ranges::count(fish.heard, "follow") > 0, test.follows) << test.distance;
  }
}

TEST_F(InputTest, HoldCountsTheFishThatFollowTheFinger) {
  // About 7.1 from the axis, so out of the finger's reach; it is counted for its state alone. The
  // fish at the centre is not in that state, which makes the count 1 and not 2.
  ProbeState& follower = Probe(AddFish(1, {5, 5, 0}), StateType::FollowFinger);
  ProbeState& other = ProbeAt(2, 0);
  Press(Over({}), 3);
  EXPECT_EQ(other.followingFishCount, 1);
  EXPECT_EQ(follower.followingFishCount, 1);
  EXPECT_EQ(std::ranges::count(follower.heard, "follow"), 0);  // too far from the finger
}

TEST_F(InputTest, PressOverTheUiRightAfterAClickReachesNoFish) {
  Spawn(R"({"name": "Hud", "rect": {"sizeDelta": [1334, 750]}, "components": [
              {"type": "Canvas"}, {"type": "UiRaycaster"}],
            "children": [{"name": "Button", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                          "sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]})");
  ProbeState& fish = ProbeAt(1, 0);
  controller()._PercentageSpringAtClick = controller()._PercentageSpringToAtClick = 0;

  input().FeedMouseMove(Over({}));
  input().FeedMouseButton(MouseButton::Primary, true);
  Step(1, 0.1f);
  input().FeedMouseButton(MouseButton::Primary, false);
  Step(1, 0.1f);
  // Corner anchors and a size of 100 put this point in the middle of the image. The list must stay
  // as the first click left it, through five held frames and the release.
  Press({50, 50}, 5);  // at once, on the button
  EXPECT_THAT(fish.heard, ElementsAre("down", "click"));
}

class FeedTest : public InputTest {
 protected:
  FeedTest() {
    manager()._FeedEatAction.Add([this](int id) { eaten.push_back(id); });
  }

  /// Feed for fish `target` at the tank's origin, without gravity so that it stays there.
  NormalFeed& Drop(int target, float lifeTime) {
    Node& pellet = Spawn(R"({"components": [{"type": "RigidBody", "useGravity": false},
                                             {"type": "SphereCollider", "radius": 0.05},
                                             {"type": "Aquarium.Feed.NormalFeed"}]})");
    pellet.SetParent(&fishes().node());
    auto& feed = *pellet.GetComponent<NormalFeed>();
    feed.Init(manager().FishTank(), lifeTime, target);
    return feed;
  }

  std::vector<int> eaten;
};

TEST_F(FeedTest, OnlyItsTargetEatsItAndItEndsOnce) {
  NormalFeed& feed = Drop(2, 10);
  const Ref<Node> pellet = &feed.node();
  EXPECT_FALSE(feed.BeEatenByFish(AddFish(1)));
  Step();
  EXPECT_TRUE(pellet);
  EXPECT_THAT(eaten, IsEmpty());

  AFish& target = AddFish(2);
  EXPECT_TRUE(feed.BeEatenByFish(target));
  EXPECT_FALSE(feed.BeEatenByFish(target));  // a second touch before the node goes
  Step();
  EXPECT_FALSE(pellet);
  EXPECT_THAT(eaten, ElementsAre(2));
}

TEST_F(FeedTest, FeedThatRunsOutRaisesMinusOneOnce) {
  const Ref<Node> pellet = &Drop(1, 0).node();
  // A lifetime of 0 runs out at once; the spare frames would catch a second raise. In the event,
  // -1 stands for a feed that no fish ate.
  Step(3);
  EXPECT_FALSE(pellet);
  EXPECT_THAT(eaten, ElementsAre(-1));
}

TEST_F(FeedTest, FeedEatenAsItLuresDoesNotAlsoRunOut) {
  ProbeState& fish = ProbeAt(1, 0.5f);
  fish.eatsWhenLured = true;
  // Lifetime 0 and lure term 0 make luring and running out fall due together. The fish eats during
  // the lure, so the list must hold its id alone, with no -1 after it.
  NormalFeed& feed = Drop(1, 0);
  feed._LureTerm = 0;
  Step(3);
  EXPECT_THAT(eaten, ElementsAre(1));
}

TEST_F(FeedTest, LuresFishInAGrowingRadiusButNotTheFullOnes) {
  ProbeState& near = ProbeAt(1, 0.9f);
  ProbeState& farther = ProbeAt(2, 2);
  AFish& full = AddFish(3, {0.5f, 0, 0});
  ProbeState& fullProbe = Probe(full);
  full.SetIsMax(true);
  NormalFeed& feed = Drop(1, 10);

  // The first call reaches 0.9 but not 2 and leaves the radius at 2.2, so the second reaches the
  // farther fish, though it is not the target. The full fish is nearest at 0.5 and still hears
  // nothing.
  feed.LureFishies();
  EXPECT_THAT(near.heard, ElementsAre("lured"));
  EXPECT_THAT(farther.heard, IsEmpty());
  EXPECT_FLOAT_EQ(feed.CurrLureRadius(), 2.2f);
  feed.LureFishies();
  EXPECT_THAT(farther.heard, ElementsAre("lured"));
  EXPECT_THAT(fullProbe.heard, IsEmpty());
}

TEST_F(FeedTest, FeedWithoutATankSinksAndRunsOutLuringNobody) {
  ProbeState& fish = ProbeAt(1, 0);
  Node& pellet = Spawn(R"({"components": [{"type": "RigidBody", "useGravity": false}, {"type": "SphereCollider"},
                                          {"type": "Aquarium.Feed.NormalFeed", "_LifeTime": 1.5}]})");
  const Ref<Node> held = &pellet;
  StepSeconds(1);
  // Gravity is off, so the sinking is the feed's own motion. The lifetime of 1.5 lets it outlast
  // the first second and end within the next.
  EXPECT_LT(pellet.transform().position().y, 0);
  StepSeconds(1);
  EXPECT_FALSE(held);
  EXPECT_THAT(fish.heard, IsEmpty());
  EXPECT_THAT(eaten, ElementsAre(-1));
}

}  // namespace
