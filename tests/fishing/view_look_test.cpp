/*
 * Loads the lake scene with the fishing view in it and judges the result by rendered pictures and
 * projected points, not by stored settings. Picture steps some frames and captures the screen, and
 * Changed gives the share of pixels that differ between two captures. The tests switch the cast
 * display, the camera effects or the status in between and compare before with after.
 */
#include <cmath>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/fish/fish_object.h"
#include "fishing/view/fishing_object.h"
#include "support/shell_test.h"

// The sample's view at the lake, as the player sees it: its camera, its effects and its cast display.
namespace Fishing {
namespace {

using engine::Texture2D;
using States::FISHING_STATUS;

class ViewLookTest : public testing_support::ShellTest {
 protected:
  ViewLookTest() {
    // Set before the scene and view load. The expected pixel positions further down, 667 / 2 and
    // 375, depend on this size.
    engine::State<engine::Screen>().width = 667;
    engine::State<engine::Screen>().height = 375;
    Core::Asset::AssetManager::Instance().LoadScene("lake", engine::LoadSceneMode::Single, [](auto&) {});
    // The scene load has an empty callback, so this call is what makes sure it has finished before
    // the view is created.
    FinishLoads();
    const auto original = Load(Core::Asset::AssetType::Fishing, "Fishing").Get<engine::Template>();
    engine::Node& node = engine::Instantiate(*original);
    // At height 0.6, a local height of -0.6 is world height 0, which the camera test uses for the
    // water.
    node.transform().SetPosition({0, 0.6f, 0.4f});
    view = node.GetComponent<FishingObject>();
    view->Init();
    view->SetStatus(FISHING_STATUS::Idle, 0);
  }

  /// The screen after a few frames, saved when pictures are asked for.
  std::shared_ptr<Texture2D> Picture(const std::string& name, int frames = 10) {
    // A change made just before only appears in the capture once frames have run.
    Step(frames);
    auto picture = engine::CaptureScreen();
    // Without the variable no file is written. Pictures of the same name share one file, as the
    // repeated "plain" does.
    if (const char* folder = std::getenv("TIGHTLINE_PICTURES")) {
      engine::WriteFileAtomically(std::string(folder) + "/view_" + name + ".png", picture->EncodePng());
    }
    return picture;
  }

  /// The share of pixels that differ between two pictures by more than a little.
  static float Changed(const Texture2D& a, const Texture2D& b) {
    int changed = 0, all = 0;
    // Every fourth pixel each way is enough: at 667 by 375 that is 167 columns by 94 rows, 15698
    // samples.
    for (int y = 0; y < a.height(); y += 4) {
      for (int x = 0; x < a.width(); x += 4, ++all) {
        const engine::Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
        // The three channel differences are added up, so small shifts in shade do not count.
        if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.1f) ++changed;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(all);
  }

  engine::Ref<FishingObject> view;
};

TEST_F(ViewLookTest, TheCastDisplayShowsOnTheWater) {
  const auto plain = Picture("plain");
  CastCtrl& cast = *view->_CastCtrl;
  cast.SetCastEnable(true).SetCastRange(8, 12, 4, 40).SetCastRangeNumber(40, 60, 20).SetCastArea(10, 6, 24);
  cast.SetCastAreaEnable(true).SetCastGreatEnable(true).SetCastPerfectEnable(true);
  cast.SetCastGreatRadius(1.6f).SetCastPerfectRadius(0.8f);
  cast.SetCastRangeCurrEnable(true).SetCastRangeNextEnable(true).SetCastRangeNearestEnable(true);
  cast.SetCastCurveLineEnable(true).SetCastCurveTargetEnable(true);
  // Takes a position local to the view but returns a screen point: x and y in pixels and z as the
  // distance ahead.
  const engine::Vector3 target = cast.SetCastCurveTargetLocalPosition({0.5f, 0, 8});
  const engine::Vector3 great = cast.SetCastGreatPosition({0.5f, 0, 8});
  cast.SetCastPerfectPosition({0.5f, 0, 8});
  // The targets lie ahead on the water, on the screen's middle line.
  EXPECT_NEAR(great.x, 667 / 2.f, 75);
  EXPECT_GT(great.y, 0);
  EXPECT_LT(great.y, 375);
  EXPECT_GT(great.z, 5);
  // Both setters were given the same local point, so they must land on the same column.
  EXPECT_NEAR(target.x, great.x, 1);
  const auto shown = Picture("cast");
  // The bar is low because the display covers little of the screen: one per cent is about 157
  // samples.
  EXPECT_GT(Changed(*plain, *shown), 0.01f);
}

TEST_F(ViewLookTest, EachOfTheCamerasEffectsChangesThePicture) {
  CameraX::CameraObject& camera = *view->cameraX;
  struct Case {
    const char* name;
    std::function<void()> start, stop;
  };
  const std::vector<Case> cases{
      {"ripple", [&] { camera.SetCameraRippleEnable(true, view->actionShow.fishSwingTexture); },
       [&] { camera.SetCameraRippleEnable(false, nullptr); }},
      {"flash", [&] { camera.SetCameraFlashEnable(true, 1, engine::Color(1, 0.96f, 0.88f, 1), false, false); },
       [&] { camera.SetCameraFlashEnable(false); }},
      {"photo", [&] { camera.SetCameraTakePhotoEnable(true, 1); }, [&] { camera.SetCameraTakePhotoEnable(false, 0); }},
      {"shutter", [&] { camera.SetCameraShutterEnable(true, 1, 2, nullptr); },
       [&] { camera.SetCameraShutterEnable(false); }},
      {"dissolve",
       [&] {
         camera.SetCameraDissolveEnable(true, 0.5f, nullptr, nullptr, engine::Color::White(),
                                        engine::Color(1, 0.8f, 0.3f, 1), 0.2f, 1);
       },
       [&] { camera.SetCameraDissolveEnable(false); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The lake moves from frame to frame, so the pictures compared are a frame apart.
    each.start();
    // Twelve frames give the effect time to show before it is captured.
    const auto shown = Picture(each.name, 12);
    each.stop();
    // A single frame after the stop, so an effect that lingered would still be in this picture.
    const auto plain = Picture("plain", 1);
    EXPECT_GT(Changed(*shown, *plain), 0.2f);
    // The control: two frames without the effect differ by less than 5%, so the 20% above cannot
    // come from the moving water.
    EXPECT_LT(Changed(*plain, *Picture("plain", 1)), 0.05f);
  }
}

TEST_F(ViewLookTest, TheCameraFramesTheWaterAheadAndMovesWithTheCast) {
  CameraX::CameraObject& camera = *view->cameraX;
  // Viewport coordinates run from 0 to 1, with 0.5 in the middle and y growing upward.
  const auto seen = [&](engine::Vector3 local) {
    return camera.cam->WorldToViewportPoint(view->transform().TransformPoint(local));
  };
  const engine::Vector3 ahead = seen({0, -0.6f, 8});
  EXPECT_NEAR(ahead.x, 0.5f, 0.02f);
  EXPECT_GT(ahead.y, 0.2f);
  // A point 1000 units out at water height stands for the horizon, and the cast point must lie at
  // least a tenth of the picture below it.
  EXPECT_LT(ahead.y, seen({0, -0.6f, 1000}).y - 0.1f) << "the cast point lies on the water below the horizon";
  // Copied before the status changes, since the camera moves afterwards.
  const engine::Vector3 idle = camera.cam->transform().position();
  view->SetStatus(FISHING_STATUS::Cast, 0);
  StepSeconds(0.6f);
  EXPECT_GT(camera.cam->transform().position().y, idle.y + 0.05f) << "the camera rises as the rod swings back";
}

TEST_F(ViewLookTest, TheShowHoldsTheLandedFishLargeInTheMiddleOfThePicture) {
  // The second pass starts from the Show of the first, so the framing must also hold when the view
  // is used again.
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    view->SetStatus(FISHING_STATUS::Success, kind);
    StepSeconds(1);
    view->SetStatus(FISHING_STATUS::Show, 0);
    // Two frames must be enough for Show to frame the anchor.
    Step(2);
    const engine::Camera& camera = *view->cameraX->cam;
    // No fish is loaded here: the anchor marks where it would hang, and its length is measured
    // from there.
    const engine::Vector3 anchor = view->fish->root->position();
    const engine::Vector3 middle = camera.WorldToViewportPoint(anchor);
    EXPECT_NEAR(middle.x, 0.5f, 0.05f);
    EXPECT_GT(middle.y, 0.35f);
    EXPECT_LT(middle.y, 0.7f);
    // A fish half a metre long, hanging from the line, fills more than a third of the height.
    const float top = camera.WorldToViewportPoint(anchor + engine::Vector3{0, 0.25f, 0}).y;
    const float bottom = camera.WorldToViewportPoint(anchor - engine::Vector3{0, 0.25f, 0}).y;
    // Half a metre must span more than 0.35 of the height, about 131 of the 375 pixels.
    EXPECT_GT(top - bottom, 0.35f);
  }
}

}  // namespace
}  // namespace Fishing
