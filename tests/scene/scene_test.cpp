/*
 * Opens the sample content that scene tests start from: the boot scene's cameras alone, or the
 * whole lake.
 */
#include "scene/scene_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "shell/startup/res_lua_extend.h"
#include "support/build_paths.h"

namespace testing_support {

void SceneTest::OpenBootCameras() {
  const auto boot = nlohmann::json::parse(engine::ReadFile(SourcePath("content/sample/resources/Boot.scene.json")));
  for (const auto& node : boot["nodes"]) {
    if (node["name"] == "Cameras") Spawn(node.dump());
  }
}

Node& SceneTest::OpenLake() {
  const Ref<Node> root = Switch("lake");
  EXPECT_TRUE(root);
  // These calls add to the scene under the given root, so the switch must have finished first.
  scenes().AddLogicObjectsToScene(*root);
  scenes().AddCameraObstacle(*root);
  Extend::ResLuaExtend::AddSceneDataEntryToScene(*root);
  return *root;
}

}  // namespace testing_support
