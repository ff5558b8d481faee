#include "engine/render/camera.h"
#include "foundation/math/easing.h"
#include "foundation/math/easy_math.h"
#include "foundation/math/math_2d.h"
#include "foundation/math/math_lib.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::MathExt;
using engine::kPi;
using engine::Vector2;
using engine::Vector3;
using testing_support::Near;
using MathTest = testing_support::WorldTest;

TEST_F(MathTest, ShapesCollideWhenTheyTouch) {
  using namespace Math2d;
  EXPECT_TRUE(CollisionTest(Circle{{0, 0}, 1}, Circle{{2, 0}, 1}));
  EXPECT_FALSE(CollisionTest(Circle{{0, 0}, 1}, Circle{{2.0001f, 0}, 1}));

  const Sector sector({0, 0}, 1, {1, 0}, kPi / 4);
  const std::pair<Vector2, bool> cases[] = {
      {{0.5f, 0.4f}, true}, {{0.5f, -0.6f}, true}, {{0, 0}, true}, {{0, 1}, false}, {{1.2f, 0}, false}};
  for (const auto& [center, hit] : cases) EXPECT_EQ(CollisionTest(sector, Circle{center, 0.1f}), hit);

  const Obb box({0, 0}, {1, 0}, 1, 4, Obb::FromSide());
  EXPECT_EQ(ClosestPointOnObb(box, {9, -9}), (Vector2{4, -1}));
  EXPECT_TRUE(CollisionTest(box, Circle{{2, 2}, 1}));
  EXPECT_TRUE(IsPointOnSegment({1, 1}, {0, 0}, {2, 2}));
  EXPECT_FALSE(IsPointOnSegment({3, 3}, {0, 0}, {2, 2}));
}

TEST_F(MathTest, SegmentsAndLinesCutACircle) {
  using namespace Math2d;
  using List = std::vector<Vector2>;
  const Vector2 left{-4, 1}, right{6, 1};
  const struct {
    LineSegment segment;
    Points onSegment, onLine;
  } cases[] = {{{{9, 1}, {-9, 1}}, List{right, left}, List{left, right}},
               {{{1, 1}, {9, 1}}, List{right}, List{left, right}},
               {{{7, 1}, {9, 1}}, List{}, List{left, right}},
               {{{-9, 6}, {9, 6}}, List{{1, 6}}, List{{1, 6}}},
               {{{4, 9}, {4, 0}}, List{{4, 5}}, List{{4, -3}, {4, 5}}},
               {{{-9, 7}, {9, 7}}, std::nullopt, std::nullopt}};
  for (const auto& [segment, onSegment, onLine] : cases) {
    EXPECT_EQ(Intersect_LineSegment_Circle({{1, 1}, 5}, segment), onSegment);
    EXPECT_EQ(Intersect_Line_Circle({{1, 1}, 5}, segment), onLine);
  }
}

TEST_F(MathTest, PowersOfTwoAndBits) {
  using namespace MathLib;
  const std::array<int, 3> cases[] = {{-3, 0, 0}, {1, 1, 1}, {8, 8, 8}, {9, 8, 16}, {INT32_MAX, 1 << 30, 0}};
  for (const auto& [x, floor, ceil] : cases)
    EXPECT_EQ(std::pair(FloorPowerOfTwo(x), CeilPowerOfTwo(x)), std::pair(floor, ceil));
  EXPECT_EQ(EasyMath::NextPowerOf2(0), 1u);
  EXPECT_EQ(EasyMath::NextPowerOf2((1u << 30) + 1), 1u << 31);
  EXPECT_EQ(EasyMath::NextPowerOf2((1u << 31) + 1), UINT32_MAX);
  EXPECT_EQ(BitReverse(65537), INT32_MIN + 32768);
  EXPECT_EQ(EasyMath::BytesToUInt32("\x01\x02\xFF", 0), 0xFF0201u);
  EXPECT_EQ(EasyMath::BytesToUInt16("\x01", 5), 0);
  EXPECT_EQ(EasyMath::DecodeUInt32ToString("ok", -1), "[ffffffff]ok[-]");
}

TEST_F(MathTest, AnglesDirectionsAndMatrices) {
  using namespace MathLib;
  EXPECT_FLOAT_EQ(CalculateYaw({-2, 5, 0}), 1.5f * kPi);
  EXPECT_FLOAT_EQ(CalculateYaw({0, 5, 0}), kPi / 2);
  EXPECT_NEAR(CalculatePitch({1, 1, 0}), 1.75f * kPi, 1e-5);
  EXPECT_EQ(NormalizeAngle(-90), 270);
  EXPECT_EQ(NormalizeAngle(-1e-10f), 0);
  EXPECT_EQ(GetDirection({2, 2}, {2, 2}), Vector2::One());
  EXPECT_EQ(GetDirection_XOZ({2, 0, 2}, {2, 7, 2}), Vector3::Left());

  const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
  EXPECT_THAT(TransformCoordXY(CreateFromSRT({2, 3, 4}, yaw, {10, 0, 0}), {1, 1, 9}), Near({10, 3, -2}));
  const Matrix3x3 both = Mul(ToMatrix3(yaw), ToMatrix3(pitch));
  EXPECT_THAT((Vector3{both.m01, both.m11, both.m21}), Near(yaw * pitch * Vector3::Up()));
}

TEST_F(MathTest, EasingsMatchTheirFormulas) {
  using namespace EasyMath;
  const struct {
    float (*ease)(float, float, float);
    std::array<float, 4> values;  ///< At 0, 0.3, 0.8 and 1.
  } cases[] = {
      {easeInOutQuad, {2, 2.72f, 5.68f, 6}},        {easeOutCubic, {2, 4.628f, 5.968f, 6}},
      {easeInQuart, {2, 2.0324f, 3.6384f, 6}},      {easeInOutQuint, {2, 2.1555f, 5.9795f, 6}},
      {easeInOutSine, {2, 2.8244f, 5.618f, 6}},     {easeOutExpo, {2, 5.5f, 5.9844f, 5.9961f}},
      {easeOutCirc, {2, 4.8566f, 5.9192f, 6}},      {easeOutBounce, {2, 4.7225f, 5.76f, 6}},
      {easeInOutBounce, {2, 2.18f, 5.545f, 6}},     {easeInBack, {2, 1.6792f, 3.1768f, 6}},
      {easeInOutBack, {2, 1.6847f, 6.3702f, 6}},    {easeOutElastic, {2, 5.5f, 6.0078f, 6}},
      {easeInOutElastic, {2, 1.9375f, 5.9688f, 6}}, {spring, {2, 5.0457f, 5.8894f, 6}},
  };
  for (const auto& [ease, values] : cases) {
    const std::array eased{ease(2, 6, 0), ease(2, 6, 0.3f), ease(2, 6, 0.8f), ease(2, 6, 1)};
    EXPECT_THAT(eased, testing::Pointwise(testing::FloatNear(1e-3f), values));
  }
  EXPECT_EQ(linear(0, 10, 1.5f), 10);
  EXPECT_EQ(easeInQuad(0, 10, 1.5f), 22.5f);
  EXPECT_EQ(clerp(350, 10, 0.5f), 360);
  EXPECT_EQ(clerp(10, 350, 0.5f), 0);
  EXPECT_NEAR(punch(2, 0.075f), 1.1892, 1e-3);
}

TEST_F(MathTest, PointsRaysAndRemainders) {
  using namespace EasyMath;
  const engine::Ray ray{{0, 0, 1}, Vector3::Forward()};
  EXPECT_EQ(EasyMath::Distance({3, 0, -3}, ray), 5);
  float distance = 0;
  EXPECT_EQ(GetNearestNodeFromRay(std::vector<Vector3>{{5, 0, 2}, {0, 2, 9}, {2, 0, 3}}, ray, distance),
            (Vector3{0, 2, 9}));
  EXPECT_EQ(distance, 2);
  EXPECT_TRUE(CheckPointsInLine({1, 2, 0}, {2, 4, 0}, {-1, -2, 0}));
  EXPECT_FALSE(CheckPointsInLine({1, 2, 0}, {2, 4, 0}, {7, 1, 0}));

  const std::pair<float, float> cases[] = {{-7, 7}, {10, 10}, {12, 8}, {20, 0}, {0x1p100f, 4}};
  for (const auto& [value, result] : cases) EXPECT_EQ(UnilateralCloseTo(10, value), result) << value;
}

TEST_F(MathTest, ScreenDirectionsFollowTheMainCamera) {
  using namespace EasyMath;
  EXPECT_EQ(JoystickDegreeToDirection(0), std::nullopt);
  EXPECT_EQ(WorldPosToScreenDegree({}, {1, 0, 0}), Vector2::Up());

  Spawn(R"({"tag": "MainCamera", "rotation": [0, 90, 0], "components": [{"type": "Camera"}]})");
  const auto near = [](Vector2 expected) {
    return testing::ResultOf([](Vector2 v) { return Vector3::From(v); }, Near(Vector3::From(expected), 1e-3f));
  };
  EXPECT_THAT(*JoystickDegreeToDirection(90), near({1, 0}));
  EXPECT_THAT(*JoystickDegreeToDirection(0), near({0, -1}));
  EXPECT_THAT(WorldPosToScreenDegree({5, 0, 0}, {5, -1, 0}), near({0, -1}));
  EXPECT_THAT(WorldPosToScreenDegree_Limited({5, 0, 0}, {5, 50, -900}), near(Vector2::One().normalized()));
}

}  // namespace
