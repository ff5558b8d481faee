/*
 * Renders small scenes and reads the pixels back, to check the model view in a RawImage, the
 * blurred screen grab and the profiling overlay. AddShape puts plain coloured meshes into the
 * world, Step draws them, and ReadBack turns a render texture into a picture whose pixels can be
 * compared. The other tests follow the life of the textures: who keeps them, when they are
 * replaced, and when the camera that fed them runs again.
 */
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/widgets/graphics/image.h"
#include "engine/world/layers.h"
#include "scene/capture/grab_screen.h"
#include "scene/capture/ui_model_camera_ctrl.h"
#include "scene/profiling/profile_tool.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Texture2D;

/// What a render texture holds.
std::shared_ptr<Texture2D> ReadBack(const std::shared_ptr<engine::RenderTexture>& texture) {
  auto& graphics = engine::State<engine::Graphics>();
  // ReadPixels takes no source and reads from the active target, so the texture must be made
  // active first. It is reset afterwards so that later work does not go to this texture.
  graphics.activeTarget = texture;
  auto picture = std::make_shared<Texture2D>(texture->width(), texture->height());
  picture->ReadPixels({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  graphics.activeTarget = nullptr;
  return picture;
}

engine::MeshRenderer& AddShape(Color color, Vector3 position, Vector3 size, std::string_view shape = "Quad") {
  auto& renderer = Node::Create("Shape").AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Shape(shape);
  renderer.transform().SetPosition(position);
  renderer.transform().SetLocalScale(size);
  // A new material for each shape keeps one shape's colour from changing another's.
  auto paint = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
  paint->SetColor("_Color", color);
  renderer.SetSharedMaterial(paint);
  return renderer;
}

class RenderTextureTest : public SceneTest {
 protected:
  RenderTextureTest() {
    // The pixel columns and rows in the blur test are worked out for this size.
    engine::State<engine::Screen>().width = 96;
    engine::State<engine::Screen>().height = 64;
  }
};

TEST_F(RenderTextureTest, AModelShowsInItsRawImage) {
  cameras().InitUIModelCamera();
  const auto& rig = cameras().UIModelCameraCtrl();
  ASSERT_TRUE(rig);
  auto& model = AddShape(Color::Red(), {}, {0.6f, 0.6f, 0.6f}, "Cube");
  // The layer is set on the whole subtree, so that child nodes would be on the model layer too.
  model.node().SetLayerRecursively(engine::State<engine::Layers>().Find("UIModel"));
  model.transform().SetParent(*rig->GetModelParent(0), engine::Keep::LocalPose);
  model.transform().SetLocalPosition({0, 1.2f, 0});

  Node& window = Spawn(R"({"layer": "UI", "rect": {"sizeDelta": [64, 64]}, "components": [{"type": "RawImage"}]})");
  const Ref<engine::RawImage> image = window.GetComponent<engine::RawImage>();
  rig->SetImage(image, 0, 64, 64);
  Step(2);
  const auto& texture = rig->GetRT();
  ASSERT_TRUE(texture);
  EXPECT_EQ(image->texture(), texture);
  const auto picture = ReadBack(texture);
  EXPECT_GT(picture->GetPixel(32, 32).r, 0.8f);
  // Low green tells the red model from a white one, which would pass the check on red alone.
  EXPECT_LT(picture->GetPixel(32, 32).g, 0.2f);
  EXPECT_LT(picture->GetPixel(2, 2).a, 0.1f) << "the background is clear";
}

TEST_F(RenderTextureTest, AModelViewKeepsItsTextureForItsWidgetAndShowsOneSlotAtATime) {
  cameras().InitUIModelCamera();
  auto& rig = *cameras().UIModelCameraCtrl();
  Node& window =
      Spawn(R"({"layer": "UI", "rect": {"sizeDelta": [512.7, 300.2]}, "components": [{"type": "RawImage"}]})");
  const Ref<engine::RawImage> image = window.GetComponent<engine::RawImage>();
  // A slot is shown or hidden through the parent of its model root, so that node's own active flag
  // is read.
  const auto shown = [&](int slot) { return rig.GetModelRoot(slot)->parent()->node().activeSelf(); };

  // A width and height of 0 mean the widget's own size, with the fraction dropped: 512.7 by 300.2
  // gives 512 by 300.
  rig.SetImage(image, 1, 0, 0);
  const auto texture = rig.GetRT();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), (engine::Vector2(512, 300)));
  EXPECT_EQ(texture->depthBits(), 16);
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(0));
  EXPECT_EQ(rig.GetCamera(1)->targetTexture, texture);

  rig.SetImage(image, 0, 0, 0);
  EXPECT_EQ(rig.GetRT(), texture) << "the same widget keeps its texture";
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(rig.GetCamera(1)->targetTexture);
  // Slot -1 hides both models but leaves the texture in the widget.
  rig.SetImage(image, -1, 0, 0);
  EXPECT_FALSE(shown(0) || shown(1));
  EXPECT_EQ(image->texture(), texture);

  rig.Dispose();
  EXPECT_FALSE(rig.GetRT());
  EXPECT_FALSE(image->texture());
  EXPECT_FALSE(rig.enabled());
  // SetImage after Dispose brings the view back to life with a new texture. `texture` still holds
  // the old one, so its address cannot be reused and the inequality below is reliable.
  rig.SetImage(image, 0, 0, 0);
  EXPECT_TRUE(rig.GetRT());
  EXPECT_NE(rig.GetRT(), texture);
  const engine::Quaternion before = rig.GetModelRoot(0)->localRotation();
  Step(2);
  EXPECT_NE(rig.GetModelRoot(0)->localRotation(), before) << "it spins again";
}

TEST_F(RenderTextureTest, TheGrabBlurSoftensAnEdge) {
  auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
  camera.transform().SetPosition({0, 0, -10});
  camera.orthographic = true;
  // The size is half the height, so 8 units fill 64 rows at 8 pixels each. The 96 columns then
  // span x = -6 to 6, and x = 0 falls on column 48.
  camera.orthographicSize = 4;
  camera.backgroundColor = Color::Black();
  AddShape(Color::White(), {-3, 0, 0}, {6, 20, 1});  // White on the left of x = 0, black on the right.
  auto& grab = camera.node().AddComponent<Game::CameraX::ImageEffect::GrabScreen>();
  grab.InitShader();
  Node& canvas = Node::Create("Window");
  grab.SetEnable(true, canvas, 3);
  Step(3);
  const auto& background = Game::CameraX::ImageEffect::GrabScreen::RT();
  ASSERT_TRUE(background);
  const auto picture = ReadBack(background);
  // Columns 20 and 76 lie 28 pixels either side of the edge, too far for the blur to matter.
  // Column 49 is just on the black side, so it turns grey only if white has spread across.
  const float left = picture->GetPixel(20, 32).r, right = picture->GetPixel(76, 32).r;
  const float edge = picture->GetPixel(49, 32).r;
  EXPECT_GT(left, 0.8f);
  EXPECT_LT(right, 0.2f);
  EXPECT_GT(edge, 0.2f);
  EXPECT_LT(edge, 0.8f) << "a sharp edge would be all black or all white";
  EXPECT_FALSE(camera.enabled()) << "the camera rests while the window is open";

  grab.SetEnable(false, canvas, 3);
  EXPECT_TRUE(camera.enabled());
  EXPECT_FALSE(Game::CameraX::ImageEffect::GrabScreen::RT());
}

TEST_F(RenderTextureTest, TheCameraRestsUntilEveryRequestOfEveryCanvasIsGivenUp) {
  auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
  auto& grab = camera.node().AddComponent<Game::CameraX::ImageEffect::GrabScreen>();
  grab.InitShader();
  using Game::CameraX::ImageEffect::GrabScreen;
  Node& first = Node::Create("First");
  Node& second = Node::Create("Second");
  grab.SetEnable(true, first, 2);
  // Requests are counted for each canvas, so this second one needs a release of its own.
  grab.SetEnable(true, first, 2);
  Step(2);
  ASSERT_FALSE(camera.enabled());
  const unsigned grabbed = GrabScreen::RT()->revision();
  // No Step follows before the check, so the fresh grab must happen inside this call.
  grab.SetEnable(true, second, 2);
  EXPECT_NE(GrabScreen::RT()->revision(), grabbed) << "a new request while the camera rests grabs a fresh frame";

  // One release each leaves the first canvas with one request out of two, and the camera must go
  // on resting through the frames between.
  for (Node* canvas : {&second, &first}) {
    grab.SetEnable(false, *canvas, 2);
    EXPECT_FALSE(camera.enabled());
    EXPECT_TRUE(GrabScreen::RT());
    Step();
  }
  EXPECT_TRUE(GrabScreen::IsExistBlurCanvas(first)) << "asked twice, it must be given up twice";
  grab.SetEnable(false, first, 2);
  EXPECT_FALSE(GrabScreen::IsExistBlurCanvas(first));
  EXPECT_TRUE(camera.enabled());
  EXPECT_FALSE(GrabScreen::RT());
}

TEST_F(RenderTextureTest, TheProfilingOverlayDraws) {
  auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
  camera.backgroundColor = Color::Black();
  Step();
  const auto before = engine::CaptureScreen();
  auto& tool = Node::Create("Profiler").AddComponent<ProfileTool>();
  tool._IsOpen = true;
  Step(2);
  const auto after = engine::CaptureScreen();
  int changed = 0;
  // Each comparison adds 0 or 1, which counts the pixels that differ. Both captures must have the
  // same size, as one index serves both.
  for (std::size_t i = 0; i < after->pixels().size(); ++i) changed += after->pixels()[i] != before->pixels()[i];
  EXPECT_GT(changed, 100);
}

}  // namespace
}  // namespace testing_support
