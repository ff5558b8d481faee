#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// Items in order, in blocks that double in size: an item stays where it is while more are added, a few allocations
/// hold many, and one item alone takes only its own room.
template <class T>
class BlockList {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t index) {
    const auto [block, offset] = Locate(index);
    return blocks_[block][offset];
  }
  const T& operator[](std::size_t index) const {
    const auto [block, offset] = Locate(index);
    return blocks_[block][offset];
  }

  void push_back(T item) {
    const auto [block, offset] = Locate(size_);
    if (block == blocks_.size()) blocks_.emplace_back().reserve(std::size_t{1} << block);
    blocks_[block].push_back(std::move(item));  // Within the room reserved: the block does not move.
    ++size_;
  }

  /// Keeps the first `count` items, and gives back the blocks that held only later ones.
  void Truncate(std::size_t count) {
    if (count >= size_) return;
    const auto [block, offset] = Locate(count);
    blocks_[block].erase(blocks_[block].begin() + static_cast<std::ptrdiff_t>(offset), blocks_[block].end());
    blocks_.resize(offset == 0 ? block : block + 1);
    size_ = count;
  }

  void clear() {
    blocks_.clear();
    size_ = 0;
  }

 private:
  /// Block k holds the items from 2^k - 1 on.
  static std::pair<std::size_t, std::size_t> Locate(std::size_t index) {
    const std::size_t block = static_cast<std::size_t>(std::bit_width(index + 1)) - 1;
    return {block, index + 1 - (std::size_t{1} << block)};
  }

  std::vector<std::vector<T>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace engine
