/*
 * Checks pictures that leave the game: plain screenshots, the compression of photos to small JPEG
 * files, and framed share pictures. The capture fixture renders a tiny scene with a known layout
 * and supplies noise images that are hard to compress, while the share tests use the scene's own
 * screenshot rig. Grabs and compression finish later, so a test passes a callback, steps until it
 * has run, and then decodes the written file. Pixel rows count from the bottom throughout, which
 * is how an upside-down picture is noticed.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "scene/capture/screen_shot_tool.h"
#include "scene/capture/ui_screen_shot_camera_ctrl.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Texture2D;

/// A screen of 64 by 48, black but for a red band across its top third, and the tool on the driver.
class CaptureTest : public ShellTest {
 protected:
  CaptureTest() {
    engine::State<engine::Screen>().width = 64;
    engine::State<engine::Screen>().height = 48;
    auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    // Half the view's height, so 6 units share 48 rows at 8 rows each. The band reaches from y 2
    // to 3 and fills rows 40 to 47, and its width of 20 is more than the 8 units in view.
    camera.orthographicSize = 3;
    camera.backgroundColor = Color::Black();

    auto& band = Node::Create("Band").AddComponent<engine::MeshRenderer>();
    band.mesh = engine::Mesh::Shape("Quad");
    band.transform().SetPosition({0, 2.5f, 0});
    band.transform().SetLocalScale({20, 1, 1});
    auto paint = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    paint->SetColor("_Color", Color::Red());
    band.SetSharedMaterial(paint);
    tool = driver().AddComponent<ScreenShotTool>();
  }

  static std::shared_ptr<Texture2D> Read(const std::string& path) { return Texture2D::Decode(engine::ReadFile(path)); }

  /// A noisy picture, which compresses badly, as a PNG file.
  std::string WriteNoise(const std::string& name, int width, int height) {
    Texture2D noise(width, height);
    // The seed is fixed and the unsigned product wraps at 32 bits, so a given size yields the same
    // picture on each run. The colours use the upper 24 bits of each value.
    std::uint32_t seed = 7;
    for (auto& pixel : noise.pixels()) {
      seed = seed * 1664525 + 1013904223;
      pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
               static_cast<std::uint8_t>(seed >> 8), 255};
    }
    const std::string path = dataFolder() + "/" + name;
    engine::WriteFileAtomically(path, noise.EncodePng());
    return path;
  }

  Ref<ScreenShotTool> tool;
};

TEST_F(CaptureTest, AScreenshotIsAPngTheRightWayUp) {
  const std::string path = dataFolder() + "/shot.png";
  tool->DoScreenShot(path);
  // The grab isn't done when DoScreenShot returns; the file is read only after two steps.
  Step(2);
  const auto picture = Read(path);
  ASSERT_EQ(picture->width(), 64);
  // Row 44 lies inside the band and row 4 in the black. A flipped picture would swap the two
  // results.
  EXPECT_GT(picture->GetPixel(32, 44).r, 0.9f) << "the band is at the top";
  EXPECT_LT(picture->GetPixel(32, 4).r, 0.1f);
}

TEST_F(CaptureTest, TwoGrabsInOneFrameEachReachTheirOwnFunction) {
  int first = 0, second = 0;
  // A call counts only if it brings this grab's own path and an image, so swapped or empty results
  // leave the sum at 0.
  tool->DoScreenShot(
      "a", [&](const std::string& path, const std::shared_ptr<Texture2D>& image) { first += path == "a" && image; });
  tool->DoScreenShot(
      "b", [&](const std::string& path, const std::shared_ptr<Texture2D>& image) { second += path == "b" && image; });
  Step(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(CaptureTest, ALargePhotoBecomesAJpegWithinItsLimitBesideTheUntouchedSource) {
  const std::string source = WriteNoise("photo.png", 900, 700);
  const std::string before = engine::ReadFile(source);
  engine::MaybeText given;
  // Kept apart from the path, because a callback that brings none is a valid outcome and would
  // otherwise look like no callback.
  bool called = false;
  tool->CompressImage(source, [&](const engine::MaybeText& path) {
    called = true;
    given = path;
  });
  ASSERT_TRUE(StepUntil([&] { return called; }, 20));
  ASSERT_TRUE(given);
  EXPECT_EQ(*given, dataFolder() + "/photo_min.jpg");
  // The division drops the remainder, so the file must be smaller than 150 * 1024 = 153600 bytes.
  EXPECT_LT(engine::ReadFile(*given).size() / 1024, 150u);
  EXPECT_EQ(engine::ReadFile(source), before);
  EXPECT_GT(Read(*given)->width(), 0);
}

TEST_F(CaptureTest, CompressionWritesWhereEveryPngOfThePathBecomesMinJpg) {
  const std::pair<std::string, std::string> cases[] = {
      {"Screenshot/a.png", "Screenshot/a_min.jpg"},
      {"twice.png.png", "twice_min.jpg_min.jpg"},
      {"picked.jpg", "picked.jpg"},  // no ".png": the copy replaces the source
  };
  std::filesystem::create_directories(dataFolder() + "/Screenshot");
  for (const auto& [name, copy] : cases) {
    SCOPED_TRACE(name);
    // The data is PNG even under the name picked.jpg, so that source must be readable whatever its
    // extension says.
    const std::string source = WriteNoise(name, 900, 700);
    const std::string before = engine::ReadFile(source);
    engine::MaybeText given;
    tool->CompressImage(source, [&](const engine::MaybeText& path) { given = path; });
    ASSERT_TRUE(StepUntil([&] { return given.has_value(); }, 20));
    EXPECT_EQ(*given, dataFolder() + "/" + copy);
    EXPECT_LT(engine::ReadFile(*given).size() / 1024, 150u);
    // The source must be unchanged exactly when the copy has another name. For picked.jpg both
    // paths are the same, and the file must have changed.
    EXPECT_EQ(engine::ReadFile(source) == before, name != copy);
  }
}

TEST_F(CaptureTest, APictureThatCannotBeReadGivesNone) {
  const std::string path = dataFolder() + "/broken.png";
  engine::WriteFileAtomically(path, std::string(200 * 1024, 'x'));  // Too big to be passed on as it is.
  bool called = false;
  // Starts with a text, so that ending up with none proves the callback assigned it.
  engine::MaybeText given = "";
  tool->CompressImage(path, [&](const engine::MaybeText& result) {
    called = true;
    given = result;
  });
  ASSERT_TRUE(StepUntil([&] { return called; }, 5));
  EXPECT_FALSE(given);
  EXPECT_FALSE(std::filesystem::exists(dataFolder() + "/broken_min.jpg"));
  TakeErrors();
}

TEST_F(CaptureTest, AThinPictureKeepsASideOfAtLeastOnePixel) {
  tool->_imgLimitKb = 50;
  // Reducing the width from 8000 to 1200 scales by 0.15, which would make the height 6 * 0.15 =
  // 0.9. Cut to a whole number that is 0, an image without rows, so the side has to be held at 1.
  const std::string source = WriteNoise("thin.png", 8000, 6);
  engine::MaybeText given;
  tool->CompressImage(source, [&](const engine::MaybeText& path) { given = path; });
  ASSERT_TRUE(StepUntil([&] { return given.has_value(); }, 20));
  const auto copy = Read(*given);
  EXPECT_GE(copy->height(), 1);
  EXPECT_EQ(copy->width(), 1200);
}

TEST_F(CaptureTest, ALimitThatNoQualityMeetsStillEndsWithTheRoughestCopy) {
  // No file is smaller than 0 KB, so the search runs through its qualities without success. It
  // must still stop and deliver its last attempt.
  tool->_imgLimitKb = 0;
  const std::string source = WriteNoise("noise.png", 300, 200);
  engine::MaybeText given;
  tool->CompressImage(source, [&](const engine::MaybeText& path) { given = path; });
  ASSERT_TRUE(StepUntil([&] { return given.has_value(); }, 20));
  const std::string roughest = engine::ReadFile(*given);
  // Equal bytes also show that a 300 by 200 picture is encoded at its full size.
  EXPECT_EQ(roughest, Read(source)->EncodeJpeg(5)) << "quality 5 is the last tried";
}

class SharePictureTest : public SceneTest {};

/// The average row of the pixels that are nearly `color`, counted from the bottom.
float MeanRow(const Texture2D& picture, Color color) {
  double rows = 0;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color pixel = picture.GetPixel(x, y);
      // The three channel differences are summed, so slight blending or rounding is accepted while
      // white, which is 2 away from red, is not.
      if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 0.2f) {
        rows += y;
        ++count;
      }
    }
  }
  // -1 can't be an average row, so callers can tell a missing colour from one at the bottom.
  return count ? static_cast<float>(rows / count) : -1;
}

TEST_F(SharePictureTest, ASharePictureIsAPngWithThePhotoTheRightWayUp) {
  const std::string folder = dataFolder() + "/Screenshot";
  std::filesystem::create_directories(folder);
  Texture2D photo(64, 64);
  for (int y = 0; y < 64; ++y) {
    // Rows 32 and up are the upper half, so the photo is red above blue.
    for (int x = 0; x < 64; ++x) photo.SetPixel(x, y, y >= 32 ? Color::Red() : Color::Blue());
  }
  engine::WriteFileAtomically(folder + "/ScreenShotDefault.png", photo.EncodePng());

  cameras().InitScreenCamera();
  const auto& rig = cameras().UIScreenShotCameraCtrl();
  ASSERT_TRUE(rig);
  bool finished = false;
  rig->VerticalScreenShot(0, "share.png", Texture2D::White(), [&] { finished = true; });
  ASSERT_TRUE(StepUntil([&] { return finished; }, 5));
  const auto picture = Texture2D::Decode(engine::ReadFile(folder + "/share.png"));
  const float red = MeanRow(*picture, Color::Red()), blue = MeanRow(*picture, Color::Blue());
  // Both colours must have been found first; otherwise a missing blue, at -1, would let the
  // comparison below pass.
  ASSERT_GE(red, 0);
  ASSERT_GE(blue, 0);
  EXPECT_GT(red, blue) << "the top of the photo is at the top of the picture";
}

TEST_F(SharePictureTest, ACaptureStartedWhenAnotherFinishesSavesItsOwnPictureAtItsOwnSize) {
  const std::string folder = dataFolder() + "/Screenshot";
  cameras().InitScreenCamera();
  const auto& rig = cameras().UIScreenShotCameraCtrl();
  ASSERT_TRUE(rig);
  bool finished = false;
  // The second capture starts inside the first one's callback. Cleaning up after that call would
  // release the rig or the size that the second already uses.
  rig->VerticalScreenShot2(1, "landscape.png", Texture2D::White(), [&] {
    rig->VerticalScreenShot2(0, "portrait.png", Texture2D::White(), [&] { finished = true; });
  });
  ASSERT_TRUE(StepUntil([&] { return finished; }, 10));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  const auto landscape = Texture2D::Decode(engine::ReadFile(folder + "/landscape.png"));
  const auto portrait = Texture2D::Decode(engine::ReadFile(folder + "/portrait.png"));
  // The first argument picks the orientation: 1 gives 1334 by 750 and 0 gives 750 by 1334.
  EXPECT_EQ(landscape->size(), (engine::Vector2{1334, 750}));
  EXPECT_EQ(portrait->size(), (engine::Vector2{750, 1334}));
  EXPECT_FALSE(rig->enabled()) << "released after the last";
}

TEST_F(SharePictureTest, ANameThatLeadsOutOfTheFolderIsRefused) {
  cameras().InitScreenCamera();
  // The name would step up out of the Screenshot folder, and the call throws right away instead of
  // reporting through a callback.
  EXPECT_THROW(cameras().UIScreenShotCameraCtrl()->VerticalScreenShot(0, "../out.png", nullptr), engine::ArgumentError);
}

}  // namespace
}  // namespace testing_support
