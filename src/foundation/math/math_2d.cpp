/*
 * Tests flat shapes for contact and finds where lines cut circles. The contact tests reduce to one
 * comparison of squared distances: a closest-point function picks the point of the segment or box
 * nearest the circle's centre, and that distance is held against the radius. A sector is tested as
 * a full circle first, then by angle, then by its two straight sides. The intersection functions
 * return points in a fixed order and tell a miss apart by an empty optional.
 */
#include "foundation/math/math_2d.h"

namespace GameBase::MathExt::Math2d {
namespace {

// Of the values that are not negative, only zero and the smallest positive float pass a `<=`
// against this, so it guards divisions rather than giving a tolerance.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
constexpr bool IsWithin(Vector2 a, Vector2 b, float distance) { return (a - b).sqrMagnitude() <= distance * distance; }

/// `pointAt` of each square root of `square`, the negative one first.
template <class PointAt>
Points Roots(float square, PointAt pointAt) {
  // A negative `square`, or one that is not a number, fails both comparisons and gives nothing.
  if (square > 0) return std::vector{pointAt(-std::sqrt(square)), pointAt(std::sqrt(square))};
  return square == 0 ? Points(std::vector{pointAt(0)}) : std::nullopt;
}

}  // namespace

Sector::Sector(Vector2 center, float radius, Vector2 dir, float halfAngleRad)
    : center(center), radius(radius), dir(dir), cosHalfAngle(std::cos(halfAngleRad)) {
  const Sides sides = RotateDir(dir, halfAngleRad);
  sideDir1 = sides.sideDir1;
  sideDir2 = sides.sideDir2;
}

Sector::Sides Sector::RotateDir(Vector2 centerDir, float cosine, float sine) {
  // The opposite angle has the same cosine and the negated sine, so one pair of products serves
  // both sides.
  const Vector2 along = centerDir * cosine, across = Perpendicular(centerDir) * sine;
  return {along + across, along - across};
}

Sector::Sides Sector::RotateDir(Vector2 centerDir, float halfAngle) {
  return RotateDir(centerDir, std::cos(halfAngle), std::sin(halfAngle));
}

bool CollisionTest(const Circle& a, const Circle& b) { return IsWithin(a.center, b.center, a.radius + b.radius); }

bool CollisionTest(const Circle& circle, const LineSegment& segment) {
  return IsWithin(circle.center, Closest_LineSegment_Circle(circle, segment), circle.radius);
}

bool CollisionTest(const Sector& sector, const Circle& circle) {
  // Past this line the circle reaches the full disc, so the angle alone can settle the next test.
  if (!CollisionTest(sector.ToCircle(), circle)) return false;
  const Vector2 offset = circle.center - sector.center;
  // A larger cosine means a smaller angle from the middle line. When the centres coincide, the
  // division yields NaN, the comparison fails, and the side test finds distance 0 and gives true.
  if (sector.cosHalfAngle <= Dot(sector.dir, offset * (1 / offset.magnitude()))) return true;
  const auto touchesSide = [&](Vector2 side) {
    return CollisionTest(circle, LineSegment{sector.center, sector.center + side * sector.radius});
  };
  return touchesSide(sector.sideDir1) || touchesSide(sector.sideDir2);
}

bool CollisionTest(const Obb& box, const Circle& circle) {
  return IsWithin(circle.center, ClosestPointOnObb(box, circle.center), circle.radius);
}

Vector2 Closest_LineSegment_Circle(const Circle& circle, const LineSegment& segment) {
  const Vector2 span = segment.end - segment.start;
  const float pastStart = Dot(circle.center - segment.start, span);
  const float pastEnd = Dot(circle.center - segment.end, span);
  // The signs differ only when the centre projects between the ends. For the segment (0, 0) to (4,
  // 0) and the centre (1, 3) they are 4 and -12, and the point is (1, 0). A segment without length
  // gives 0 for both and falls through to its start.
  if (pastStart * pastEnd < 0) return segment.start + span / span.magnitude() * (pastStart / span.magnitude());
  return pastStart <= 0 ? segment.start : segment.end;
}

Vector2 ClosestPointOnObb(const Obb& box, Vector2 point) {
  // Clamps the offset's share along one unit direction, so a point inside the box comes back as
  // itself. For a box at the origin with axis (0, 1) and half extents (1, 2), the point (3, 1)
  // gives (1, 1).
  const auto part = [offset = point - box.center](Vector2 direction, float extent) {
    return direction * engine::Clamp(Dot(offset, direction), -extent, extent);
  };
  return box.center + part(box.axis, box.exterts.y) + part(Perpendicular(box.axis), box.exterts.x);
}

bool IsPointOnSegment(Vector2 point, Vector2 start, Vector2 end) {
  const Vector2 span = end - start, offset = point - start;
  // The middle term is the distance from the line times the segment's length: at length 10 the
  // point may lie less than 0.000001 off the line.
  return Dot(span, offset) >= 0 && std::abs(Dot(offset, Perpendicular(span))) < 0.00001f &&
         offset.sqrMagnitude() <= span.sqrMagnitude();
}

Points Intersect_LineSegment_Circle(const Circle& circle, const LineSegment& segment) {
  const auto [start, end] = segment;
  const Vector2 span = end - start;
  const float radiusSquared = circle.radius * circle.radius;
  // A segment without length has no direction to divide out, so it is handled as a point; one
  // exactly on the circle gives nothing.
  if (span.sqrMagnitude() <= kSmallest) {
    return (start - circle.center).sqrMagnitude() < radiusSquared ? Points(std::vector{start}) : std::nullopt;
  }

  const Vector2 direction = span / span.magnitude();
  // The signed distance from the centre to the line; its sign puts `foot` on the correct side.
  const float distance = Dot(start - circle.center, Perpendicular(direction));
  const Vector2 foot = circle.center + Perpendicular(direction) * distance;
  // For a point on the line, the vectors to the two ends oppose each other only between them; at
  // an end the product is 0, which counts.
  const auto isBetweenEnds = [&](Vector2 point) { return Dot(segment.start - point, segment.end - point) <= 0; };
  if (std::abs(distance) == circle.radius && isBetweenEnds(foot)) return std::vector{foot};
  // A tangent whose foot lies beyond the ends also leaves here with nothing.
  if (!(std::abs(distance) < circle.radius)) return std::nullopt;

  // Half the chord, by Pythagoras: radius 5 and distance 3 give 4.
  const Vector2 half = direction * std::sqrt(radiusSquared - distance * distance);
  std::vector points{foot - half, foot + half};
  std::erase_if(points, [&](Vector2 point) {
    return !isBetweenEnds(point) || (point - segment.start).sqrMagnitude() > span.sqrMagnitude();
  });
  return points;
}

Points Intersect_Line_Circle(const Circle& circle, const LineSegment& line) {
  // Working relative to the centre drops it from the equations; it is added back to each result.
  const Vector2 a = line.start - circle.center, b = line.end - circle.center;
  const float radiusSquared = circle.radius * circle.radius;
  // A vertical line has no slope, so y is solved directly. Two equal points also land here and are
  // treated as a vertical line.
  if (std::abs(b.x - a.x) <= kSmallest) {
    return Roots(radiusSquared - a.x * a.x, [&](float root) { return Vector2{line.start.x, circle.center.y + root}; });
  }

  const float slope = (b.y - a.y) / (b.x - a.x);
  const float intercept = a.y - a.x * slope;
  const float quadratic = slope * slope + 1, linear = 2 * slope * intercept;
  // Putting the line into x² + y² = r² leaves a quadratic in x, and this is its discriminant. With
  // slope 0, intercept 3 and radius 5 it is 64, whose roots -8 and 8 give x = -4 and 4. The
  // divisor is at least 2, so the negative root has the smaller x.
  return Roots(linear * linear - 4 * quadratic * (intercept * intercept - radiusSquared), [&](float root) {
    const float x = (root - linear) / (2 * quadratic);
    return circle.center + Vector2{x, slope * x + intercept};
  });
}

}  // namespace GameBase::MathExt::Math2d
