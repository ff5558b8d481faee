/*
 * Checks how the scene side reacts to what the fishing view reports about itself: its camera,
 * whether it is shown or in use, the cast range and the photo of the catch. The fixture registers
 * callbacks that read its own fields, so a test changes a field, steps the world and looks at the
 * weather, the profiling overlay, the depth mode or the screenshot frame. Being shown and being in
 * use are separate facts, and the tests pin down which of them each consumer follows.
 */
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "scene/capture/ui_screen_shot_camera_ctrl.h"
#include "scene/effects/weather.h"
#include "scene/graphics/water_camera_depth_mode_set.h"
#include "scene/profiling/profile_tool.h"
#include "scene/scene_test.h"
#include "scene/world_cameras.h"
#include "shell/settings/game_layer.h"

namespace testing_support {
namespace {

using engine::Ray;

/// A stand-in for the fishing view, which tells the scene what a test sets here.
class ViewFactsTest : public SceneTest {
 protected:
  // The callbacks capture this and read the fields when they are called, so a test can change a
  // field at any time without registering again. The camera stands at a place and angle unlike the
  // scene camera's, so the two cannot be mistaken for each other in a comparison.
  ViewFactsTest() {
    fishingCamera = Node::Create("FishingCamera").AddComponent<engine::Camera>();
    fishingCamera->node().AddComponent<WaterCameraDepthModeSet>();
    fishingCamera->transform().SetPosition({5, 2, -3});
    fishingCamera->transform().SetEulerAngles({0, 90, 0});
    scene::SetFishingViewFacts({
        .camera = [this] { return fishingCamera; },
        .shown = [this] { return shown; },
        .inUse = [this] { return inUse; },
        .castRange = [this] { return castRange; },
        .catchPhoto = [this] { return photo; },
    });
  }

  Ref<engine::Camera> fishingCamera;
  bool shown = false;
  bool inUse = false;
  // Empty means that the view has no cast control, which is a different case from the view not
  // being in use.
  std::optional<Ray> castRange;
  std::shared_ptr<engine::Texture> photo;
};

// The rain takes the fishing camera's place and direction while the view is in use, and the scene
// camera's otherwise. The ripples take the cast range while in use, and the role's node otherwise;
// when the source they need is absent they go to the origin and keep their rotation.
TEST_F(ViewFactsTest, TheRainAndItsRipplesFollowTheFishingViewWhileItIsInUseShownOrNot) {
  auto& characters = Core::CharacterX::CharacterManager::Instance();
  Core::CharacterX::Character& angler = characters.AddCharacter(nullptr);
  angler.SetPosition({-4, 0.5f, 7});
  const Ref<Node> anglerNode = characters.GetSceneNode(angler.CharacterId());
  anglerNode->transform().SetEulerAngles({0, 180, 0});
  engine::Transform& sceneEye = cameras().SceneCamera()->transform();
  sceneEye.SetPosition({1, 8, -20});
  sceneEye.SetEulerAngles({20, 0, 0});

  auto& weather = Node::Create("Weather").AddComponent<Core::Scene::WeatherRain>();
  weather.RainEffect = Node::Create("Rain");
  weather.RippleEffect = Node::Create("Ripple");
  const Ray cast{{2, 0, 9}, Vector3{1, 0, 1}.normalized()};
  const Ray atOrigin{{}, Vector3::Forward()};  // Placed at the origin, and not turned from where it was.

  // The rays hold the expected position and forward direction of each effect, so one row states a
  // complete outcome.
  struct Case {
    const char* what;
    bool shown, inUse, hasCast;
    int role;
    Ray rain, ripple;
  };
  const Ray fishingEye{fishingCamera->transform().position(), fishingCamera->transform().forward()};
  const Ray scene{sceneEye.position(), sceneEye.forward()};
  const Ray role{anglerNode->transform().position(), anglerNode->transform().forward()};
  const Case cases[] = {
      {"in use", true, true, true, angler.CharacterId(), fishingEye, cast},
      {"in use though hidden", false, true, true, angler.CharacterId(), fishingEye, cast},
      {"shown though not in use", true, false, true, angler.CharacterId(), scene, role},
      {"in use without a cast control", true, true, false, angler.CharacterId(), fishingEye, atOrigin},
      {"not in use, without a role", false, false, true, 0, scene, atOrigin},
  };
  for (const Case& c : cases) {
    shown = c.shown;
    inUse = c.inUse;
    castRange = c.hasCast ? std::optional(cast) : std::nullopt;
    scenes().roleCharacterId = c.role;
    // Clears what the previous case left. The third case turns the ripples to the role's
    // direction, and since the fourth must not turn them at all, it would otherwise inherit that
    // direction instead of facing forward.
    weather.RippleEffect->transform().SetRotation({});
    Step();
    EXPECT_THAT(weather.RainEffect->transform().position(), Near(c.rain.origin)) << c.what;
    EXPECT_THAT(weather.RainEffect->transform().forward(), Near(c.rain.direction)) << c.what;
    EXPECT_THAT(weather.RippleEffect->transform().position(), Near(c.ripple.origin)) << c.what;
    EXPECT_THAT(weather.RippleEffect->transform().forward(), Near(c.ripple.direction)) << c.what;
  }
}

// Here being shown decides, unlike for the rain: shown but not in use gives the fishing camera, in
// use but hidden gives the scene camera.
TEST_F(ViewFactsTest, TheOverlaysCameraPageEditsTheFishingCameraWhileTheViewIsShownInUseOrNot) {
  for (const auto& [isShown, isInUse, expected] :
       {std::tuple{true, true, fishingCamera}, {true, false, fishingCamera}, {false, true, cameras().SceneCamera()}}) {
    shown = isShown;
    inUse = isInUse;
    EXPECT_EQ(ProfileTool::PagedCamera(), expected) << shown << inUse;
  }
}

TEST_F(ViewFactsTest, TheOverlaysCameraPageKeepsOnlyTheLayersItOffersByBeingDrawn) {
  using Core::LayerExt::GameLayer::GetLayerMask;
  for (const bool isShown : {false, true}) {
    shown = isShown;
    const Ref<engine::Camera> camera = ProfileTool::PagedCamera();
    ASSERT_TRUE(camera);
    // Five layers go in, and after drawing three are left: Water and UI are dropped although
    // nothing was clicked, because the page writes back a mask built from its own choices.
    camera->cullingMask.bits = GetLayerMask({"Default", "Water", "UI", "Character", "SceneNature"});
    auto& tool = Node::Create("Profiler").AddComponent<ProfileTool>();
    tool._IsOpen = true;
    tool._ToolBarSelect = 1;
    Step(2);
    EXPECT_EQ(camera->cullingMask.bits, GetLayerMask({"Default", "Character", "SceneNature"})) << camera->name();
    // The open overlay has to be gone before the next pass, or it would go on drawing its page
    // beside the new one.
    engine::Destroy(tool.node());
    Step();
  }
}

TEST_F(ViewFactsTest, CameraDepthReachesTheFishingCameraOnceTheViewIsLoaded) {
  // Switching off first gives a known start, so the Depth seen afterwards must come from the
  // second call.
  GraphicsManager::Instance().SetIsCameraDepth(false);
  EXPECT_EQ(fishingCamera->depthTextureMode, engine::DepthTextureMode::None);
  GraphicsManager::Instance().SetIsCameraDepth(true);
  EXPECT_EQ(fishingCamera->depthTextureMode, engine::DepthTextureMode::Depth);
}

TEST_F(ViewFactsTest, AShareOfTheCatchShowsTheFishingCamerasPhotoOrNothing) {
  cameras().InitScreenCamera();
  const auto& rig = cameras().UIScreenShotCameraCtrl();
  ASSERT_TRUE(rig);
  const Ref<engine::RawImage> frame = rig->GetScreenShotDisplay(1)->showScreenShotImg;
  ASSERT_TRUE(frame);
  // The second pass has no photo, and the frame must then end up empty.
  for (const auto& catchPhoto : {std::shared_ptr<engine::Texture>(engine::Texture2D::White()), {}}) {
    photo = catchPhoto;
    // A placeholder texture in the frame makes the empty case meaningful: a frame that was left
    // untouched would still show this one.
    frame->SetTexture(std::make_shared<engine::Texture2D>(2, 2));
    bool finished = false;
    rig->VerticalScreenShot2(1, "catch.png", engine::Texture2D::White(), [&] { finished = true; });
    Step(2);
    EXPECT_EQ(frame->texture(), photo);
    // The callback writes to a local of this pass by reference, so the pass must not end before
    // the shot has finished.
    ASSERT_TRUE(StepUntil([&] { return finished; }, 5));
  }
}

}  // namespace
}  // namespace testing_support
