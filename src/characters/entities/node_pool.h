#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/core/ordered_map.h"
#include "engine/world/node.h"

namespace Core::Entities {

/// Inactive nodes that wait under a root to be used again, first in, first out.
class NodeQueue {
 public:
  explicit NodeQueue(engine::Ref<engine::Node> root = nullptr) : root(std::move(root)) {}

  bool Holds(const engine::Node& node) const;
  /// Does nothing for a node that is in the queue already.
  void Return(engine::Node& node);
  /// It is still inactive and under the root. Nodes that were destroyed while they waited are passed over.
  engine::Ref<engine::Node> Take();
  void DestroyAll();

 private:
  engine::Ref<engine::Node> root;
  /// Each with its instance id, which no other node ever has, since a node that was destroyed while it waited no
  /// longer tells it.
  std::deque<std::pair<engine::Ref<engine::Node>, int>> waiting;
  /// The same ids, so that asking costs the same however many wait.
  std::unordered_set<int> waitingIds;
};

/// A NodeQueue for each name, under a node named after the pool's root and that name.
class NodePool {
 public:
  explicit NodePool(engine::Ref<engine::Node> root = nullptr) : root(std::move(root)) {}

  /// To the queue of the node's own name.
  void Return(engine::Node& node);
  engine::Ref<engine::Node> Take(const std::string& name);
  void DestroyAll();

 private:
  engine::Ref<engine::Node> root;
  engine::OrderedMap<std::string, NodeQueue> queues;
};

}  // namespace Core::Entities
