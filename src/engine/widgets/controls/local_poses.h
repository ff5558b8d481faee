#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/math/matrix.h"
#include "engine/world/node.h"

namespace engine {

/// The products of the local poses from one node up to each of its ancestors, as each scroller needs from its
/// content up to its view: `State<LocalPoses>()`. It keeps them for the last node asked about, until a pose above that
/// node or its place changes, so that the scrollers on every level of a chain, all measuring what lies at its bottom,
/// walk up the chain once between them. Each product is worked out in the same order as a walk of its own would.
class LocalPoses {
 public:
  /// From `from`'s space to `to`'s: the local poses of `from` and of each ancestor below `to`, the nearer first; or,
  /// when `to` is not above `from`, all of them and then `to`'s pose in the world, undone.
  Matrix4 Between(const Node& from, const Node& to);

 private:
  void StartAt(const Node& from);

  Ref<const Node> from_;
  std::uint32_t revision_ = 0;
  /// For each ancestor reached, the product of the poses below it.
  std::unordered_map<const Node*, Matrix4> below_;
  /// The next node whose pose is to be taken, and the product of those below it: empty once the top is reached.
  const Node* next_ = nullptr;
  Matrix4 product_;
};

}  // namespace engine
