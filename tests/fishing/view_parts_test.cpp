#include "engine/animation/animator_graph.h"
#include "engine/device/screen.h"
#include "engine/device/vibrator.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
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

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return std::make_shared<engine::AudioClip>(name, engine::Sound{22050, 1, std::vector<std::int16_t>(22050, 1000)});
}

Node& Child(const char* name, Node& parent) {
  Node& child = Node::Create(name);
  child.SetParent(&parent, engine::Keep::LocalPose);
  return child;
}

/// A view root with a camera part that looks along +z from the origin, and a touch input.
class ViewPartsTest : public testing_support::ShellTest {
 protected:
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
  idle.SceneBGMList = {Clip("lake")};
  idle.EnvironmentBGMPlayer = camera->AudioSourceEnvironmentBGM;
  idle.EnvironmentSFXPlayer = camera->AudioSourceEnvironmentSFX;
  idle.EnvironmentSFXList = {Clip("plop")};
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
  view->actionFight.LineSFX = Clip("tension");
  camera->Init();
  camera->SetStatus(FISHING_STATUS::Fight, 0);
  EXPECT_EQ(camera->AudioSourceLineSFX->clip(), view->actionFight.LineSFX);
  EXPECT_TRUE(camera->AudioSourceLineSFX->loop);
  EXPECT_TRUE(camera->AudioSourceLineSFX->isPlaying());
  camera->SetStatus(FISHING_STATUS::Success, 0);
  EXPECT_FALSE(camera->AudioSourceLineSFX->isPlaying());
}

TEST_F(ViewPartsTest, TouchingTheLandedFishSwingsItOnce) {
  engine::State<engine::Screen>().width = engine::State<engine::Screen>().height = 100;
  Node& fish = Node::Create("Fish");
  fish.transform().SetPosition({0, 0, 5});
  auto& animator = fish.AddComponent<engine::Animator>();
  auto graph = std::make_shared<engine::AnimatorGraph>();
  graph->layers.push_back({.name = "Base",
                           .states = {{.name = "Idle", .id = engine::NameHash("Idle")},
                                      {.name = "Swing", .id = engine::NameHash("Swing")}}});
  animator.SetGraph(graph);
  Child("Body", fish).AddComponent<engine::BoxCollider>();
  view->actionShow.fishSwingSoundPlayer = camera->AudioSourceEffectSFX;
  view->actionShow.fishSwingSound = Clip("swing");
  view->fishingStatus = FISHING_STATUS::Show;

  auto& touches = engine::State<engine::Input>();
  touches.FeedTouch(0, {10, 10});  // beside the fish
  Step();
  input->UpdateInput();
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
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

  touches.FeedLift(0);
  Step();
  touches.FeedTouch(0, {50, 50});
  Step();
  input->UpdateInput();
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 1) << "a swinging fish is not swung again";
}

TEST_F(ViewPartsTest, TheCastDisplayAnswersScreenPositionsThroughTheFishingCamera) {
  engine::State<engine::Screen>().width = engine::State<engine::Screen>().height = 100;
  CastCtrl& cast = Node::Create("Cast").AddComponent<CastCtrl>();
  cast._FishingObject = view;
  cast._CastGreat = &Node::Create("Great");
  EXPECT_THAT(cast.SetCastGreatPosition({0, 0, 5}), testing_support::Near({50, 50, 5}));
  EXPECT_EQ(cast.GetCastPerfectScreenPos(), Vector3()) << "a missing piece has no position";
}

}  // namespace
}  // namespace Fishing
