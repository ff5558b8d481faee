#pragma once

#include <functional>
#include <span>
#include <type_traits>

namespace GameBase::UtilsExt::CollectionExtensions {

/// In order. Without an action it does nothing.
template <class T>
void ForEach(std::span<T> array, const std::type_identity_t<std::function<void(T&)>>& action) {
  if (!action) return;
  for (T& element : array) action(element);
}

}  // namespace GameBase::UtilsExt::CollectionExtensions
