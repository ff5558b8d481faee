#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/math/vector.h"

namespace GameBase::MathExt::EasyMath {

/// Both wrap round at 32 bits.
namespace Factorial {

/// n × (n - 1) × ... × (k + 1).
std::uint32_t CalculateFactorialRange(std::uint32_t n, std::uint32_t k);
inline std::uint32_t CalculateFactorial(std::uint32_t num) { return CalculateFactorialRange(num, 0); }

}  // namespace Factorial

namespace Binomial {

/// 1 whenever `n` is 0, and all bits set for a result that does not fit.
std::uint32_t C(std::uint32_t n, std::uint32_t k);
/// t^k × (1 - t)^(n - k), or -1 when `t` is outside [0, 1] or `k` is above `n`.
float BinomialNormalizeExpansion(float t, std::uint32_t n, std::uint32_t k);

}  // namespace Binomial

/// Cubic curves from the origin, in screen-like units.
namespace ThreePointBezierVec2 {

/// `interpolation` is clamped to [0, 1].
engine::Vector2 GetPointWithNormalizedInterpolation(engine::Vector2 point1, engine::Vector2 point2,
                                                    engine::Vector2 point3, float interpolation);

struct CurveFree {
  engine::Vector2 point1, point2, point3;

  engine::Vector2 InterpolationPos(float interpolation) const {
    return GetPointWithNormalizedInterpolation(point1, point2, point3, interpolation);
  }
};

inline constexpr engine::Vector2 mc_startPoint{0, 0};
inline constexpr engine::Vector2 mc_directUp{0, 50}, mc_directDown{0, -50};
inline constexpr engine::Vector2 mc_directRight{100, 0}, mc_directLeft{-100, 0};

inline constexpr CurveFree CurveUp{mc_directUp, mc_directUp * 2, mc_directUp * 4};
inline constexpr CurveFree CurveDown{mc_directDown, mc_directDown * 2, mc_directDown * 3};
inline constexpr CurveFree CurveLeft{mc_directLeft, mc_directLeft * 2, mc_directLeft * 3};
inline constexpr CurveFree CurveRight{mc_directRight, mc_directRight * 2, mc_directRight * 3};

/// Out to one side, and then up or down.
constexpr CurveFree Bend(engine::Vector2 side, engine::Vector2 then) { return {side, side + then, side + then * 3}; }

inline constexpr CurveFree CurveRightDown = Bend(mc_directRight, mc_directDown);
inline constexpr CurveFree CurveRightUp = Bend(mc_directRight, mc_directUp);
inline constexpr CurveFree CurveLeftDown = Bend(mc_directLeft, mc_directDown);
inline constexpr CurveFree CurveLeftUp = Bend(mc_directLeft, mc_directUp);

}  // namespace ThreePointBezierVec2

/// A curve of any degree in the plane or in space. It shares its list of points with the caller.
template <engine::AnyVector Point>
class UnlimitedPointBezier {
 public:
  explicit UnlimitedPointBezier(std::shared_ptr<std::vector<Point>> points) : pointList(std::move(points)) {}

  /// Meaningful from 0 to 1 only. Throws a RangeError without points.
  Point InterpolationPos(float interpolation) const {
    if (!pointList || pointList->empty()) engine::ThrowBadIndex(0, 0);
    const auto degree = static_cast<std::uint32_t>(pointList->size() - 1);
    Point sum;
    for (std::uint32_t i = 0; i <= degree; ++i) {
      sum += (*pointList)[i] * static_cast<float>(Binomial::C(degree, i)) *
             Binomial::BinomialNormalizeExpansion(interpolation, degree, i);
    }
    return sum;
  }

 private:
  std::shared_ptr<std::vector<Point>> pointList;
};

}  // namespace GameBase::MathExt::EasyMath
