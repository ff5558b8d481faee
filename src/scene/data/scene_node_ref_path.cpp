/*
 * Resolves an authored path to a node, from the world or from a given root, with both lookups
 * ending in Adopt.
 */
#include "scene/data/scene_node_ref_path.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Game::Scene {

using namespace engine;

namespace {

bool Fail(std::string_view fault) {
  LogError(fault);
  return false;
}

}  // namespace

bool SceneNodeRefPath::InitRefGo() { return Adopt(Node::Find(refPath), "路径"); }

bool SceneNodeRefPath::InitRefGoWithRelativePath(const Ref<Node>& sceneRoot) {
  return sceneRoot ? Adopt(sceneRoot->FindChild(refPath), "相对路径") : Fail("scene root物体为null！");
}

bool SceneNodeRefPath::Adopt(const Ref<Node>& found, std::string_view kindOfPath) {
  // Tested before the result, so an empty path gets its own message. A failure leaves RefSceneNode
  // as it was.
  if (refPath.empty()) return Fail("路径是空的！");
  if (!found) return Fail(fmt::format("在{}:{}中没找到该物体！", kindOfPath, refPath));
  RefSceneNode = found;
  return true;
}

}  // namespace Game::Scene
