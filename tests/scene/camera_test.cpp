/*
 * Checks the scene camera: its pure angle and fade rules, and its behaviour in an open lake scene
 * while it follows, orbits, zooms, fades and flies along a path. The rig fixture places a
 * character, makes it the camera's target and lets the follow settle; each test then changes one
 * thing, steps the clock and measures the camera against the character or against known points of
 * the path. Several tests start a new fade or flight inside the end callback of the previous one,
 * which requires the old one to be fully finished before its callback runs.
 */
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "scene/camera/camera_fade_in_out_effect.h"
#include "scene/camera/scene_camera_ctrl.h"
#include "scene/camera/tween_path_utils.h"
#include "scene/scene_test.h"
#include "support/gestures.h"

namespace testing_support {
namespace {

using Game::CameraX::CameraStatus;

TEST(CameraRules, PitchClampFadeRateAndAxisLocks) {
  // Pitches come in as 0 to 360, so the range -5 to 30 also covers 355 to 360. 357 means -3 and is
  // returned unchanged, 340 means -20 and is held at -5, while 300 is held at the upper limit,
  // like 45.
  for (const auto& [pitch, held] : {std::pair{45.f, 30.f}, {300, 30}, {340, -5}, {357, 357}, {10, 10}, {30, 30}}) {
    EXPECT_EQ(Game::CameraX::ClampPitch(pitch, -5, 30), held) << pitch;
  }
  // A fade's frame is rounded to hundredths: 1/30 s gives 0.03 and 1/60 s gives 0.02.
  EXPECT_FLOAT_EQ(Game::CameraX::FadeSpeed(1, 30), 1);
  // With the rounded frames, 30 times 0.03 is 0.9 and 60 times 0.02 is 1.2, so the speed falls to
  // 0.9 / 1.2 = 0.75 of the one above.
  EXPECT_FLOAT_EQ(Game::CameraX::FadeSpeed(1, 60), 0.75f);
  // Half the duration doubles the speed.
  EXPECT_FLOAT_EQ(Game::CameraX::FadeSpeed(0.5f, 30), 2);

  using Game::TweenPath::LockEulerAnglesType;
  using Game::TweenPath::TweenPathUtils::GetLockEulerAnglesSelectList;
  using Locks = std::vector<LockEulerAnglesType>;
  // 1 locks X and Z and 2 locks Z alone. Their union 3 lists Z once, and 4 contains neither and
  // locks nothing.
  const std::pair<int, Locks> masks[] = {{0, {}},
                                         {1, {LockEulerAnglesType::X, LockEulerAnglesType::Z}},
                                         {2, {LockEulerAnglesType::Z}},
                                         {3, {LockEulerAnglesType::X, LockEulerAnglesType::Z}},
                                         {4, {}}};
  for (const auto& [mask, locks] : masks) {
    const auto list = GetLockEulerAnglesSelectList(mask);
    EXPECT_EQ(Locks(list.begin(), list.end()), locks) << mask;
  }
}

/// The lake, with a character on the bank that the scene camera follows.
class RigTest : public SceneTest {
 protected:
  RigTest() {
    OpenLake();
    auto& characters = Core::CharacterX::CharacterManager::Instance();
    Core::CharacterX::Character& angler = characters.AddCharacter(nullptr);
    id = angler.CharacterId();
    // The character has to stand in its place before the follow direction is initialised from it,
    // and the two steps at the end let the camera take up its position.
    angler.SetPosition({0, 0.6f, -14});
    cameras().SetSceneCameraEnable(true);
    cameras().SetSceneCameraTargetCharacter(id);
    cameras().InitSceneCameraSpawnFollowForward();
    Step(2);
  }

  engine::Transform& eye() { return cameras().SceneCamera()->transform(); }
  // Read anew on each call, so a comparison made after the character moves uses its new position.
  Vector3 Target() { return Core::CharacterX::CharacterManager::Instance().GetCharacterPosition(id); }
  /// The point that the camera looks at: the character, raised by the follow's height.
  Vector3 Pivot() { return Target() + Vector3{0, cameras().height, 0}; }

  int id = 0;
};

TEST_F(RigTest, TheCameraFollowsBehindTheCharacterAtItsDistance) {
  EXPECT_TRUE(cameras().IsSceneCameraFollowTarget());
  EXPECT_NEAR((eye().position() - Pivot()).magnitude(), cameras().distance, 0.05f);
  // Going forward from the eye by the follow distance must land on the pivot. That tests the aim
  // as well, which the length above can't show.
  EXPECT_THAT(eye().position() + eye().forward() * cameras().distance, Near(Pivot(), 0.05f));

  Core::CharacterX::CharacterManager::Instance().GetCharacter(id)->SetPosition({3, 0.6f, -15});
  Step(2);
  EXPECT_THAT(eye().position() + eye().forward() * cameras().distance, Near(Pivot(), 0.05f));
}

TEST_F(RigTest, ADragOrbitsAroundTheCharacterAndTheJoystickFingerDoesNot) {
  const float heading = eye().eulerAngles().y;
  Drag({600, 300}, {700, 300});
  const float turned = eye().eulerAngles().y;
  // The remainder folds the difference into -180 to 180. A turn from 359 to 3 counts as 4 degrees
  // and not as 356, so a tiny turn across zero can't pass for a large one.
  EXPECT_GT(std::abs(std::remainder(turned - heading, 360.f)), 5);
  EXPECT_NEAR((eye().position() - Pivot()).magnitude(), cameras().distance, 0.05f);

  // Once finger 0 belongs to the joystick, the same drag must leave the heading where the first
  // one put it.
  cameras().SetSceneCameraJoystickFingerId(0);
  Drag({600, 300}, {700, 300});
  EXPECT_NEAR(eye().eulerAngles().y, turned, 0.01f);
}

TEST_F(RigTest, AnAutoZoomClosesInAtItsSpeedAndStops) {
  const float start = (eye().position() - Pivot()).magnitude();
  cameras().StartSceneCameraAutoZoomIn(2, 1.5f);
  EXPECT_EQ(cameras().sceneCameraCtrl()->CurCameraStatus, CameraStatus::AutoZoom);
  // At 2 units a second, half a second brings the camera 1 unit closer.
  StepSeconds(0.5f);
  const float halfway = (eye().position() - Pivot()).magnitude();
  EXPECT_NEAR(start - halfway, 1, 0.15f);
  // Far more time than the zoom needs, so a zoom that ran past 1.5 would be seen.
  StepSeconds(5);
  EXPECT_NEAR((eye().position() - Pivot()).magnitude(), 1.5f, 0.05f);
}

TEST_F(RigTest, AFadeDarkensTheCameraAndCallsBackOnce) {
  engine::Camera& camera = *cameras().SceneCamera();
  int ended = 0;
  ASSERT_TRUE(cameras().StartCameraFadeOut(camera, 0.5f, [&] { ++ended; }));
  EXPECT_FALSE(cameras().StartCameraFadeOut(camera, 0.5f, nullptr)) << "one fade at a time";
  // Half of the 0.5 s fade: the effect is on the camera's node but the callback hasn't run. The
  // next half second carries it past the end.
  StepSeconds(0.25f);
  const auto fade = camera.node().GetComponent<Game::CameraX::CameraFadeInOutEffect>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(ended, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(ended, 1);
  // The extra second shows that the finished fade doesn't call back again.
  StepSeconds(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(RigTest, AFadeStartedInsideTheEndOfAnotherKeepsItsOwnCallback) {
  engine::Camera& camera = *cameras().SceneCamera();
  // The second fade begins inside the first one's callback. If the first cleared its callback or
  // switched the effect off after calling, fadedBack would stay unset. An empty text from LuaError
  // means that the script ran without an error.
  ASSERT_EQ(LuaError(R"(
    local camera = Game.CameraX.CameraManager.Instance.SceneCamera
    Extend.LuaExtendForCamera.StartCameraFadeOut(camera, 0.2, function()
      Extend.LuaExtendForCamera.StartCameraFadeIn(camera, 0.2, function() fadedBack = true end)
    end))"),
            "");
  StepSeconds(1);
  EXPECT_TRUE(Lua("return fadedBack").flag());
  // Once the last fade is over, the component stays on the node but is disabled.
  EXPECT_FALSE(camera.node().GetComponent<Game::CameraX::CameraFadeInOutEffect>()->enabled());
}

TEST_F(RigTest, ThePathFliesItsSegmentsAndCallsBackAtTheEnd) {
  bool loaded = false, finished = false;
  // The load calls back before it returns, which is why the result can be asserted without a step.
  cameras().InitSceneCameraTweenPath("lake_arrival", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(loaded);
  cameras().StartSceneCameraPlayTweenPath([&] { finished = true; });
  EXPECT_EQ(cameras().sceneCameraCtrl()->CurCameraStatus, CameraStatus::TweenPath);
  Step();
  EXPECT_THAT(eye().position(), Near({26, 9, 42}, 0.5f));
  // About 4.5 s in, the first segment is over and the camera is in the fade before the second, so
  // the flight must not count as finished.
  StepSeconds(4.5f);
  EXPECT_FALSE(finished);
  StepSeconds(6);
  EXPECT_TRUE(finished);
  EXPECT_THAT(eye().position(), Near({0.5f, 2.9f, -16.2f}, 0.05f));
}

TEST_F(RigTest, AMissingPathIsRefusedAndTheLoadedOneStays) {
  bool loaded = false;
  cameras().InitSceneCameraTweenPath("lake_arrival", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(loaded);
  // The refusal reports false through the callback and leaves the earlier path in place, which the
  // flight below then completes.
  cameras().InitSceneCameraTweenPath("nowhere", [&](bool ok) { loaded = ok; });
  EXPECT_FALSE(loaded);
  TakeErrors();
  bool finished = false;
  cameras().StartSceneCameraPlayTweenPath([&] { finished = true; });
  StepSeconds(12);
  EXPECT_TRUE(finished);
}

TEST_F(RigTest, AStopDuringTheFadeBetweenSegmentsEndsTheFlightThere) {
  bool loaded = false, finished = false;
  cameras().InitSceneCameraTweenPath("lake_arrival", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(loaded);
  cameras().StartSceneCameraPlayTweenPath([&] { finished = true; });
  StepSeconds(4.3f);  // The first segment takes 4 s, and then the camera fades out for 0.8 s.
  const Vector3 stopped = eye().position();
  cameras().StopSceneCameraTweenPath();
  // About 0.5 s of the fade is left, so three seconds would reveal a second segment that started
  // anyway. A stopped flight doesn't call its end function either.
  StepSeconds(3);
  EXPECT_THAT(eye().position(), Near(stopped, 0.01f));
  EXPECT_FALSE(finished);
}

TEST_F(RigTest, AFadeThatCannotStartDoesNotHoldThePathUp) {
  bool loaded = false, finished = false;
  cameras().InitSceneCameraTweenPath("lake_arrival", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(loaded);
  cameras().StartSceneCameraPlayTweenPath([&] { finished = true; });
  // Half a second before the first segment ends, so that the 30 s fade is already running when the
  // path asks for its own.
  StepSeconds(3.5f);
  // A fade of the scripts' own is still running when the segment ends, so the path's own is refused.
  ASSERT_TRUE(cameras().StartCameraFadeOut(*cameras().SceneCamera(), 30, nullptr));
  // At 4.5 s a wait for the 0.8 s fade would still hold the camera back until 4.8 s. Being near
  // the second segment shows that the path went on without it.
  StepSeconds(1);
  EXPECT_THAT(eye().position(), Near({-9, 7, -9}, 1.5f)) << "on to the second segment at once";
  StepSeconds(4);
  EXPECT_TRUE(finished);
}

TEST_F(RigTest, AFadeInWhoseEndStartsAFadeOutLetsThatOneFinish) {
  engine::Camera& camera = *cameras().SceneCamera();
  bool darkened = false;
  // The inner start must return true, so the fade-in has to count as ended by the time its
  // callback runs.
  ASSERT_TRUE(cameras().StartCameraFadeIn(
      camera, 0.2f, [&] { EXPECT_TRUE(cameras().StartCameraFadeOut(camera, 0.2f, [&] { darkened = true; })); }));
  StepSeconds(1);
  EXPECT_TRUE(darkened);
}

TEST_F(RigTest, APathStartedWhenAnotherEndsKeepsItsOwnCallback) {
  ASSERT_EQ(LuaError(R"(
    local camera = Extend.LuaExtendForCamera
    camera.SetSceneCameraTweenPathCfg("lake_arrival", function(ok) assert(ok) end)
    camera.StartPlaySceneCameraTweenPath(function()
      flights = 1
      camera.StartPlaySceneCameraTweenPath(function() flights = 2 end)
    end))"),
            "");
  // One flight lasts under 9 s and two last longer, so the count is 1 here and reaches 2 after the
  // next 9 s only if the second flight kept its callback.
  StepSeconds(9);
  EXPECT_EQ(Lua("return flights").number(), 1);
  StepSeconds(9);
  EXPECT_EQ(Lua("return flights").number(), 2);
}

TEST_F(SceneTest, ACameraTakesOnlyTheFourClearModes) {
  const Ref<engine::Camera> camera = cameras().UICamera();
  ASSERT_TRUE(camera);
  // Starts from a known mode, so a refused value can be seen to leave it alone. 0, 5 and -1 lie
  // just outside or below 1 to 4.
  cameras().SetUICameraClearFlag(2);
  for (const int flag : {0, 5, -1}) {
    cameras().SetCameraClearFlag(camera, flag);
    EXPECT_EQ(static_cast<int>(camera->clearMode), 2) << flag;
  }
  cameras().SetCameraClearFlag(camera, 4);
  EXPECT_EQ(static_cast<int>(camera->clearMode), 4);
}

TEST_F(RigTest, AScreenBetweenTheCameraAndTheCharacterHidesItsTreeUntilItIsClear) {
  auto& angler = *Core::CharacterX::CharacterManager::Instance().GetCharacter(id);
  const Ref<Node> tree = Node::Find("Lake")->FindChild("Screen1/Tree1");
  ASSERT_TRUE(tree);
  angler.SetPosition({8, 0.6f, -11.5f});  // The screen stands at (8, -14), behind the character's back.
  // Sets the follow direction again for the new place, so that the camera stands behind the
  // character with the screen in between.
  cameras().InitSceneCameraSpawnFollowForward();
  Step(2);
  EXPECT_FALSE(tree->activeSelf());
  // Moving to x 0 takes the screen out of the line of sight, and the tree must be shown again.
  angler.SetPosition({0, 0.6f, -12});
  Step(2);
  EXPECT_TRUE(tree->activeSelf());
}

}  // namespace
}  // namespace testing_support
