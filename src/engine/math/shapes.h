#pragma once

#include "engine/math/matrix.h"

namespace engine {

/// `x` and `y` are its bottom-left corner.
struct Rect {
  static constexpr bool kCopiedToScripts = true;
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return min() + size() / 2; }

  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool Overlaps(Rect r) const { return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax(); }
  /// Without area when the two do not overlap.
  Rect Intersection(Rect other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  static constexpr bool kCopiedToScripts = true;
  Vector3 center, size;

  static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 extents() const { return size / 2; }
  constexpr Vector3 min() const { return center - extents(); }
  constexpr Vector3 max() const { return center + extents(); }

  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point);
  /// The box round this one once `matrix` has moved it.
  Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
  static constexpr bool kCopiedToScripts = true;
  Vector3 origin, direction;

  constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// In content a rectangle is [x, y, width, height].
void ReadData(const DataReader& data, Rect& rect);

}  // namespace engine
