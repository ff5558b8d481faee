/*
 * Drives scene switching through the SceneTest fixture, once from Lua and otherwise from C++. A
 * test opens a scene, steps the world until the switch has called back, then compares the scene
 * manager's name, root, scene object and water with what the scene's template holds. The last test
 * repeats the whole path fifty times and compares node and texture counts.
 */
#include "engine/render/graphics.h"
#include "scene/data/scene_obj_data.h"
#include "scene/scene_object.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

using Core::Asset::AssetType;

TEST_F(SceneTest, FromLuaTheLakeLoadsAndItsDataArriveInTheOrderOfTheTree) {
  ASSERT_EQ(LuaError(R"(
    Extend.ResLuaExtend.StartSwitchScene("lake", function(success, root)
      assert(success and root.name == "Lake")
      local scenes = Core.Scene.SceneManager.Instance
      assert(scenes:AddLogicObjectsToScene(root))
      scenes:AddCameraObstacle(root)
      Extend.ResLuaExtend.AddSceneDataEntryToScene(root)
      switched = root
    end))"),
            "");
  // The Lua callback sets the global switched as its last statement, so a failed assert inside it
  // leaves nil here and the wait runs out.
  ASSERT_TRUE(StepUntil([&] { return Lua("return switched ~= nil").flag(); }, 10));
  EXPECT_EQ(Lua("return Core.Scene.SceneManager.Instance.sceneName").text(), "lake");
  EXPECT_EQ(Lua("return Core.Scene.SceneManager.Instance:GetSceneTransform() == switched.transform").flag(), true);

  std::vector<std::string> classes;
  // The first value of such an event is a list, which is flattened here; the expected class names
  // therefore check the order across events as well as within one.
  for (const RaisedEvent& event : TakeEvents()) {
    if (event.name != "SEND_SCENE_DATA_TO_LUA") continue;
    for (const engine::Value& data : event.values.at(0).items()) classes.push_back(data.TypeName());
  }
  EXPECT_THAT(classes, ElementsAre("Game.Scene.SpawnPlayerData", "Game.Scene.FishSpotData",
                                   "Game.Scene.DisableObjectData", "Game.Scene.CameraTweenPathData",
                                   "Game.Scene.PlaySceneAudioData", "Game.Scene.CollectItemData"));
}

TEST_F(SceneTest, LogicObjectsAreClonedUnderTheRootAndTheTemplateStaysInactive) {
  Node& lake = OpenLake();
  const Ref<Node> clone = lake.FindChild("LogicObjects_1");
  ASSERT_TRUE(clone);
  EXPECT_TRUE(clone->activeSelf());
  EXPECT_THAT(clone->transform().localPosition(), Near({0, 0, 0}));
  // The scene object goes on holding the inactive template, and what is shown is a separate active
  // copy named with the suffix _1.
  const auto& template_ = scenes().sceneObject()->logicObjects;
  ASSERT_TRUE(template_);
  EXPECT_FALSE(template_->node().activeSelf());
  EXPECT_NE(&template_->node(), clone.get());
  EXPECT_TRUE(lake.FindChild("CameraObstacle_Bank"));
}

TEST_F(SceneTest, AScenesRootIsTheFirstWithASceneObjectOrElseTheLast) {
  AddTemplate(AssetType::Scene, "second",
              R"({"nodes": [{"name": "A"}, {"name": "B", "components": [{"type": "SceneObject"}]},
                                                       {"name": "C", "components": [{"type": "SceneObject"}]}]})");
  AddTemplate(AssetType::Scene, "bare", R"({"nodes": [{"name": "A"}, {"name": "B"}]})");

  // Both B and C carry a SceneObject, so the first of them wins over A, which comes earlier but
  // has none.
  EXPECT_EQ(Switch("second")->name, "B");
  EXPECT_TRUE(scenes().sceneObject());

  const Ref<Node> last = Switch("bare");
  EXPECT_EQ(last->name, "B");
  EXPECT_FALSE(scenes().sceneObject());
  EXPECT_FALSE(scenes().GetSceneTransform());
  EXPECT_FALSE(scenes().AddLogicObjectsToScene(*last));
  // With no scene object there is no water to update, and this call has to get through without
  // one.
  scenes().UpdateWaterMode();
}

TEST_F(SceneTest, ASceneThatDoesNotLoadCallsBackWithFalse) {
  bool called = false, succeeded = true;
  scenes().StartSwitchScene("nowhere", [&](bool success, const Ref<Node>& root) {
    called = true;
    // Stays true if either the flag or a root node is given, so the check below covers both
    // arguments at once.
    succeeded = success || root;
  });
  ASSERT_TRUE(StepUntil([&] { return called; }, 10));
  EXPECT_FALSE(succeeded);
  TakeErrors();
}

TEST_F(SceneTest, UnloadingTwiceDoesNothingTheSecondTime) {
  OpenLake();
  scenes().UnloadCurScene();
  EXPECT_EQ(scenes().sceneName(), "");
  EXPECT_FALSE(scenes().sceneObject());
  Step(2);
  EXPECT_FALSE(Node::Find("Lake"));
  scenes().UnloadCurScene();
  Step(2);
  EXPECT_EQ(scenes().sceneName(), "");
}

TEST_F(SceneTest, TheWaterFollowsTheGraphicsSettingsAndNotTheMode) {
  OpenLake();
  const auto& water = scenes().sceneObject()->water;
  ASSERT_TRUE(water);
  const bool reflecting = GraphicsManager::Instance().IsWaterReflection();
  scenes().SetWaterMode(0);
  EXPECT_EQ(scenes().GetWaterMode(), 0);
  EXPECT_EQ(water->enabled(), reflecting);
}

TEST_F(SceneTest, FiftySwitchesLeaveTheNodesAndTexturesWhereTheyBegan) {
  const auto drawnLake = [&] {
    OpenLake();
    cameras().SetSceneCameraEnable(true);
    Step(3);
  };
  // The baseline is taken after one full opening and drawing, so that whatever the first pass
  // creates and keeps is not counted as growth.
  drawnLake();
  const std::size_t nodes = world().nodeCount();
  const int textures = engine::TexturesOnDevice();
  // Without this, a device that reports no textures would pass the final comparison as 0 == 0.
  EXPECT_GT(textures, 0);
  for (int i = 0; i < 50; ++i) drawnLake();
  EXPECT_EQ(world().nodeCount(), nodes);
  EXPECT_EQ(engine::TexturesOnDevice(), textures);
  TakeEvents();
}

}  // namespace
}  // namespace testing_support
