#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/world/node.h"

namespace Avatar {
class TestPathFinding;
}

namespace Game::GlobalX {

/// Nodes that someone has set aside, and shortcuts on them: `State<GlobalObject>()`. A shortcut does nothing while its
/// node is not set, and throws a NullReferenceError when that lacks the child that it expects.
class GlobalObject {
 public:
  engine::Ref<engine::Node> FishingScene1Go;
  engine::Ref<engine::Node> FishingScene2Go;
  engine::Ref<engine::Node> VPZScene1Go;
  engine::Ref<engine::Node> AvatarCtrlGo;

  /// Gives the child "LogicObjects" of VPZScene1Go a SceneDataEntry, unless it has one.
  void DoInitVpzSceneLogic() const;
  void UninitVpzSceneLogic() const;

  /// The walker of AvatarCtrlGo's child "15021", looked up once and then kept.
  const engine::Ref<Avatar::TestPathFinding>& pathFindingComp();
  /// Walks the avatar there.
  void StartAutoFindPath(engine::Vector3 destination);
  /// False while AvatarCtrlGo is not set.
  bool IsAvatarMoving();

 private:
  std::optional<engine::Ref<Avatar::TestPathFinding>> walker;
};

}  // namespace Game::GlobalX
