#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/ref.h"

namespace engine {

class MeshEffect;
class Node;
class UiMesh;

/// The running mesh effects of each node, in the order of its components: `State<MeshEffects>()`. So a graphic finds
/// those of its node at a constant cost, however many other components the node has.
class MeshEffects {
 public:
  void Join(MeshEffect& effect);
  void Leave(const MeshEffect& effect);
  /// Runs each running effect of the node on `mesh`, in the order of the components.
  void Apply(const Node& node, UiMesh& mesh) const;

 private:
  /// By the effects' ids, which grow in the order of the components.
  std::unordered_map<const Node*, std::map<int, Ref<MeshEffect>>> byNode_;
};

}  // namespace engine
