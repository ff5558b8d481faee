/*
 * Checks that each graphics setting agrees in the places that hold it: the manager, the stored
 * preferences, and the engine state or scene object it acts on. The base fixture makes the
 * managers first, so the defaults are already applied when a test body starts. The last test takes
 * another way in and changes a camera's depth from Lua, through the component on its node.
 */
#include "engine/render/graphics.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "scene/graphics/water_camera_depth_mode_set.h"
#include "scene/scene_object.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

class GraphicsTest : public SceneTest {
 protected:
  static GraphicsManager& graphics() { return GraphicsManager::Instance(); }
  static engine::Preferences& stored() { return engine::State<engine::Preferences>(); }
};

TEST_F(GraphicsTest, AFreshInstallTakesTheDefaultsAndStoresThem) {
  EXPECT_EQ(graphics().Quality(), 3);
  EXPECT_EQ(engine::State<engine::Graphics>().qualityLevel, 2);
  EXPECT_EQ(engine::State<engine::Graphics>().maximumShaderLod, 300);
  EXPECT_TRUE(graphics().IsWaterReflection());
  EXPECT_TRUE(graphics().IsCameraDepth());
  for (const char* key :
       {"NewGameQualityValue", "NewGameShaderLODValue", "NewGameWaterReflectionValue", "NewGameCameraDepthValue"}) {
    EXPECT_TRUE(stored().Has(key)) << key;
  }
}

TEST_F(GraphicsTest, AQualityOtherThanTwoOrThreeIsTheLowestLevelButIsStoredAsWritten) {
  // Only 2 and 3 map to the level one below them. Everything else gives level 0, so 7 is the
  // lowest quality and not the highest.
  for (const auto& [written, level] : {std::pair{1, 0}, {0, 0}, {7, 0}, {2, 1}, {3, 2}}) {
    graphics().SetQuality(written);
    EXPECT_EQ(engine::State<engine::Graphics>().qualityLevel, level) << written;
    // The fallback of -1 is not among the written values, so a missing key cannot pass for a
    // stored 0.
    EXPECT_EQ(stored().GetInt("NewGameQualityValue", -1), written);
  }
  TakeErrors();
}

TEST_F(GraphicsTest, WaterReflectionOffDisablesTheScenesWaterAndAnyValueButOneIsOff) {
  // The water object exists only once a scene is open.
  OpenLake();
  const auto& water = scenes().sceneObject()->water;
  graphics().SetIsWaterReflection(false);
  EXPECT_EQ(stored().GetInt("NewGameWaterReflectionValue", -1), 0);
  EXPECT_FALSE(water->enabled());
  graphics().SetWaterReflection(1);
  EXPECT_TRUE(water->enabled());
  graphics().SetWaterReflection(2);
  EXPECT_FALSE(water->enabled());
  EXPECT_FALSE(graphics().IsWaterReflection());
}

TEST_F(GraphicsTest, CameraDepthReachesTheSceneCamera) {
  const auto camera = cameras().SceneCamera();
  ASSERT_TRUE(camera && camera->node().GetComponent<WaterCameraDepthModeSet>());
  graphics().SetIsCameraDepth(false);
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::None);
  graphics().SetCameraDepth(1);
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
}

TEST_F(GraphicsTest, ScriptsSwitchACamerasDepthThroughItsComponent) {
  const auto camera = cameras().SceneCamera();
  // depthMode is assigned without `local`, so the later chunks can still reach it.
  Lua(R"(depthMode = Game.CameraX.CameraManager.Instance.SceneCamera:GetComponent("WaterCameraDepthModeSet")
         depthMode.IsDepth = false)");
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::None);
  EXPECT_EQ(Lua("return depthMode.IsDepth"), engine::Value(false));
  Lua("depthMode.IsDepth = true");
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
}

}  // namespace
}  // namespace testing_support
