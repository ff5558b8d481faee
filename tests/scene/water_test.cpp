/*
 * Renders the lake to a small screen and judges the water's planar reflection by the colours of
 * captured pixels. The fixture sets screen size, settings, camera and a red block, in that order,
 * and measures how much red the block adds at the point where its mirror image should fall. The
 * last test looks at the reflection camera itself: its size, its release and its reuse.
 */
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "scene/graphics/water_planar_reflection.h"
#include "scene/scene_object.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

using engine::Color;

/// The lake seen from the jetty, with a red block standing above the water in front of the camera.
class WaterTest : public SceneTest {
 protected:
  WaterTest() {
    // The size is fixed before the lake opens because the reflection's texture is derived from it;
    // the sizes expected in the last test are fractions of 160 by 90.
    engine::State<engine::Screen>().width = 160;
    engine::State<engine::Screen>().height = 90;
    OpenLake();
    GraphicsManager::Instance().SetIsWaterReflection(true);
    scenes().UpdateWaterMode();

    engine::Camera& camera = *cameras().SceneCamera();
    cameras().SetSceneCameraEnable(true);
    camera.transform().SetPosition({0, 3, -2});
    camera.transform().LookAt({0, 0, 10});

    auto& block = Node::Create("Block").AddComponent<engine::MeshRenderer>();
    block.mesh = engine::Mesh::Shape("Cube");
    block.transform().SetPosition({0, 2, 10});
    block.transform().SetLocalScale({3, 1.5f, 0.5f});
    auto paint = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    paint->SetColor("_Color", Color::Red());
    block.SetSharedMaterial(paint);
    this->block = block.node();
  }

  /// The colour that the screen shows where the line of sight meets the water at that point.
  Color WaterAt(engine::Vector3 point) {
    const engine::Vector3 pixel = cameras().SceneCamera()->WorldToScreenPoint(point);
    return engine::CaptureScreen()->GetPixel(engine::FloorToInt(pixel.x), engine::FloorToInt(pixel.y));
  }

  /// How much redder the water is where the block's image falls, with the block than without it.
  float BlockInTheWater() {
    // A frame is stepped after each change of the block, since the capture shows what was last
    // drawn.
    block->SetActive(true);
    Step();
    // From (0, 3, -2) to (0, -2, 10) the line drops 5 over 12 units of z. It has dropped 3, and so
    // reached the water at y = 0, after 3/5 of the way: z = -2 + 0.6 * 12 = 5.2.
    const Color with = WaterAt(kMirrored);
    block->SetActive(false);
    Step();
    const Color without = WaterAt(kMirrored);
    // Red minus green ignores a change of brightness that touches both channels alike, and
    // subtracting the frame without the block removes the water's own tint. For example (0.6 -
    // 0.2) - (0.3 - 0.2) = 0.3.
    return (with.r - with.g) - (without.r - without.g);
  }

  // The camera at (0, 3, -2) sees the block's mirror image, at (0, -2, 10), where its line of sight meets the water.
  static constexpr engine::Vector3 kMirrored{0, 0, 5.2f};

  // Kept as a node so that the measurement can hide and show it between two frames.
  Ref<Node> block;
};

TEST_F(WaterTest, AnObjectAboveTheWaterAppearsMirroredInIt) {
  EXPECT_GT(BlockInTheWater(), 0.2f);
  EXPECT_TRUE(scenes().sceneObject()->water->reflectionCamera());
}

TEST_F(WaterTest, WithReflectionOffTheWaterShowsNoImageAndComesBackWhenItIsOn) {
  GraphicsManager::Instance().SetIsWaterReflection(false);
  scenes().UpdateWaterMode();
  EXPECT_LT(BlockInTheWater(), 0.05f);
  GraphicsManager::Instance().SetIsWaterReflection(true);
  scenes().UpdateWaterMode();
  EXPECT_GT(BlockInTheWater(), 0.2f);
}

TEST_F(WaterTest, TheFirstCameraFixesTheReflectionsSizeAndTheOthersShareItsCameraAndTexture) {
  using Resolution = Core::Scene::WaterPlanarReflection::ReflectionResolution;
  auto& water = *scenes().sceneObject()->water;
  Ref<Node> carrier;
  // Half of 160 by 90 is 80 by 45; a quarter is 40 by 22.5, which is cut to 22.
  for (const auto& [resolution, width, height] :
       {std::tuple{Resolution::Half, 80, 45}, {Resolution::Quarter, 40, 22}}) {
    // Switching off releases the camera, so the new resolution takes effect when the water is
    // switched on and drawn again.
    water.SetEnabled(false);
    EXPECT_FALSE(water.reflectionCamera()) << "released while off";
    water.Resolution = resolution;
    water.disablePixelLights = true;
    engine::State<engine::Graphics>().pixelLightCount = 3;
    water.SetEnabled(true);
    Step();
    const Ref<engine::Camera> reflection = water.reflectionCamera();
    ASSERT_TRUE(reflection);
    // Empty on the first pass; on the second it holds the node of the first, which outlives the
    // release and is taken up again.
    if (carrier) {
      EXPECT_EQ(&reflection->node(), carrier.get()) << "the node found by its name is used again";
    }
    carrier = reflection->node();
    EXPECT_EQ(reflection->targetTexture->size(), (engine::Vector2(width, height)));
    EXPECT_EQ(reflection->targetTexture->depthBits(), 24);
    EXPECT_EQ(engine::State<engine::Graphics>().pixelLightCount, 3) << "the lights come back after the reflection";

    auto& other = Node::Create("Other").AddComponent<engine::Camera>();
    // Half of this target would be 150 by 100, so a size worked out anew for this camera would
    // show in the check below.
    other.targetTexture = std::make_shared<engine::RenderTexture>(300, 200, 16);
    other.transform().SetPosition({2, 4, -3});
    other.transform().LookAt({0, 0, 10});
    Step();
    EXPECT_EQ(water.reflectionCamera(), reflection);
    EXPECT_EQ(reflection->targetTexture->size(), (engine::Vector2(width, height)));
    // Removed before the next pass, where the scene camera again has to be the one that fixes the
    // size.
    engine::Destroy(other.node());
    Step();
  }
  EXPECT_EQ(carrier->name, "WaterReflectionSceneCamera");
}

}  // namespace
}  // namespace testing_support
