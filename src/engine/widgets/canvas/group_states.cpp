#include "engine/widgets/canvas/group_states.h"

#include <vector>

namespace engine {

// Up to a node already known, or to the top, and then down again with GroupStateBelow, remembering each on the way.
GroupState GroupStates::At(const Node& node) {
  std::vector<const Node*> path;
  GroupState above;
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (const auto known = known_.find(at); known != known_.end()) {
      above = known->second;
      break;
    }
    path.push_back(at);
  }
  for (auto step = path.rbegin(); step != path.rend(); ++step) known_[*step] = above = GroupStateBelow(above, **step);
  return above;
}

}  // namespace engine
