#pragma once

#include <utility>
#include <vector>

#include "engine/world/node.h"

namespace engine {

/// Shows `visit(node, level)` `top` and every node below it, parents first and children in order, with how far below
/// `top` each lies, and goes below a node only when `visit` gives true. By a stack of its own, since a script can nest
/// nodes deeper than the call stack; a node that `visit` destroys is passed over.
template <class Visit>
void WalkDown(const Node& top, Visit visit) {
  std::vector<std::pair<Ref<Node>, int>> pending;
  pending.emplace_back(const_cast<Node&>(top), 0);
  while (!pending.empty()) {
    auto [node, level] = std::move(pending.back());
    pending.pop_back();
    if (!node || !visit(*node, level) || !node) continue;
    const auto children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(**child, level + 1);
  }
}

}  // namespace engine
