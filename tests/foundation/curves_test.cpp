#include "foundation/curves/axis_curves.h"
#include "foundation/curves/bezier.h"
#include "foundation/curves/complex_curve.h"
#include "foundation/curves/pre_setting_anime_curve.h"
#include "foundation/curves/scaleable_anime_curve.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::MathExt::EasyMath;
using testing::Optional;
using testing_support::Near;
using CurvesTest = testing_support::WorldTest;

constexpr float kUpward = engine::kPi / 2;

TEST_F(CurvesTest, BinomialsAreExactWhileTheyFit) {
  const std::array<std::uint32_t, 3> cases[] = {{5, 2, 10},
                                                {3, 4, 0},
                                                {0, 3, 1},
                                                {20, 10, 184756},
                                                {34, 17, 2333606220},
                                                {UINT32_MAX, UINT32_MAX - 1, UINT32_MAX},
                                                {UINT32_MAX, 1 << 30, UINT32_MAX}};
  for (const auto& [n, k, ways] : cases) EXPECT_EQ(Binomial::C(n, k), ways) << n;
  EXPECT_EQ(Factorial::CalculateFactorial(13), 1932053504u);
  EXPECT_EQ(Factorial::CalculateFactorial(UINT32_MAX), 0u);
}

TEST_F(CurvesTest, Beziers) {
  EXPECT_EQ(ThreePointBezierVec2::CurveUp.InterpolationPos(1.5f), (Vector2{0, 200}));
  EXPECT_EQ(ThreePointBezierVec2::CurveLeftDown.InterpolationPos(0.5f), (Vector2{-87.5f, -37.5f}));

  const auto points = std::make_shared<std::vector<Vector2>>();
  const UnlimitedPointBezier curve(points);
  EXPECT_THROW(curve.InterpolationPos(0), engine::RangeError);
  *points = {{0, 0}, {1, 2}, {2, 0}};
  EXPECT_EQ(curve.InterpolationPos(0.5f), (Vector2{1, 1}));
  EXPECT_EQ(curve.InterpolationPos(2), (Vector2{-4, -4}));
}

TEST_F(CurvesTest, EachFlightHasItsShape) {
  // Facing +x, so a frame's right is the world's -z.
  const Vector3 start{0, 1, 0}, target{12, 1, 0};
  const UVNAxisCurve_Rainbow rainbow(1, start, target, kUpward);
  const ConstCurve arc(1, start, target, 0), shortArc(1, start, {4, 1, 0}, -kUpward);
  const SerpentineCurve hops(1, start, target);
  const UVNAxisCurve axis(1, start, target, 0);
  const UVNAxisCurve_Accelerate accelerate(1, start, target, kUpward);
  const UVNAxisCurve_Cyclone cyclone(1, start, target);
  const UVNAxisCurve_Serpentine serpentine(1, start, target);
  const std::tuple<const ConstCurve&, float, Vector3> cases[] = {{arc, 0.5f, {10, 1, 0}},
                                                                 {arc, 0.125f, {2.125f, 1, 0}},
                                                                 {arc, 1, target},
                                                                 {shortArc, 0.5f, {2, 1.75f, 0}},
                                                                 {hops, 0.5f, {6, 4, 0}},
                                                                 {axis, 0.5f, {3, 1, -4}},
                                                                 {rainbow, 0.7f, {5.88f, 6, 0}},
                                                                 {rainbow, 1, {12.1f, 1, 0}},
                                                                 {accelerate, 0.3f, {3.6f, 4, 0}},
                                                                 {accelerate, 0.45f, {7.8f, 2.5f, 0}},
                                                                 {accelerate, 0.6f, target},
                                                                 {cyclone, 0, {0, -1, 2}},
                                                                 {cyclone, 1, target},
                                                                 {serpentine, 0, {0, 1, 1.5f}},
                                                                 {serpentine, 0.125f, {0.1875f, 1, -1.3125f}}};
  for (const auto& [curve, time, position] : cases) {
    EXPECT_THAT(curve.UpdateCurvePosByNormalizedTime(time), Optional(Near(position))) << time;
    EXPECT_EQ(curve.UpdateCurvePosByNormalizedTime(1.01f), std::nullopt);
  }
}

TEST_F(CurvesTest, AFlightKeepsItsTimeAndItsStartWhenRetargeted) {
  UVNAxisCurve flight(2, {1, 0, 0}, {1, 0, 8}, 0, {});
  const UVNAxisCurve other(2, {50, 0, 0}, {}, 0);
  EXPECT_EQ(flight.UpdateCurvePosByDeltaTime(2), std::nullopt);
  flight.UpdateCurvePosByDeltaTime(0.5f);
  flight.ResetTargetVector({9, 0, 0}, Vector3::One());
  EXPECT_THAT(flight.UpdateCurvePosByDeltaTime(0.5f), Optional(Near({3, 0, 0})));
  flight.Clear();
  EXPECT_THROW(flight.EvaluateCurve(0), engine::NullReferenceError);

  Straightline line(1, {}, {9, 0, 0}, 10);
  line.ResetTargetVector({1, 0, 3}, Vector3::Right());
  for (int call = 0; call < 2; ++call) EXPECT_THAT(line.UpdateCurvePosByDeltaTime(2), Optional(Near({1, 0, 20})));
}

TEST_F(CurvesTest, AComplexCurveEasesGroundAndHeightApart) {
  using Ease = ComplexCurve::CurveEaseType;
  const auto halfWay = [](Ease ground, Ease height) {
    return *ComplexCurve(2, {0, 2, 0}, {8, 10, 0}, ground, height).UpdateCurvePosByDeltaTime(1);
  };
  EXPECT_THAT(halfWay(Ease::easeInQuad, Ease::easeOutQuad), Near({2, 8, 0}));
  EXPECT_THAT(halfWay(Ease::DEFAULT, Ease::rolling), Near({0, 3, 0}));
  EXPECT_THAT(halfWay(Ease::rolling, Ease::DEFAULT),
              testing::AnyOf(Near({2.1797f, 0, 3.889f}, 1e-3f), Near({2.1797f, 0, -3.889f}, 1e-3f)));
}

TEST_F(CurvesTest, PopUpsWriteEachValueOnlyWhileItsPartLasts) {
  PreSettingAnimeCurve popUp(10, 0, 1, 2);
  Vector2 position;
  float alpha = -1, scale = -1;
  EXPECT_TRUE(popUp.UpdateAllCurve(1, position, alpha, scale));
  EXPECT_EQ(std::pair(alpha, scale), std::pair(-1.f, 3.f));
  EXPECT_TRUE(popUp.UpdateAllCurve(5.5f, position, alpha, scale));
  EXPECT_THAT(Vector3::From(position, scale), Near({200, 20, 3}));
  EXPECT_NEAR(alpha, 0.3762, 1e-3);
  EXPECT_FALSE(popUp.UpdateAllCurve(3.5f, position, alpha, scale));

  PreSettingAnimeCurveUpgrade(1, kUpward).UpdatePos(0.5f, position);
  EXPECT_THAT(Vector3::From(position), Near({0, -250, 0}));
  PreSettingAnimeCurve_UP(1, 0, 0.2f).UpdatePos(0.9f, position);
  EXPECT_EQ(position, (Vector2{100, 60}));
}

TEST_F(CurvesTest, AScaleableCurveBendsAndIsStretched) {
  ScaleableAnimeCurve curve(10, {2, 0, -0.05f}, 0, 0);
  EXPECT_THAT(curve.ScaleCurvePosByCurrentTime(7), Optional(Near({1.82f, 0.049f, -0.049f})));
  EXPECT_EQ(curve.ScaleCurvePosByCurrentTime(10), std::nullopt);
  EXPECT_THAT(curve.OffsetCurvePosByDeltaTime(7), Optional(Near({3.22f, -0.014f, 0.028f})));
  EXPECT_THAT(ScaleableAnimeCurve(1, Vector3::One(), 0, 90).EvaluateCurve(0.7f), Near({0.49f, 0.91f, 0.49f}));
}

}  // namespace
