#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Node;

/// The children of a node, or the roots of a world, in order. Taking one out leaves a hole that is filled in only
/// when the whole list is read or the holes outnumber the nodes, and one put first goes into room kept at the front,
/// so that taking many out or putting many first costs a constant each, whatever their number. While there are holes,
/// a count of the nodes in each stretch of slots finds a node's index and the node at an index in a logarithm. One put
/// in the middle goes into a hole there, spreading out the nodes around it to make one where there is none.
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
  /// Puts the node before the one in `next`, which has a node before it too.
  void MakeRoomBefore(std::size_t next, Node& node);
  /// Lays the nodes of the slots [from, to), with `node` before the one in `next`, out evenly over them.
  void Spread(std::size_t from, std::size_t to, std::size_t next, Node& node);
  /// How many times kLeaf the width is, as a power of two.
  static std::size_t LevelOf(std::size_t width);
  bool Holds(const Node& node) const;
  void Place(std::size_t slot, Node* node) const;
  void TrimEnds() const;

  // The counts, as a tree of sums over the slots (one above the slot's number); empty until a read needs them.
  void BuildCounts() const;
  void Count(std::size_t slot, int change) const;
  /// After a node was added to the slots [base, base + width), spread out there, aligned to its width.
  void Recount(std::size_t base, std::size_t width) const;
  /// Sums anew the stretches numbered from `low` to `high`, which must hold no slot outside them.
  void SumStretches(std::size_t low, std::size_t high) const;
  /// The nodes in the slots before this one.
  std::size_t CountBefore(std::size_t slot) const;
  /// The slot of the node at that index.
  std::size_t SlotAt(std::size_t index) const;

  mutable std::vector<Node*> slots_;
  mutable std::size_t first_ = 0;  ///< Slots before it are free; it holds a node unless the list is empty.
  mutable std::size_t holes_ = 0;  ///< Empty slots from the first on; the last slot is never one.
  std::size_t count_ = 0;
  mutable std::vector<std::size_t> counts_;
};

}  // namespace engine
