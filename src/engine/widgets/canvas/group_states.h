#pragma once

#include <unordered_map>

#include "engine/widgets/canvas/canvas_group.h"

namespace engine {

/// GroupStateAt for many nodes, each found by walking up only as far as a node already asked about, so that asking for
/// every node of a tree costs in proportion to the tree. It holds while no group and no parent changes.
class GroupStates {
 public:
  GroupState At(const Node& node);

 private:
  std::unordered_map<const Node*, GroupState> known_;
};

}  // namespace engine
