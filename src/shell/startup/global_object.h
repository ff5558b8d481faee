#pragma once

#include "engine/world/node.h"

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
};

}  // namespace Game::GlobalX
