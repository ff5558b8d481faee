#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/value.h"

/// Sorts described objects by the names of their properties. A key with "!" in front sorts downward. Flags, integers
/// and texts count, absent text before any other; a key of another kind leaves the decision to the next.
namespace SortUtil {

using Keys = std::vector<std::string>;

// Each of these three gives -1, 0 or 1. A name that an object lacks throws a KeyNotFoundError.
int Sort(std::int64_t a, std::int64_t b, bool isDesc);
int Sort(const engine::Value& a, const engine::Value& b, const std::string& key);
int Sort(const engine::Value& a, const engine::Value& b, const Keys& keys);

/// In place. An error leaves the list as it was.
template <class T>
std::vector<T>& Sort(std::vector<T>& list, const Keys& keys) {
  std::vector<T> sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return Sort(a, b, keys) < 0; });
  return list = std::move(sorted);
}

/// A sorted copy.
template <class T>
std::vector<T> Sort(std::span<const T> array, const Keys& keys) {
  std::vector<T> list(array.begin(), array.end());
  Sort(list, keys);
  return list;
}

}  // namespace SortUtil
