#pragma once

#include <functional>
#include <string_view>

#include "kit/maths.h"

/// Flat shapes as signed distances, for `Picture::Fill`.
namespace generate {

struct Shape {
  /// The distance to the outline: negative inside.
  float operator()(Vec2 point) const { return distance(point); }

  Shape Move(Vec2 offset) const;
  Shape Scale(float factor) const;
  /// Swells the shape, which also rounds its corners.
  Shape Grow(float amount) const;
  /// A line of this width along the shape's edge.
  Shape Outline(float width) const;

  std::function<float(Vec2)> distance;
};

Shape operator+(Shape a, Shape b);  ///< Both together.
Shape operator-(Shape a, Shape b);  ///< The first with the second cut out.

Shape Circle(float radius, Vec2 centre = {});
/// Exact at the edge, approximate away from it.
Shape Ellipse(Vec2 radii, Vec2 centre = {});
Shape RoundedBox(Vec2 halfSize, float cornerRadius);
Shape Polygon(std::vector<Vec2> corners);
Shape Star(int points, float outerRadius, float innerRadius);
/// Straight lines through the points, with round ends.
Shape Stroke(std::vector<Vec2> points, float width);
/// A smooth line, with round ends.
Shape Curve(const Spline<Vec2>& spline, float width);
/// A centred row of decimal digits, each about 1.2 wide and 1.6 high.
Shape Digits(std::string_view digits, float strokeWidth = 0.26f);

}  // namespace generate
