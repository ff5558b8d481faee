#include "shell/startup/global_object.h"

#include "scene/data/scene_data_entry.h"

namespace Game::GlobalX {
namespace {

constexpr std::string_view kLogicObjects = "LogicObjects";

}  // namespace

void GlobalObject::DoInitVpzSceneLogic() const {
  if (VPZScene1Go) VPZScene1Go->FindChild(kLogicObjects)->GetOrAddComponent<Scene::SceneDataEntry>();
}

void GlobalObject::UninitVpzSceneLogic() const {
  if (VPZScene1Go) engine::Destroy(VPZScene1Go->FindChild(kLogicObjects)->GetComponent<Scene::SceneDataEntry>());
}

}  // namespace Game::GlobalX
