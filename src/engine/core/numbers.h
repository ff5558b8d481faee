#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// Cuts off the fraction. Unlike a cast it is defined for every input: the ends saturate and NaN gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

inline int FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return Truncate(std::nearbyint(value)); }

// 32-bit arithmetic that wraps round, for numbers that come from outside.
constexpr int WrappingAdd(int a, int b) { return static_cast<int>(std::int64_t{a} + b); }
constexpr int WrappingSubtract(int a, int b) { return static_cast<int>(std::int64_t{a} - b); }
constexpr int WrappingMultiply(int a, int b) { return static_cast<int>(std::int64_t{a} * b); }

}  // namespace engine
