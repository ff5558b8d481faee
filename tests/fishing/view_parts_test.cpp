/*
 * Drives the camera, the cast display and the touch input against a view put together by hand from
 * bare nodes, so that each rule can be checked with round numbers. The parts reach each other
 * through the view, which also carries the records, timings and fish they read. A test fills those
 * fields first and then sets a status or feeds a touch. Time moves with Step, and where a part
 * works frame by frame the test calls its UpdateStatus or UpdateInput afterwards, since the part
 * measures by the frame time of the last step.
 */
#include "engine/animation/animator_graph.h"
#include "engine/device/screen.h"
#include "engine/device/vibrator.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/view/fishing_object.h"
#include "scene/scene_manager.h"
#include "shell/assets/shader_manager.h"
#include "support/shell_test.h"

// The camera part, the cast display and the touch input as they work inside a view.
namespace Fishing {
namespace {

using CameraX::CameraObject;
using engine::Node;
using engine::Vector3;
using States::FISHING_STATUS;
using testing_support::Child;
using testing_support::SteadyClip;

/// A view root with a camera part that looks along +z from the origin, and a touch input.
class ViewPartsTest : public testing_support::ShellTest {
 protected:
  // The lens sits below the pivot and the pivot below CameraFollow. The camera object takes the
  // pivot as its root and finds the follow as that root's parent, so the three nodes must keep
  // this order.
  ViewPartsTest() {
    Core::Scene::SceneManager::Init();
    Node& rootNode = Node::Create("Fishing");
    view = rootNode.AddComponent<FishingObject>();
    Node& follow = Child("CameraFollow", rootNode);
    Node& pivot = Child("root", follow);
    Node& lens = Child("Camera", pivot);
    camera = lens.AddComponent<CameraObject>();
    camera->root = &pivot.transform();
    camera->cam = lens.AddComponent<engine::Camera>();
    camera->FishingObject = view;
    camera->ripple = lens.AddComponent<ImageEffect::WaterRipple>();
    camera->ripple->shader = Core::ShaderX::ShaderManager::Instance().GetShader("Fishing/ImageEffect/WaterRipple");
    // Each of the five players gets a source on its own node, so a test can look at the clip,
    // volume or playing state of one without the others interfering.
    for (auto* source :
         {&camera->AudioSourceSceneBGM, &camera->AudioSourceEnvironmentBGM, &camera->AudioSourceEnvironmentSFX,
          &camera->AudioSourceEffectSFX, &camera->AudioSourceLineSFX}) {
      *source = Child("Sound", rootNode).AddComponent<engine::AudioSource>();
    }
    view->cameraX = camera;
    input = rootNode.AddComponent<InputCtrl>();
    input->_FishingObject = view;
  }

  engine::Ref<FishingObject> view;
  engine::Ref<CameraObject> camera;
  engine::Ref<InputCtrl> input;
};

TEST_F(ViewPartsTest, InitialisingStartsTheMusicAndTheAmbience) {
  Actions::ActionIdle& idle = view->actionIdle;
  idle.SceneBGMPlayer = camera->AudioSourceSceneBGM;
  idle.SceneBGMList = {SteadyClip("lake")};
  idle.EnvironmentBGMPlayer = camera->AudioSourceEnvironmentBGM;
  idle.EnvironmentSFXPlayer = camera->AudioSourceEnvironmentSFX;
  idle.EnvironmentSFXList = {SteadyClip("plop")};
  // A range with equal ends leaves one possible interval, 0.5 s, whatever a random pick returns.
  idle.EnvironmentSFXIntervalRange = {0.5f, 0.5f};
  camera->Init();
  EXPECT_EQ(camera->AudioSourceSceneBGM->clip(), idle.SceneBGMList[0]);
  EXPECT_TRUE(camera->AudioSourceSceneBGM->loop);
  EXPECT_TRUE(camera->AudioSourceSceneBGM->isPlaying());
  EXPECT_FALSE(camera->AudioSourceEnvironmentBGM->isPlaying()) << "an empty list starts nothing";
  EXPECT_FLOAT_EQ(camera->bgmVolume, 1);
  EXPECT_FLOAT_EQ(camera->AudioSourceSceneBGM->volume, 1);
}

TEST_F(ViewPartsTest, TheCastFadesTheSceneMusicIntoTheAmbienceOverTheCastTime) {
  camera->Init();
  view->castTime = 1;
  struct Sample {
    int frames;
    float faded;
  };
  camera->SetStatus(FISHING_STATUS::Cast, 0);
  // The faded share is the elapsed time over the cast time, held at 1. The frames add up because
  // the status is set once before the loop: 3 steps of 0.1 s give 0.3, 8 give 0.8, and 13 would
  // give 1.3 but stay at 1. The two volumes sum to 1 at each sample.
  for (const Sample& each : {Sample{3, 0.3f}, Sample{5, 0.8f}, Sample{5, 1}}) {
    for (int i = 0; i < each.frames; ++i) {
      Step(1, 0.1f);
      camera->UpdateStatus();  // as the view root ticks it, by the frame time
    }
    EXPECT_NEAR(camera->AudioSourceEnvironmentBGM->volume, each.faded, 1e-4f);
    EXPECT_NEAR(camera->AudioSourceSceneBGM->volume, 1 - each.faded, 1e-4f);
  }

  view->castTime = 0;
  camera->SetStatus(FISHING_STATUS::Cast, 0);
  Step(1, 0.1f);
  camera->UpdateStatus();
  EXPECT_FLOAT_EQ(camera->AudioSourceEnvironmentBGM->volume, 1) << "no cast time: already faded, never 0/0";
}

TEST_F(ViewPartsTest, TheFightLoopsTheLineSoundOfItsRecord) {
  view->actionFight.LineSFXPlayer = camera->AudioSourceLineSFX;
  view->actionFight.LineSFX = SteadyClip("tension");
  camera->Init();
  camera->SetStatus(FISHING_STATUS::Fight, 0);
  EXPECT_EQ(camera->AudioSourceLineSFX->clip(), view->actionFight.LineSFX);
  EXPECT_TRUE(camera->AudioSourceLineSFX->loop);
  EXPECT_TRUE(camera->AudioSourceLineSFX->isPlaying());
  // The line sound loops, so it would never end by itself: leaving the fight has to stop it.
  camera->SetStatus(FISHING_STATUS::Success, 0);
  EXPECT_FALSE(camera->AudioSourceLineSFX->isPlaying());
}

TEST_F(ViewPartsTest, TouchingTheLandedFishSwingsItOnce) {
  // On a screen of 100 by 100 the ray through the middle pixel (50, 50) runs along +z into the
  // fish at z 5, while one through (10, 10) passes beside it.
  engine::State<engine::Screen>().width = engine::State<engine::Screen>().height = 100;
  Node& fish = Node::Create("Fish");
  fish.transform().SetPosition({0, 0, 5});
  auto& animator = fish.AddComponent<engine::Animator>();
  auto graph = std::make_shared<engine::AnimatorGraph>();
  graph->layers.push_back({.name = "Base",
                           .states = {{.name = "Idle", .id = engine::NameHash("Idle")},
                                      {.name = "Swing", .id = engine::NameHash("Swing")}}});
  animator.SetGraph(graph);
  // The collider is on a child and the animator on the node above, so a hit on the body has to
  // lead up to the animator.
  Child("Body", fish).AddComponent<engine::BoxCollider>();
  // The hooked fish is a separate node from the touched model. The touch plays Swing on the model,
  // while the rock and the drag act on the hooked object and its rotate2.
  auto& hooked = Node::Create("Hooked").AddComponent<FishObject>();
  hooked.rotate2 = &Child("rotate2", hooked.node()).transform();
  view->fish = hooked;
  view->actionShow.fishSlideAngular = 30;
  view->actionShow.fishRockAngular = 20;
  view->actionShow.fishRockAngularFactor = 0.8f;
  view->actionShow.fishRockTime = 0.5f;
  view->actionShow.fishSwingSoundPlayer = camera->AudioSourceEffectSFX;
  view->actionShow.fishSwingSound = SteadyClip("swing");
  view->fishingStatus = FISHING_STATUS::Show;

  auto& touches = engine::State<engine::Input>();
  touches.FeedTouch(0, {10, 10});  // beside the fish
  Step();
  input->UpdateInput();
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // The lift ends the first touch, so the next one counts as a new press and not as a drag from
  // (10, 10) to (50, 50).
  touches.FeedLift(0);
  Step();
  input->UpdateInput();
  EXPECT_FALSE(input->TouchPos());

  touches.FeedTouch(0, {50, 50});
  Step();
  input->UpdateInput();
  EXPECT_EQ(animator.CurrentStateName(), "Swing");
  EXPECT_TRUE(camera->ripple->enabled());
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 1);
  EXPECT_EQ(input->TouchPos(), engine::Vector2(50, 50));
  // The rock takes its angle and factor from the show record, and its speed is the angle over the
  // rock time: 20 / 0.5 = 40 degrees a second, negative at the start.
  EXPECT_FLOAT_EQ(hooked.fishRockAngleMax, 20);
  EXPECT_FLOAT_EQ(hooked.fishRockAngleFactor, 0.8f);
  EXPECT_FLOAT_EQ(hooked.fishRockSpeed, -40) << "the rock starts back the other way";

  // A drag of 12 pixels in a frame turns the fish against it; with no finger it turns slowly on its own.
  const float before = hooked.rotate2->localEulerAngles().y;
  // The finger goes from x 50 to 62, so the turn is 12 * 0.1 * 30 = 36 degrees, negative because
  // it runs against the drag. DeltaAngle keeps the comparison right when the Euler angle wraps at
  // 360.
  touches.FeedTouch(0, {62, 50});
  Step(1, 0.1f);
  input->UpdateInput();
  EXPECT_NEAR(engine::DeltaAngle(before, hooked.rotate2->localEulerAngles().y), -12 * 0.1f * 30, 1e-3f);
  touches.FeedLift(0);
  Step(1, 0.1f);
  Step(1, 0.1f);
  // The angle is read after both steps and UpdateInput runs once, so the fish gains a single
  // frame's turn of 0.1 * 30 = 3 degrees.
  const float alone = hooked.rotate2->localEulerAngles().y;
  input->UpdateInput();
  EXPECT_NEAR(engine::DeltaAngle(alone, hooked.rotate2->localEulerAngles().y), 0.1f * 30, 1e-3f);

  touches.FeedLift(0);
  Step();
  touches.FeedTouch(0, {50, 50});
  Step();
  input->UpdateInput();
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 1) << "a swinging fish is not swung again";

  // Going back to Idle lets a touch start a swing again. A rock time of 0 would make the speed 20
  // / 0, so it has to be caught and give 0, while the touch still vibrates.
  view->actionShow.fishRockTime = 0;
  animator.Play("Idle");
  touches.FeedLift(0);
  Step();
  touches.FeedTouch(0, {50, 50});
  Step();
  input->UpdateInput();
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 2);
  EXPECT_FLOAT_EQ(hooked.fishRockSpeed, 0) << "a rock of no length stands still";
}

TEST_F(ViewPartsTest, TheCastDisplayAnswersScreenPositionsThroughTheFishingCamera) {
  engine::State<engine::Screen>().width = engine::State<engine::Screen>().height = 100;
  CastCtrl& cast = Node::Create("Cast").AddComponent<CastCtrl>();
  cast._FishingObject = view;
  cast._CastGreat = &Node::Create("Great");
  // The answer holds pixels in x and y and the distance from the camera in z, so a point 5 ahead
  // on the axis gives (50, 50, 5).
  EXPECT_THAT(cast.SetCastGreatPosition({0, 0, 5}), testing_support::Near({50, 50, 5}));
  EXPECT_EQ(cast.GetCastPerfectScreenPos(), Vector3()) << "a missing piece has no position";
}

TEST_F(ViewPartsTest, TheFollowTurnsAfterAFishThatLeavesTheMiddleOfTheScreen) {
  auto& hooked = Node::Create("Hooked").AddComponent<FishObject>();
  hooked.root = &Child("root", hooked.node()).transform();
  hooked.root->SetPosition({0, 0, 10});
  view->fish = hooked;
  camera->cameraFollowEnable = true;
  camera->Init();
  camera->SetStatus(FISHING_STATUS::Fight, 0);
  // The turn is made by the node above the camera's root, so the yaw is read there, as a signed
  // angle around 0.
  engine::Transform& follow = *camera->root->parent();
  const auto yaw = [&] { return engine::DeltaAngle(0, follow.localEulerAngles().y); };

  // Inside the band nothing turns.
  hooked.root->SetPosition({1, 0, 10});
  // At x 1 and z 10 the fish is just under 6 degrees off the axis, which still counts as the
  // middle.
  Step();
  camera->UpdateStatus();
  EXPECT_FLOAT_EQ(yaw(), 0);
  // Out to the right it follows, smoothly, toward the fish.
  for (int i = 0; i < 30; ++i) {
    // The fish moves from x 6 to x 8.9 at z 10, about 31 to 42 degrees off the axis, so it stays
    // ahead of the follow. The bound below is the limit of 30 degrees plus 5 for the step that
    // crosses it.
    hooked.root->SetPosition({6 + 0.1f * i, 0, 10});
    Step();
    camera->UpdateStatus();
  }
  EXPECT_GT(yaw(), 5);
  EXPECT_LE(yaw(), 30 + 5) << "it stops once past its limit";
  // A change of status puts the pivot back.
  camera->SetStatus(FISHING_STATUS::Fight, 0);
  EXPECT_FLOAT_EQ(yaw(), 0);
}

TEST_F(ViewPartsTest, FlyingToTheFloatStopsTheCastDistanceShortOfIt) {
  auto& floats = Node::Create("Floats").AddComponent<Floats::FloatsObject>();
  floats.root = &Child("root", floats.node()).transform();
  floats.root->SetPosition({0, 0, 6});
  view->floats = floats;
  // The pivot stops this far before the float, at 6 - 1 = 5. The record's 0.5 s is stretched by
  // the factor 2 to 1 s, so after 1.1 s the flight is over.
  view->castCameraDistance = 1;
  view->castTimeFactor = 2;
  view->actionCast.cameraDuration3 = 0.5f;
  camera->CastTo();
  StepSeconds(1.1f);
  EXPECT_THAT(camera->root->position(), testing_support::Near({0, 0, 5}, 1e-3f));
  EXPECT_THAT(camera->root->forward(), testing_support::Near({0, 0, 1}, 1e-3f));
}

}  // namespace
}  // namespace Fishing
