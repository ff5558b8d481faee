#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// A stack whose first `N` items live in place, so that the usual shallow walk allocates nothing, while a deep one goes
/// on in a vector of its own.
template <class T, std::size_t N>
class InlineStack {
 public:
  bool empty() const { return size_ == 0; }

  void push(const T& item) {
    if (size_ < N) {
      near_[size_] = item;
    } else {
      far_.push_back(item);
    }
    ++size_;
  }

  /// The item pushed last, which leaves the stack.
  T pop() {
    --size_;
    if (size_ < N) return near_[size_];
    T item = far_.back();
    far_.pop_back();
    return item;
  }

 private:
  std::array<T, N> near_{};
  std::vector<T> far_;
  std::size_t size_ = 0;
};

}  // namespace engine
