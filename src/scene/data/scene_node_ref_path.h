#pragma once

#include <string>
#include <string_view>

#include "engine/world/node.h"

namespace Game::Scene {

/// Names a node that lies outside the logic objects, and so cannot be referred to directly.
class SceneNodeRefPath : public engine::Component {
 public:
  static constexpr std::string_view PATH_TAG = "/";

  std::string refPath;
  bool isRelativePath = false;
  engine::Ref<engine::Node> RefSceneNode;

  static std::string GetSceneNodePath(const engine::Node& node) { return node.Path(); }

  // Each fills RefSceneNode, or logs why it cannot and gives false.
  /// Among the active nodes of the world.
  bool InitRefGo();
  /// Below `sceneRoot`, active or not.
  bool InitRefGoWithRelativePath(const engine::Ref<engine::Node>& sceneRoot);

 private:
  bool Adopt(const engine::Ref<engine::Node>& found, std::string_view kindOfPath);
};

}  // namespace Game::Scene
