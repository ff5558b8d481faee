/*
 * Checks the math types on fixed inputs against answers worked out beforehand, within a small
 * tolerance where rounding enters. The expected values also pin down conventions that callers rely
 * on: angles in degrees, forward along +z, right along +x. Random numbers are drawn through static
 * calls and tested inside a world fixture; the other tests stand alone.
 */
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing_support::Near;

TEST(Quaternion, TurnsAboutZThenXThenY) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Near(Vector3::Right()));
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Near(Vector3::Down()));
  // Z takes right to up, x takes up to forward, and y takes forward to right again. Turning about
  // y first would end at left instead.
  EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Near(Vector3::Right()));
}

TEST(Quaternion, ReadsEulerAnglesBackWithinOneTurn) {
  // At a pitch of 90, yaw and roll turn about one axis, so roll reads as 0 and yaw as 50 - 20 =
  // 30; at -90 they add up to 70.
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, 400}, {350, 340, 40}},
                                               {{0, 360, 0}, {0, 0, 0}},     {{120, 0, 0}, {60, 180, 180}},
                                               {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}}};
  for (const auto& [set, read] : cases) EXPECT_THAT(Quaternion::Euler(set).eulerAngles(), Near(read, 0.01f));
}

TEST(Quaternion, LooksInEveryDirection) {
  for (const Vector3 direction : {Vector3{1, 2, 3}, Vector3::Up(), Vector3::Down(), Vector3::Back()}) {
    EXPECT_THAT(Quaternion::LookRotation(direction) * Vector3::Forward(), Near(direction.normalized()));
  }
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
  // 270 degrees is a quarter turn the other way, so the short way round leads through -30.
  EXPECT_NEAR(Angle(RotateTowards({}, Quaternion::Euler(0, 270, 0), 30), Quaternion::Euler(0, -30, 0)), 0, 0.01);
}

TEST(Matrix, ProjectsAndInverts) {
  const Matrix4 pose = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  EXPECT_THAT(pose.MultiplyPoint({0, 0, 1}), Near({3, 2, 3}));
  EXPECT_THAT(pose.inverse().MultiplyPoint({3, 2, 3}), Near({0, 0, 1}));
  // The scale makes the size {2, 4, 6}, then the quarter turn swaps x and z.
  EXPECT_THAT((Bounds{{}, {1, 2, 3}}.Transformed(pose).size), Near({6, 4, 2}));
  EXPECT_THAT(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({2, 1, -1}), Near({1, 1, -1}));
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 90; ++frame) {
    const float before = std::exchange(value, SmoothDamp(value, 10.f, velocity, 0.3f, 1.f / 30));
    ASSERT_GE(value, before);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Curve, InterpolatesStepsAndClamps) {
  // Two keys at time 2 make a step from 4 to 10, and the later one counts at 2 itself. At 0.5, a
  // quarter of the way with flat tangents, the blend is 0.15625, and 4 times that is 0.625.
  const Curve curve({{0, 0, 0, 0}, {2, 4, 0, 0}, {2, 10, 0, 1}, {3, 11, 1, 0}});
  for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.5f, 0.625f}, {2.f, 10.f}, {2.5f, 10.5f}, {9.f, 11.f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
}

TEST(Color, ParsesHtml) {
  EXPECT_EQ(Color::FromHtml("#f00"), Color::Red());
  EXPECT_EQ(Color::FromHtml("#00FF0033"), (Color{0, 1, 0, 0.2f}));
  EXPECT_EQ(Color::FromHtml("Blue"), Color::Blue());
  for (const char* text : {"", "#", "#12345", "#-1-1-1", "f00", "#1234567890"})
    EXPECT_FALSE(Color::FromHtml(text)) << text;
}

using RandomTest = testing_support::WorldTest;

TEST_F(RandomTest, RepeatsWithItsSeedAndKeepsToItsRanges) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> numbers(200);
    for (int& number : numbers) number = Random::Range(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_EQ(numbers, draw());
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), testing::ElementsAre(-1, 0, 1));
  // Ends given in the wrong order still span 2 to 3.
  EXPECT_THAT(Random::Range(3.f, 2.f), testing::FloatNear(2.5f, 0.5f));
}

}  // namespace
}  // namespace engine
