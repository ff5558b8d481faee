/*
 * Drives the camera part of the fishing view through its setters and SetStatus, then reads back
 * the volumes, enabled flags and transforms it leaves behind. The fixture builds a small rig,
 * fills in the part's references and calls Init, so each test begins with the part wired and its
 * two master volumes set. A status change is the main input: it picks the sound mix, switches
 * image effects off and may stop tweens. Two tests check free functions instead, which take plain
 * numbers for the crossfade and the follow rule.
 */
#include "engine/device/vibrator.h"
#include "engine/tween/tweens.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "scene/scene_manager.h"
#include "shell/assets/shader_manager.h"
#include "support/shell_test.h"

namespace Fishing::CameraX {
namespace {

using engine::Node;
using engine::Vector3;
using States::FISHING_STATUS;
using testing_support::Child;
using testing_support::Near;

/// The camera part on a follow pivot > root > camera rig, with its nine sources and the five effects.
class CameraTest : public testing_support::ShellTest {
 protected:
  // The references are filled in before Init runs, so Init sees a complete part. The two masters
  // differ, 0.5 for music and 0.8 for sounds, so a source scaled by the wrong one gives a visibly
  // wrong product.
  CameraTest() {
    Node& follow = Node::Create("CameraFollow");
    Node& pivot = Child("root", follow);
    Node& lens = Child("Camera", pivot);
    camera = lens.AddComponent<CameraObject>();
    camera->root = &pivot.transform();
    camera->cam = lens.AddComponent<engine::Camera>();
    camera->ripple = Effect<ImageEffect::WaterRipple>("WaterRipple");
    camera->photo = Effect<ImageEffect::TakePhoto>("TakePhoto");
    camera->dissolve = Effect<ImageEffect::Dissolve>("Dissolve");
    camera->shutter = Effect<ImageEffect::Shutter>("Shutter");
    camera->flash = Effect<ImageEffect::Flash>("Flash");
    // Sources() returns the addresses of the part's own fields, so assigning through the pointer
    // wires the part itself and not a copy.
    for (auto* source : Sources()) *source = Child("Sound", follow).AddComponent<engine::AudioSource>();
    camera->Init();
    camera->SetBGMVolume(0.5f).SetSFXVolume(0.8f);
  }

  // The shader must be set before a test switches the effect on, because an effect without one
  // does not stay enabled and the checks for kept effects would then fail.
  template <class E>
  engine::Ref<E> Effect(const std::string& name) {
    E& effect = camera->node().AddComponent<E>();
    effect.shader = Core::ShaderX::ShaderManager::Instance().GetShader("Fishing/ImageEffect/" + name);
    return effect;
  }

  // The order matters: Volumes() keeps it and the status test matches its expected list by
  // position. A new source needs a place here, a larger array size and one more expected value.
  std::array<engine::Ref<engine::AudioSource>*, 9> Sources() {
    CameraObject& c = *camera;
    return {&c.AudioSourceSceneBGM,       &c.AudioSourceEnvironmentBGM, &c.AudioSourceFightBGM,
            &c.AudioSourceEnvironmentSFX, &c.AudioSourceEffectSFX,      &c.AudioSourceRoleSFX,
            &c.AudioSourceRodSFX,         &c.AudioSourceFishSFX,        &c.AudioSourceLineSFX};
  }

  std::vector<float> Volumes() {
    std::vector<float> volumes;
    for (auto* source : Sources()) volumes.push_back((*source)->volume);
    return volumes;
  }

  // This is the parent of camera->root, the CameraFollow node, and not the node that the
  // constructor calls pivot. A shake moves this one, while TweenRootLocalMove moves camera->root.
  engine::Transform& pivot() const { return *camera->root->parent(); }

  engine::Ref<CameraObject> camera;
};

// For Watch the factors 0, 1, 1 give 0 for the scene music, 0.5 for the ambience and 0.8 for the
// environment sounds. Fight mutes these three, which leaves the fight music at 0.5.
TEST_F(CameraTest, EachStatusSetsTheMixAndSwitchesTheEffects) {
  using testing::ElementsAre;
  using testing::FloatEq;
  // The three floats are the factors of the scene music, the environment music and the environment
  // sounds. The flags name the effects that must survive the status change.
  struct Case {
    FISHING_STATUS status;
    float scene, ambience, sounds;
    bool rippleKept, shutterKept;
  };
  const std::vector<Case> cases{
      {FISHING_STATUS::Idle, 1, 0, 0, false, false},  {FISHING_STATUS::Cast, 1, 0, 0, false, false},
      {FISHING_STATUS::Watch, 0, 1, 1, true, false},  {FISHING_STATUS::Hit, 0, 1, 1, false, false},
      {FISHING_STATUS::Fight, 0, 0, 0, false, false}, {FISHING_STATUS::Success, 0, 1, 1, false, false},
      {FISHING_STATUS::Show, 0, 1, 1, true, true},    {FISHING_STATUS::Failure, 0, 1, 1, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.status));
    // The effects are switched on again in each round, since the status before may have switched
    // them off. No frame is stepped before the checks, so an effect found off was ended by
    // SetStatus and did not simply run out.
    camera->SetCameraRippleEnable(true, nullptr).SetCameraShutterEnable(true, 5, 2, nullptr);
    camera->SetCameraFlashEnable(true, 5, engine::Color::White(), false, false).SetCameraTakePhotoEnable(true, 1);
    camera->SetStatus(each.status, 0);
    // Music at 0.5 and sounds at 0.8, each times its channel; fight music and the line keep their channel volume.
    EXPECT_THAT(Volumes(), ElementsAre(FloatEq(0.5f * each.scene), FloatEq(0.5f * each.ambience), FloatEq(0.5f),
                                       FloatEq(0.8f * each.sounds), FloatEq(0.8f), FloatEq(0.8f), FloatEq(0.8f),
                                       FloatEq(0.8f), FloatEq(0.8f)));
    EXPECT_EQ(camera->ripple->enabled(), each.rippleKept);
    EXPECT_EQ(camera->shutter->enabled(), each.shutterKept);
    EXPECT_FALSE(camera->flash->enabled());
    EXPECT_FALSE(camera->photo->enabled());
  }
}

// The pitch is taken in both statuses, but the volume is held at 0 in Watch. In Fight it is the
// sounds master times the given volume, 0.8 * 0.7 = 0.56.
TEST_F(CameraTest, TheLineIsHeardOnlyInTheFight) {
  camera->SetStatus(FISHING_STATUS::Watch, 0);
  camera->SetLineSFXVolume(0.7f, 1.3f);
  EXPECT_FLOAT_EQ(camera->AudioSourceLineSFX->volume, 0);
  EXPECT_FLOAT_EQ(camera->AudioSourceLineSFX->pitch, 1.3f);
  camera->SetStatus(FISHING_STATUS::Fight, 0);
  camera->SetLineSFXVolume(0.7f, 0.9f);
  EXPECT_FLOAT_EQ(camera->AudioSourceLineSFX->volume, 0.8f * 0.7f);
  EXPECT_FLOAT_EQ(camera->AudioSourceLineSFX->pitch, 0.9f);
}

TEST_F(CameraTest, StopTweenEndsAShakeButCastLetsItRun) {
  camera->SetShake(2, 0.3f, 10, 90);
  Step(3);
  EXPECT_NE(pivot().localPosition(), Vector3());
  camera->SetStatus(FISHING_STATUS::Cast, 0);
  EXPECT_TRUE(engine::tween::IsTweening(&pivot())) << "a change into Cast does not stop the tweens";
  camera->SetStatus(FISHING_STATUS::Hit, 0);
  camera->StopTween();
  EXPECT_FALSE(engine::tween::IsTweening(&pivot()));
  EXPECT_EQ(pivot().localPosition(), Vector3());
  // This tween runs on camera->root, so the check below asks about that transform and not about
  // its parent as the shake checks do.
  camera->TweenRootLocalMove(0, 1, {0, 0, 2}, 1);
  Step(3);
  camera->SetStatus(FISHING_STATUS::Idle, 0);
  EXPECT_FALSE(engine::tween::IsTweening(camera->root)) << "Idle resets the part, which stops its tweens";
}

// The fade is tick / castTime capped at 1: 0.5 of 2 gives 0.25, and 3 of 2 gives 1. A cast time of
// zero or less counts as finished, which also avoids the division.
TEST_F(CameraTest, TheCastCrossfadeEndsAtTheCastTimeAndWithoutOne) {
  struct Case {
    float tick, castTime, faded;
  };
  for (const Case& each : {Case{0, 2, 0}, Case{0.5f, 2, 0.25f}, Case{3, 2, 1}, Case{0.5f, 0, 1}, Case{0.5f, -1, 1}}) {
    SCOPED_TRACE(testing::Message() << each.tick << " of " << each.castTime);
    EXPECT_FLOAT_EQ(CastCrossfade(each.tick, each.castTime), each.faded);
  }
  // Without the view there is no cast time: the part holds at full ambience.
  camera->SetStatus(FISHING_STATUS::Cast, 0);
  camera->UpdateStatus();
  EXPECT_FLOAT_EQ(camera->AudioSourceEnvironmentBGM->volume, 0.5f);
  EXPECT_FLOAT_EQ(camera->AudioSourceSceneBGM->volume, 0);
}

TEST_F(CameraTest, TheFollowTurnsOnlyWhenTheFishLeavesTheBandWithinTheLimit) {
  struct Case {
    float now, last, yaw;
    bool follows;
  };
  for (const Case& each : {Case{0.2f, 0.3f, 0, true}, Case{0.2f, 0.1f, 0, false}, Case{0.2f, 0.3f, -30, true},
                           Case{0.2f, 0.3f, -31, false}, Case{0.8f, 0.7f, 30, true}, Case{0.8f, 0.7f, 31, false},
                           Case{0.5f, 0.6f, 0, false}, Case{0.25f, 0.3f, 0, false}}) {
    SCOPED_TRACE(testing::Message() << each.now << " from " << each.last << " at " << each.yaw);
    EXPECT_EQ(FollowsFish(each.now, each.last, each.yaw, 0.25f, 0.75f, 30), each.follows);
  }
}

// The counter adds up over the test, so a value still at 1 after the second call means that mode 0
// let no vibration through.
TEST_F(CameraTest, VibrationFollowsTheScenesSwitch) {
  Core::Scene::SceneManager::Init();
  camera->SetVibrate(3);
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 1);
  Core::Scene::SceneManager::Instance().SetVibrateMode(0);
  camera->SetVibrate(3);
  EXPECT_EQ(engine::State<engine::Vibrator>().vibrations, 1);
}

TEST_F(CameraTest, PoseSettersChainAndEffectsWithoutComponentsDoNothing) {
  camera->SetCameraFieldOfView(42).SetCameraNearClipPlane(0.2f).SetCameraFarClipPlane(90).SetRootLocalPosition(
      {0, 1, -2});
  EXPECT_FLOAT_EQ(camera->cam->fieldOfView, 42);
  EXPECT_FLOAT_EQ(camera->cam->farPlane, 90);
  EXPECT_THAT(camera->root->localPosition(), Near({0, 1, -2}));
  camera->photo = nullptr;
  camera->SetCameraTakePhotoEnable(true, 1);
  EXPECT_EQ(camera->GetPhoto(), nullptr);
  camera->SetCameraRotateEnable(true);
  camera->Dispose();
  EXPECT_FALSE(camera->RotateEnable());
}

}  // namespace
}  // namespace Fishing::CameraX
