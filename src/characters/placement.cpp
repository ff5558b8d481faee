/*
 * Hangs nodes under a parent by their local pose and brings their layers into line.
 */
#include "characters/placement.h"

#include "shell/settings/game_layer.h"

namespace Core {

using engine::Keep;
using engine::Node;

void ChangeLayer(Node& node, int layer, bool isRecursively) {
  if (node.layer() != layer) LayerExt::GameLayer::SetLayer(node, layer, isRecursively);
}

void Mount(Node& node, engine::Transform& parent) {
  node.SetParent(parent.node(), Keep::LocalPose);
  // The new parent would otherwise shift the node by the local pose it kept from before.
  node.transform().ResetLocalPose();
  ChangeLayer(node, parent.node().layer());
}

Node& CreateChild(Node& parent, std::string name) {
  Node& child = Node::Create(std::move(name));
  child.SetParent(parent, Keep::LocalPose);
  return child;
}

}  // namespace Core
