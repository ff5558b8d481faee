#include "engine/world/child_list.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "engine/world/node.h"

namespace engine {
namespace {

/// Fewer holes than this are left to wait for a read of the whole list.
constexpr std::size_t kFewHoles = 16;
/// The narrowest stretch of slots that a node put in the middle may spread out.
constexpr std::size_t kLeaf = 16;

}  // namespace

std::span<Node* const> ChildList::view() const {
  if (holes_ > 0) Compact(first_);
  return std::span<Node* const>(slots_).subspan(first_);
}

Node* ChildList::operator[](std::size_t index) const {
  if (index + 1 == count_) return slots_.back();
  if (index == 0 || holes_ == 0) return slots_[first_ + index];
  return slots_[SlotAt(index)];
}

std::size_t ChildList::IndexOf(const Node& node) const {
  if (!Holds(node)) return count_;
  return holes_ == 0 ? node.listSlot_ - first_ : CountBefore(node.listSlot_);
}

void ChildList::PushBack(Node& node) {
  Place(slots_.size(), &node);
  ++count_;
}

void ChildList::Insert(std::size_t index, Node& node) {
  if (index >= count_) return PushBack(node);
  if (index == 0) {
    // Room for as many again as there are, so that putting each first in turn costs a constant each.
    if (first_ == 0) Compact(std::max(count_, kFewHoles));
    Place(--first_, &node);
    ++count_;
    return;
  }
  const std::size_t next = holes_ == 0 ? first_ + index : SlotAt(index);
  if (slots_[next - 1]) {
    MakeRoomBefore(next, node);
  } else {
    Place(next - 1, &node);
    --holes_;
  }
  ++count_;
}

void ChildList::MakeRoomBefore(std::size_t next, Node& node) {
  // The narrowest stretch of slots around `next`, aligned to its width, that its nodes and this one fill no more
  // than its level allows: all of a stretch of kLeaf, down to three quarters of the whole list. Spread out there,
  // every stretch within has room again for a share of its width, so that a node put anywhere moves a logarithm's
  // square of others in the long run.
  const std::size_t end = slots_.size();
  const std::size_t top = LevelOf(std::max(2 * kLeaf, std::bit_ceil(end)));
  for (std::size_t width = kLeaf;; width *= 2) {
    const std::size_t base = next & ~(width - 1);
    const std::size_t from = std::max(first_, base);
    const std::size_t to = std::min(end, base + width);
    const std::size_t nodes = CountBefore(to) - CountBefore(from) + 1;
    const std::size_t level = std::min(LevelOf(width), top);
    if (4 * top * nodes <= (4 * top - level) * (to - from)) {
      Spread(from, to, next, node);
      return Recount(base, width);
    }
    if (from == first_ && to == end) {
      // The whole list is too full: it grows by a third of its nodes, all spread out anew.
      counts_.clear();
      slots_.resize(first_ + (4 * nodes + 2) / 3, nullptr);
      return Spread(first_, slots_.size(), next, node);
    }
  }
}

std::size_t ChildList::LevelOf(std::size_t width) {
  return static_cast<std::size_t>(std::countr_zero(width) - std::countr_zero(kLeaf));
}

void ChildList::Spread(std::size_t from, std::size_t to, std::size_t next, Node& node) {
  // In place: the nodes first close up at the start of the stretch, then move out to their slots from the last on,
  // each to a slot at or after the one it is read from, so that none is written over before it is read.
  std::size_t closed = from;
  std::size_t before = 0;  // The nodes that come before the new one.
  for (std::size_t slot = from; slot < to; ++slot) {
    if (slot == next) before = closed - from;
    if (slots_[slot]) slots_[closed++] = std::exchange(slots_[slot], nullptr);
  }
  // The first and the last slot of the stretch hold a node, so that the list's own first and last stay filled.
  const std::size_t last = closed - from;
  for (std::size_t i = last + 1; i-- > 0;) {
    Node* moved = &node;
    if (i != before) moved = std::exchange(slots_[from + (i < before ? i : i - 1)], nullptr);
    const std::size_t slot = from + i * (to - from - 1) / last;
    slots_[slot] = moved;
    moved->listSlot_ = slot;
  }
  holes_ = slots_.size() - first_ - count_ - 1;
}

void ChildList::Remove(const Node& node) {
  if (!Holds(node)) return;
  slots_[node.listSlot_] = nullptr;
  Count(node.listSlot_, -1);
  --count_;
  ++holes_;
  TrimEnds();
  // Free slots at the front that outnumber the nodes would grow without end in a list that serves as a queue.
  if (holes_ > count_ + kFewHoles || first_ > 2 * count_ + kFewHoles) Compact(0);
}

bool ChildList::Holds(const Node& node) const {
  return node.listSlot_ >= first_ && node.listSlot_ < slots_.size() && slots_[node.listSlot_] == &node;
}

void ChildList::Clear() {
  slots_.clear();
  counts_.clear();
  first_ = holes_ = count_ = 0;
}

void ChildList::Compact(std::size_t room) const {
  counts_.clear();
  if (room == first_) {
    std::size_t kept = first_;
    for (std::size_t slot = first_; slot < slots_.size(); ++slot) {
      if (slots_[slot]) Place(kept++, slots_[slot]);
    }
    slots_.resize(kept);
  } else {
    std::vector<Node*> live(room, nullptr);
    live.reserve(room + count_);
    std::copy_if(slots_.begin() + static_cast<std::ptrdiff_t>(first_), slots_.end(), std::back_inserter(live),
                 [](const Node* node) { return node != nullptr; });
    slots_.swap(live);
    first_ = room;
    for (std::size_t slot = first_; slot < slots_.size(); ++slot) slots_[slot]->listSlot_ = slot;
  }
  holes_ = 0;
}

void ChildList::Place(std::size_t slot, Node* node) const {
  if (slot == slots_.size()) slots_.push_back(nullptr);
  slots_[slot] = node;
  node->listSlot_ = slot;
  if (counts_.empty()) return;
  if (slot < counts_.size()) return Count(slot, 1);
  // A slot added at the end sums its own stretch: itself and the slots that the sums before it leave out.
  const std::size_t number = slot + 1;
  const std::size_t stretch = number & (~number + 1);
  counts_.push_back(1 + CountBefore(slot) - CountBefore(number - stretch));
}

void ChildList::TrimEnds() const {
  while (first_ < slots_.size() && !slots_[first_]) {
    ++first_;
    --holes_;
  }
  while (slots_.size() > first_ && !slots_.back()) {
    slots_.pop_back();
    --holes_;
  }
  if (count_ == 0) {
    slots_.clear();
    first_ = 0;
  }
  // Each sum covers slots up to its own, so those of the slots that are left stay right.
  if (counts_.size() > slots_.size()) counts_.resize(slots_.size());
}

void ChildList::BuildCounts() const {
  counts_.resize(slots_.size());
  SumStretches(1, slots_.size());
}

void ChildList::Recount(std::size_t base, std::size_t width) const {
  // The stretches within it are summed anew from its slots. Those that hold it whole, since it is aligned to its
  // width, have the one node more.
  const std::size_t end = base + width;
  SumStretches(base + 1, std::min(end - 1, counts_.size()));
  for (std::size_t number = end; number <= counts_.size(); number += number & (~number + 1)) ++counts_[number - 1];
}

void ChildList::SumStretches(std::size_t low, std::size_t high) const {
  std::fill(counts_.begin() + static_cast<std::ptrdiff_t>(low - 1), counts_.begin() + static_cast<std::ptrdiff_t>(high),
            0);
  for (std::size_t number = low; number <= high; ++number) {
    counts_[number - 1] += slots_[number - 1] != nullptr;
    const std::size_t above = number + (number & (~number + 1));
    if (above <= high) counts_[above - 1] += counts_[number - 1];
  }
}

void ChildList::Count(std::size_t slot, int change) const {
  for (std::size_t number = slot + 1; number <= counts_.size(); number += number & (~number + 1)) {
    counts_[number - 1] += static_cast<std::size_t>(change);
  }
}

std::size_t ChildList::CountBefore(std::size_t slot) const {
  if (counts_.empty()) BuildCounts();
  std::size_t before = 0;
  for (std::size_t number = slot; number > 0; number -= number & (~number + 1)) before += counts_[number - 1];
  return before;
}

std::size_t ChildList::SlotAt(std::size_t index) const {
  if (counts_.empty()) BuildCounts();
  // Down the tree of sums, from the widest stretch that fits.
  std::size_t number = 0;
  std::size_t step = std::bit_floor(counts_.size());
  for (std::size_t left = index; step > 0; step /= 2) {
    if (number + step <= counts_.size() && counts_[number + step - 1] <= left) {
      number += step;
      left -= counts_[number - 1];
    }
  }
  return number;
}

}  // namespace engine
