/*
 * Keeps inactive nodes for reuse, in one queue per name. A queue holds its nodes in order and
 * their ids in a set, and the two must change together, or Holds gives wrong answers.
 */
#include "characters/entities/node_pool.h"

#include <utility>

#include "characters/placement.h"

namespace Core::Entities {

using engine::Node;
using engine::Ref;

bool NodeQueue::Holds(const Node& node) const { return waitingIds.contains(node.instanceId()); }

void NodeQueue::Return(Node& node) {
  if (Holds(node)) return;
  node.SetParent(*root);
  waiting.emplace_back(node, node.instanceId());
  waitingIds.insert(node.instanceId());
  node.SetActive(false);
}

Ref<Node> NodeQueue::Take() {
  Ref<Node> node;
  // The pop comes after the body, so the front entry is still there when its id is erased. With a
  // destroyed node ahead of a live one, the first pass drops the former and the second returns the
  // latter.
  for (; !node && !waiting.empty(); waiting.pop_front()) {
    node = waiting.front().first;
    waitingIds.erase(waiting.front().second);
  }
  return node;
}

void NodeQueue::DestroyAll() {
  for (const auto& [node, id] : std::exchange(waiting, {})) engine::Destroy(node);
  waitingIds.clear();
}

void NodePool::Return(Node& node) {
  if (!queues.contains(node.name)) queues.Add(node.name, NodeQueue(CreateChild(*root, root->name + "_" + node.name)));
  queues.at(node.name).Return(node);
}

Ref<Node> NodePool::Take(const std::string& name) {
  NodeQueue* queue = queues.Find(name);
  return queue ? queue->Take() : nullptr;
}

void NodePool::DestroyAll() {
  // The empty queues and their nodes stay, ready for the next Return.
  for (auto& [name, queue] : queues) queue.DestroyAll();
}

}  // namespace Core::Entities
