/*
 * Feeds touches into the input state and checks what the picking and pinch components make of
 * them. A pick needs a camera, a collider on one of the added layers and a callback registered for
 * the node; the fixture supplies all but the callback. Touches act only when a frame runs, so the
 * order of feeding and stepping decides what counts as a tap, a move or a pinch.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scene/input/camera_pick.h"
#include "scene/input/zoom_gesture.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

using engine::Vector2;

/// A camera at the origin looking along +z at a box 5 units away, which covers the middle of the screen.
class PickingTest : public WorldTest {
 protected:
  PickingTest() {
    auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
    pick = camera.node().AddComponent<Game::CameraX::CameraPick>();
    box =
        Spawn(R"({"name": "Box", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]})");
    // With no layer added a tap picks nothing, so the tests rely on this one.
    pick->AddRaycastLayerName("Default");
    middle = camera.WorldToScreenPoint({0, 0, 5}).xy();
  }

  static engine::Input& input() { return engine::State<engine::Input>(); }

  /// Down, and up a frame later, at the same place.
  void Tap(Vector2 at, int finger = 1) {
    input().FeedTouch(finger, at);
    Step();
    input().FeedLift(finger);
    Step();
  }

  Ref<Game::CameraX::CameraPick> pick;
  Ref<Node> box;
  Vector2 middle;
};

TEST_F(PickingTest, AStillTapOnAnObjectCallsItsFirstCallback) {
  std::vector<std::string> heard;
  pick->AddTouchCallback(*box, [&](Node& node) { heard.push_back("first " + node.name); });
  pick->AddTouchCallback(*box, [&](Node& node) { heard.push_back("second " + node.name); });
  Tap(middle);
  Tap({2, 2});  // Beside the box.
  EXPECT_THAT(heard, ElementsAre("first Box"));
}

TEST_F(PickingTest, AFingerThatMovedOrAnotherFingerOrNoLayerPicksNothing) {
  int taps = 0;
  pick->AddTouchCallback(*box, [&](Node&) { ++taps; });

  input().FeedTouch(1, middle);
  Step();
  // One pixel is enough to make it a move and no longer a tap.
  input().FeedTouch(1, middle + Vector2{1, 0});
  Step();
  input().FeedLift(1);
  Step();
  EXPECT_EQ(taps, 0) << "it moved";

  input().FeedTouch(1, middle);
  input().FeedTouch(2, {5, 5});
  Step();
  input().FeedLift(1);
  input().FeedLift(2);
  Step();
  EXPECT_EQ(taps, 0) << "two fingers";

  pick->RemoveAllRaycastLayers();
  Tap(middle);
  EXPECT_EQ(taps, 0) << "no layer";
  pick->AddRaycastLayerName("Default");
  // Adding a layer twice must not make one tap call twice.
  pick->AddRaycastLayerName("Default");
  Tap(middle);
  EXPECT_EQ(taps, 1);
  pick->RemoveTouchCallback(box);
  Tap(middle);
  EXPECT_EQ(taps, 1);
}

TEST_F(PickingTest, ManyTargetsAreAddedAtAConstantCostEachAndThoseDestroyedAreLetGo) {
  // Each addition used to look through all the callbacks before it for those of destroyed nodes.
  constexpr int kTargets = 200'000;
  // Each callback holds a copy of the token, so its use count is the number of callbacks alive
  // plus this one.
  const auto token = std::make_shared<int>();
  std::vector<Ref<Node>> targets;
  for (int i = 0; i < kTargets; ++i) {
    targets.emplace_back(&Node::Create("target"));
    pick->AddTouchCallback(*targets.back(), [token](Node&) {});
  }
  EXPECT_EQ(token.use_count(), kTargets + 1);
  for (const Ref<Node>& target : targets) DestroyImmediate(target);
  // Nobody removes the dead targets' callbacks; later additions have to let them go. That work may
  // be spread out, so as many nodes are added again before counting.
  for (int i = 0; i < kTargets; ++i) pick->AddTouchCallback(Node::Create("later"), [](Node&) {});
  EXPECT_EQ(token.use_count(), 1) << "the callbacks of the destroyed targets are still held";

  int taps = 0;
  pick->AddTouchCallback(*box, [&](Node&) { ++taps; });
  Tap(middle);
  EXPECT_EQ(taps, 1);
}

TEST_F(PickingTest, APinchReportsTheChangeOfSpanTimesTheRatio) {
  auto& zoom = Node::Create("Zoom").AddComponent<Gestures::ZoomGesture>();
  std::vector<float> factors;
  zoom.AddUpdateCallback([&](float factor) { factors.push_back(factor); });
  input().FeedTouch(1, {100, 100});
  input().FeedTouch(2, {400, 100});
  Step();
  EXPECT_THAT(factors, IsEmpty()) << "nothing while the second finger goes down";
  // The span grows from 300 to 320, and 20 times the ratio of 0.01 gives 0.2.
  input().FeedTouch(2, {420, 100});
  Step();
  ASSERT_THAT(factors, testing::SizeIs(1));
  EXPECT_NEAR(factors[0], 0.2f, 1e-5f);

  // A third finger comes and goes: the pinch goes on from the two that stay, without a jump.
  input().FeedTouch(3, {900, 500});
  Step();
  // Fingers 2 and 3 now form the pair. Their span is about 625 against 320 before, so measuring
  // across the change would give a jump of about 3.
  input().FeedLift(1);
  Step();
  factors.clear();
  input().FeedTouch(2, {430, 100});
  Step();
  ASSERT_FALSE(factors.empty());
  // The span shrinks from about 624.8 to 617.2, so the factor is negative, about -0.076.
  EXPECT_NEAR(factors.back(),
              (Distance(Vector2{430, 100}, Vector2{900, 500}) - Distance(Vector2{420, 100}, Vector2{900, 500})) * 0.01f,
              1e-4f);
}

}  // namespace
}  // namespace testing_support
