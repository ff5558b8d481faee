#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/world/node.h"

namespace engine {

/// Copies trees of nodes. The shapes come first and the fields afterwards, so that a field can point at any copy.
/// No hook runs until `Activate`.
class Cloner final : private Remap {
 public:
  /// Gives the bare node `copy` the name, flags, components and descendants of `original`.
  void CopyShape(const Node& original, Node& copy);
  /// The same into a new root of the current scene.
  Node& CopyShape(const Node& original);
  void CopyFields() const;

  static void Activate(Node& copy, const Ref<Node>& parent, Keep keep);

 private:
  /// The name, flags and components, without the descendants.
  void CopyNode(const Node& original, Node& copy);
  Object& operator()(Object& original) const override;

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<const Component*> components_;
};

}  // namespace engine
