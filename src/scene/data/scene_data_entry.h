#pragma once

#include "scene/data/scene_obj_data.h"

namespace Game::Scene {

/// When it is created it collects the data components on and below its node, in the order of the tree, and raises
/// SEND_SCENE_DATA_TO_LUA with them. It looks neither below a data component nor below an inactive node.
class SceneDataEntry : public engine::Component {
 public:
  /// For a scene's author: logs each object id, group number and trigger id that has been used before.
  void CheckIdsExistRepeated() const;

 private:
  void OnCreate() override;
  void Collect(const engine::Node& from);

  std::vector<engine::Ref<ISceneObjData>> collected;
};

}  // namespace Game::Scene
