/*
 * Keeps nodes in one flat list where a parent is an index, found by a linear search on the name. A
 * node's place in the model comes from walking up those indices.
 */
#include "kit/node_tree.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace generate {

void NodeTree::Add(std::string name, std::string_view parent, Vec3 position, Vec3 degrees) {
  if (std::ranges::count(nodes, name, &Node::name)) throw std::logic_error(fmt::format("two nodes named {}", name));
  // The parent is looked up before the node is appended, so its index is always the smaller one
  // and the recursion in `ToModel` ends.
  const std::optional<int> above = parent.empty() ? std::nullopt : std::optional(IndexOf(parent));
  nodes.push_back({std::move(name), above, position, Euler(degrees)});
}

int NodeTree::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  if (found == nodes.end()) throw std::logic_error(fmt::format("no node named {}", name));
  return static_cast<int>(found - nodes.begin());
}

glm::mat4 NodeTree::ToModel(int index) const {
  const Node& node = nodes[index];
  const glm::mat4 above = node.parent ? ToModel(*node.parent) : glm::mat4(1);
  // Read from the right: scale, then rotate, then move, then the parent's frame.
  return glm::scale(glm::translate(above, node.position) * glm::mat4_cast(node.rotation), node.scale);
}

}  // namespace generate
