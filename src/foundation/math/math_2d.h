#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

/// Shapes in the plane. Shapes that only touch collide.
namespace GameBase::MathExt::Math2d {

using engine::Vector2;

struct LineSegment {
  Vector2 start, end;
};

struct Circle {
  Vector2 center;
  float radius = 0;
};

struct Sector {
  struct Sides {
    Vector2 sideDir1, sideDir2;
  };

  /// `dir` is the middle line, of length 1.
  Sector(Vector2 center, float radius, Vector2 dir, float halfAngleRad);

  /// `centerDir` turned by the angle, and by its opposite.
  static Sides RotateDir(Vector2 centerDir, float cosine, float sine);
  static Sides RotateDir(Vector2 centerDir, float halfAngle);
  Circle ToCircle() const { return {center, radius}; }

  Vector2 center;
  float radius;
  Vector2 sideDir1, sideDir2, dir;
  float cosHalfAngle;
};

/// A box that lies along `axis`, which has length 1.
struct Obb {
  /// Picks the constructor that starts from the middle of one end.
  struct FromSide {};

  Obb(Vector2 center, Vector2 axisDir, float width, float height)
      : center(center), exterts{width / 2, height / 2}, axis(axisDir) {}
  Obb(Vector2 sideCenter, Vector2 axisDir, float halfWidth, float length, FromSide)
      : center((sideCenter + (sideCenter + axisDir * length)) * 0.5f), exterts{halfWidth, length / 2}, axis(axisDir) {}

  Vector2 center;
  Vector2 exterts;  ///< Half the extent across the axis, and half the extent along it.
  Vector2 axis;
};

constexpr float VectorDot(Vector2 a, Vector2 b) { return engine::Dot(a, b); }

bool CollisionTest(const Circle& a, const Circle& b);
bool CollisionTest(const Circle& circle, const LineSegment& segment);
bool CollisionTest(const Sector& sector, const Circle& circle);
bool CollisionTest(const Obb& box, const Circle& circle);

/// The point of the segment that is closest to the circle's centre.
Vector2 Closest_LineSegment_Circle(const Circle& circle, const LineSegment& segment);
Vector2 ClosestPointOnObb(const Obb& box, Vector2 point);
/// The tolerance is absolute, so it is tighter for a longer segment.
bool IsPointOnSegment(Vector2 point, Vector2 start, Vector2 end);

using Points = std::optional<std::vector<Vector2>>;

/// From the segment's start to its end. An empty list when its line cuts the circle but the segment does not reach
/// it; nothing for any other miss. A segment without length gives itself when it lies inside.
Points Intersect_LineSegment_Circle(const Circle& circle, const LineSegment& segment);
/// For the whole line through the segment, by rising x, or by rising y when it is vertical.
Points Intersect_Line_Circle(const Circle& circle, const LineSegment& line);

}  // namespace GameBase::MathExt::Math2d
