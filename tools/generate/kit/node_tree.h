#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/maths.h"

namespace generate {

/// A named place, relative to its parent.
struct Node {
  std::string name;
  std::optional<int> parent;
  Vec3 position{};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

/// A model's nodes in one pose. Parents come before their children. Naming a node that is not there throws.
class NodeTree {
 public:
  /// Adds a node under `parent`, or at the top when that is empty. Throws when the name is taken.
  void Add(std::string name, std::string_view parent = {}, Vec3 position = {}, Vec3 degrees = {});

  Node& operator[](std::string_view name) { return nodes[IndexOf(name)]; }
  /// Replaces the node's rotation.
  void Turn(std::string_view name, Vec3 degrees) { (*this)[name].rotation = Euler(degrees); }

  int IndexOf(std::string_view name) const;
  /// From the node's frame to the model's.
  glm::mat4 ToModel(int index) const;
  const std::vector<Node>& All() const { return nodes; }

 private:
  std::vector<Node> nodes;
};

}  // namespace generate
