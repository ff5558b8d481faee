/*
 * Checks mirror surfaces that are seen by two cameras: which reflection cameras and textures they
 * make, when they rebuild or drop them, and what they do to shader keywords and to the viewing
 * cameras. The fixture sets up the eyes, Surface adds a mirror of a chosen type, and a Step lets
 * the cameras draw it. The first test uses both surface types through their common base,
 * MirrorSurface.
 */
#include <fmt/core.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "scene/graphics/scene_water.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

/// A flat mirror at the origin, seen by two cameras from above.
class MirrorTest : public WorldTest {
 protected:
  MirrorTest() {
    engine::State<engine::Screen>().width = 64;
    engine::State<engine::Screen>().height = 48;
    // The eyes stand on either side and both look at the origin, so each has the surface in view.
    // They start with a depth texture, so that the depth test can see one being taken away.
    for (const float x : {-2.f, 2.f}) {
      auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
      camera.depthTextureMode = engine::DepthTextureMode::Depth;
      camera.transform().SetPosition({x, 3, -4});
      camera.transform().LookAt({0, 0, 0});
      eyes.push_back(camera);
    }
  }

  /// A surface of `type`, with a material of its own.
  Node& Surface(const std::string& type, const std::string& fields = "") {
    const std::string renderer = type == "Core.Scene.SceneWater" ? R"(, "m_Renderer": ".")" : "";
    // Doubled braces are fmt's way to write a single one. `fields` is pasted in right after the
    // other entries and must therefore begin with a comma.
    Node& node = Spawn(fmt::format(R"({{"components": [{{"type": "MeshRenderer", "shape": "Plane"}},
                                                       {{"type": "{}"{}{}}}]}})",
                                   type, renderer, fields));
    node.GetComponent<engine::Renderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color")));
    return node;
  }

  std::vector<Ref<engine::Camera>> eyes;
};

TEST_F(MirrorTest, EachCameraHasItsOwnReflectionCameraAndAllShareOneTextureRebuiltWhenItsSizeChanges) {
  for (const char* type : {"Core.Scene.SceneWater", "GameScene.SceneWater"}) {
    Node& node = Surface(type);
    auto& mirror = *node.GetComponent<Core::Scene::MirrorSurface>();
    Step();
    const Ref<engine::Camera> first = mirror.ReflectionCameraOf(*eyes[0]), second = mirror.ReflectionCameraOf(*eyes[1]);
    ASSERT_TRUE(first && second) << type;
    EXPECT_NE(first, second) << type;
    // This copy keeps hold of the old texture, so the IsAlive check below shows that the mirror
    // destroyed it and did not merely swap it for another.
    const auto texture = mirror.reflectionTexture();
    ASSERT_TRUE(texture) << type;
    EXPECT_EQ(texture->size(), (engine::Vector2(256, 256))) << type;
    EXPECT_EQ(texture->name, fmt::format("__MirrorReflection{}", mirror.instanceId())) << type;
    EXPECT_EQ(first->targetTexture, texture) << type;

    mirror.m_TextureSize = 512;
    Step();
    EXPECT_EQ(mirror.reflectionTexture()->size(), (engine::Vector2(512, 512))) << type;
    EXPECT_FALSE(IsAlive(texture)) << type;
    // Only the texture depends on the size; the reflection camera survives the rebuild.
    EXPECT_EQ(mirror.ReflectionCameraOf(*eyes[0]), first) << type;

    mirror.SetEnabled(false);
    EXPECT_FALSE(mirror.reflectionTexture()) << type;
    EXPECT_FALSE(first) << type;
    // The node must be gone before the next type's turn, or two mirrors would be drawn in that
    // round. The Step lets the destruction take effect.
    engine::Destroy(node);
    Step();
  }
}

TEST_F(MirrorTest, ASimpleSurfaceRendersNoReflectionButStillSetsItsKeyword) {
  Node& node = Surface("GameScene.SceneWater", R"(, "waterMode": "Simple")");
  auto& keywords = engine::State<engine::Graphics>().keywords;
  // Set beforehand, so the check below proves that the surface clears the keyword of another mode.
  keywords.Set("WATER_REFLECTIVE", true);
  Step();
  EXPECT_TRUE(keywords.Has("WATER_SIMPLE"));
  EXPECT_FALSE(keywords.Has("WATER_REFLECTIVE"));
  EXPECT_FALSE(keywords.Has("WATER_REFRACTIVE"));
  const auto& texture = node.GetComponent<Core::Scene::MirrorSurface>()->reflectionTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->revision(), 0u) << "nothing was rendered into it";
}

TEST_F(MirrorTest, WithoutUseDepthTheCamerasThatDrawTheSurfaceLoseTheirDepthTexture) {
  // One eye starts without depth, to show that useDepth leaves it so instead of switching it on.
  eyes[1]->depthTextureMode = engine::DepthTextureMode::None;
  Node& node = Surface("Core.Scene.SceneWater", R"(, "useDepth": true)");
  Step();
  EXPECT_EQ(eyes[0]->depthTextureMode, engine::DepthTextureMode::Depth);
  EXPECT_EQ(eyes[1]->depthTextureMode, engine::DepthTextureMode::None) << "true never gives a depth texture";

  node.GetComponent<Core::Scene::SceneWater>()->useDepth = false;
  Step();
  EXPECT_EQ(eyes[0]->depthTextureMode, engine::DepthTextureMode::None);
}

}  // namespace
}  // namespace testing_support
