#include "shell/startup/global_object.h"

#include "characters/art/test_path_finding.h"
#include "scene/data/scene_data_entry.h"

namespace Game::GlobalX {
namespace {

constexpr std::string_view kLogicObjects = "LogicObjects";
constexpr std::string_view kAvatar = "15021";

}  // namespace

void GlobalObject::DoInitVpzSceneLogic() const {
  if (VPZScene1Go) VPZScene1Go->FindChild(kLogicObjects)->GetOrAddComponent<Scene::SceneDataEntry>();
}

void GlobalObject::UninitVpzSceneLogic() const {
  if (VPZScene1Go) engine::Destroy(VPZScene1Go->FindChild(kLogicObjects)->GetComponent<Scene::SceneDataEntry>());
}

const engine::Ref<Avatar::TestPathFinding>& GlobalObject::pathFindingComp() {
  if (!walker) walker = engine::Require(AvatarCtrlGo).FindChild(kAvatar)->GetComponent<Avatar::TestPathFinding>();
  return *walker;
}

void GlobalObject::StartAutoFindPath(engine::Vector3 destination) {
  if (AvatarCtrlGo) pathFindingComp()->DoStartAutoFindPath(destination);
}

bool GlobalObject::IsAvatarMoving() { return AvatarCtrlGo && pathFindingComp()->IsMoving(); }

}  // namespace Game::GlobalX
