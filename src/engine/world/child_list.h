#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Node;

/// The children of a node, or the roots of a world, in order. Taking one out leaves a hole that is filled in only
/// when the whole list is read or the holes outnumber the nodes, and one put first goes into room kept at the front,
/// so that taking many out or putting many first costs a constant each, whatever their number.
class ChildList {
 public:
  /// Without holes.
  std::span<Node* const> view() const;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// The first and the last are reached without filling the holes.
  Node* operator[](std::size_t index) const;
  /// The size for a node that is not in the list.
  std::size_t IndexOf(const Node& node) const;

  void PushBack(Node& node);
  /// An index at or past the end means the end.
  void Insert(std::size_t index, Node& node);
  void Remove(const Node& node);
  void Clear();

 private:
  /// Closes the holes, with `room` free slots left at the front.
  void Compact(std::size_t room) const;
  bool Holds(const Node& node) const;
  void Place(std::size_t slot, Node* node) const;
  void TrimEnds() const;

  mutable std::vector<Node*> slots_;
  mutable std::size_t first_ = 0;  ///< Slots before it are free; it holds a node unless the list is empty.
  mutable std::size_t holes_ = 0;  ///< Empty slots from the first on; the last slot is never one.
  std::size_t count_ = 0;
};

}  // namespace engine
