#include "foundation/curves/bezier.h"

#include <algorithm>

namespace GameBase::MathExt::EasyMath {

using engine::Vector2;

std::uint32_t Factorial::CalculateFactorialRange(std::uint32_t n, std::uint32_t k) {
  std::uint32_t product = 1;
  // A few dozen factors hold enough twos to wrap the product to 0 for good.
  for (; n > k && product != 0; --n) product *= n;
  return product;
}

std::uint32_t Binomial::C(std::uint32_t n, std::uint32_t k) {
  if (n == 0) return 1;
  if (n < k) return 0;
  std::uint64_t ways = 1;
  for (std::uint32_t i = 0; i < std::min(k, n - k); ++i) {
    ways = ways * (n - i) / (i + 1);
    if (ways > UINT32_MAX) return UINT32_MAX;
  }
  return static_cast<std::uint32_t>(ways);
}

float Binomial::BinomialNormalizeExpansion(float t, std::uint32_t n, std::uint32_t k) {
  if (!(t >= 0 && t <= 1) || n < k) return -1;
  return std::pow(t, static_cast<float>(k)) * std::pow(1 - t, static_cast<float>(n - k));
}

Vector2 ThreePointBezierVec2::GetPointWithNormalizedInterpolation(Vector2 point1, Vector2 point2, Vector2 point3,
                                                                  float interpolation) {
  const float t = engine::Clamp01(interpolation), rest = 1 - t;
  return point1 * (3 * t * rest * rest) + point2 * (3 * t * t * rest) + point3 * (t * t * t);
}

}  // namespace GameBase::MathExt::EasyMath
