#include "engine/world/child_list.h"

#include <algorithm>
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
  if (index != 0 && holes_ > 0) Compact(first_);
  return slots_[first_ + index];
}

std::size_t ChildList::IndexOf(const Node& node) const {
  if (holes_ > 0) Compact(first_);
  return Holds(node) ? node.listSlot_ - first_ : count_;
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
  first_ = holes_ = count_ = 0;
}

void ChildList::Compact(std::size_t room) const {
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
}

}  // namespace engine
