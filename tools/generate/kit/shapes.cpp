/*
 * Builds shapes as functions that give a signed distance for a point. Each operator wraps copies
 * of its operands in a new function, so a combined shape does not depend on the ones it was made
 * from. Polygons and strokes share one distance to a chain of lines, and curves, stars and digits
 * are reduced to those.
 */
#include "kit/shapes.h"

#include <utility>

namespace generate {
namespace {

// Projects the point onto each segment, clamped to its ends, which is what makes stroke ends
// round. Squared lengths are compared, so one root is enough. Fewer than two points give infinity.
float DistanceToLines(const std::vector<Vec2>& points, Vec2 p) {
  float nearest = INFINITY;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = points[i] - points[i - 1], offset = p - points[i - 1];
    const Vec2 gap = offset - along * Saturate(glm::dot(offset, along) / glm::dot(along, along));
    nearest = std::min(nearest, glm::dot(gap, gap));
  }
  return std::sqrt(nearest);
}

// Counts the edges crossed by a ray towards positive x: an odd number means inside. The loop must
// repeat its first point at the end.
bool Encloses(const std::vector<Vec2>& loop, Vec2 p) {
  bool inside = false;
  for (size_t i = 1; i < loop.size(); ++i) {
    const Vec2 a = loop[i - 1], b = loop[i];
    // One end must be above `p.y` and the other not, so a corner shared by two edges is not
    // counted twice, and a level edge is skipped before it could divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

// Draws within about 0.4 to each side and 0.7 up and down, before the stroke's width. Arc angles
// are in turns, and an arc whose second angle is smaller runs clockwise. A nine is a six turned by
// half a turn.
Shape Digit(char digit, float width) {
  const auto line = [&](std::vector<Vec2> points) { return Stroke(std::move(points), width); };
  const auto arc = [&](Vec2 centre, Vec2 radii, float fromTurns = 0, float toTurns = 1) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 20; ++i) points.push_back(centre + radii * Polar(mix(fromTurns, toTurns, Fraction(i, 20))));
    return line(points);
  };
  switch (digit) {
    case '0': return arc({0, 0}, {0.4f, 0.7f});
    case '1': return line({{-0.25f, 0.45f}, {0.08f, 0.7f}, {0.08f, -0.7f}});
    case '2':
      return arc({0, 0.33f}, {0.37f, 0.37f}, 0.46f, -0.1f) + line({{0.3f, 0.11f}, {-0.38f, -0.7f}, {0.4f, -0.7f}});
    case '3': return arc({0, 0.37f}, {0.34f, 0.33f}, 0.42f, -0.27f) + arc({0, -0.33f}, {0.39f, 0.37f}, 0.27f, -0.43f);
    case '4': return line({{0.22f, -0.7f}, {0.22f, 0.7f}, {-0.43f, -0.3f}, {0.43f, -0.3f}});
    case '5':
      return line({{0.33f, 0.7f}, {-0.26f, 0.7f}, {-0.32f, 0.08f}}) +
             arc({-0.03f, -0.25f}, {0.42f, 0.45f}, 0.37f, -0.4f);
    case '6': return arc({0, -0.29f}, {0.39f, 0.41f}) + arc({0.25f, -0.25f}, {0.64f, 0.95f}, 0.25f, 0.5f);
    case '7': return line({{-0.4f, 0.7f}, {0.4f, 0.7f}, {-0.12f, -0.7f}});
    case '8': return arc({0, 0.38f}, {0.32f, 0.32f}) + arc({0, -0.32f}, {0.39f, 0.38f});
    default: return {[six = Digit('6', width)](Vec2 p) { return six(-p); }};
  }
}

}  // namespace

Shape Shape::Move(Vec2 offset) const {
  return {[shape = *this, offset](Vec2 p) { return shape(p - offset); }};
}

Shape Shape::Scale(float factor) const {
  // The distance has to be scaled back as well: a unit circle scaled by 2 and asked at (4, 0)
  // measures 1 at (2, 0), which becomes 2.
  return {[shape = *this, factor](Vec2 p) { return shape(p / factor) * factor; }};
}

Shape Shape::Grow(float amount) const {
  return {[shape = *this, amount](Vec2 p) { return shape(p) - amount; }};
}

Shape Shape::Outline(float width) const {
  // Dropping the sign makes both sides of the edge count alike, so half the width lies inside it
  // and half outside.
  return {[shape = *this, width](Vec2 p) { return std::abs(shape(p)) - width / 2; }};
}

Shape operator+(Shape a, Shape b) {
  return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); }};
}

Shape operator-(Shape a, Shape b) {
  // Negating the second shape turns it inside out, and the maximum keeps only what lies in both.
  return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Shape Circle(float radius, Vec2 centre) { return Ellipse(Vec2(radius), centre); }

Shape Ellipse(Vec2 radii, Vec2 centre) {
  return {[=](Vec2 p) {
    const Vec2 unit = (p - centre) / radii;
    const float reach = glm::length(unit);
    // Divides by the slope of `reach`, which makes it exact when both radii are equal. The centre
    // has no slope, so it returns the depth to the nearer side instead.
    return reach > 0 ? reach * (reach - 1) / glm::length(unit / radii) : -std::min(radii.x, radii.y);
  }};
}

Shape RoundedBox(Vec2 halfSize, float cornerRadius) {
  return {[=](Vec2 p) {
    // With half size (1, 1) and corner 0.2, the point (2, 0) gives (1.2, -0.8): the length is 1.2,
    // and taking off the corner leaves 1.
    const Vec2 beyond = glm::abs(p) - halfSize + cornerRadius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
  }};
}

Shape Polygon(std::vector<Vec2> corners) {
  // Closes the loop for both helpers. There must be at least one corner.
  corners.push_back(corners.front());
  return {[loop = std::move(corners)](Vec2 p) { return DistanceToLines(loop, p) * (Encloses(loop, p) ? -1 : 1); }};
}

Shape Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts a quarter turn round, so the first point is at the top, then alternates outer and
    // inner corners.
    corners.push_back(Polar(0.25f + Fraction(i, 2 * points), i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(corners);
}

Shape Stroke(std::vector<Vec2> points, float width) {
  return {[points = std::move(points), width](Vec2 p) { return DistanceToLines(points, p) - width / 2; }};
}

Shape Curve(const Spline<Vec2>& spline, float width) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 16; ++i) points.push_back(spline(Fraction(i, 16)));
  return Stroke(points, width);
}

Shape Digits(std::string_view digits, float strokeWidth) {
  constexpr float kAdvance = 1.2f;
  // Infinity is the neutral start for a union, which takes the minimum. With no digits the row
  // stays empty.
  Shape row{[](Vec2) { return INFINITY; }};
  // Centres the row: three digits stand at -1.2, 0 and 1.2.
  float x = -kAdvance * static_cast<float>(digits.size() - 1) / 2;
  for (const char digit : digits) {
    row = row + Digit(digit, strokeWidth).Move({x, 0});
    x += kAdvance;
  }
  return row;
}

}  // namespace generate
