#include "engine/world/child_list.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/world/node.h"

namespace engine {
namespace {

/// Fewer holes than this are left to wait for a read of the whole list.
constexpr std::size_t kFewHoles = 16;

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
  Compact(first_);
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(first_ + index), &node);
  ++count_;
  for (std::size_t slot = first_ + index; slot < slots_.size(); ++slot) slots_[slot]->listSlot_ = slot;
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
  counts_.assign(slots_.size(), 0);
  for (std::size_t number = 1; number <= slots_.size(); ++number) {
    counts_[number - 1] += slots_[number - 1] != nullptr;
    const std::size_t above = number + (number & (~number + 1));
    if (above <= slots_.size()) counts_[above - 1] += counts_[number - 1];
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
