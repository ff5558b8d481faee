/*
 * Intersects rectangles, and tests, grows and transforms boxes. Bounds keeps a centre and size, so
 * growing goes through its corners and back.
 */
#include "engine/math/shapes.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersection(Rect other) const {
  const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
  const Vector2 high{std::min(xMax(), other.xMax()), std::min(yMax(), other.yMax())};
  // A negative extent means a gap, and becomes 0.
  return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
}

bool Bounds::Contains(Vector3 point) const {
  const Vector3 offset = point - center;
  const Vector3 reach = extents();
  return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y && std::abs(offset.z) <= reach.z;
}

// A default box is a point at the origin, which stays inside as the box grows.
void Bounds::Encapsulate(Vector3 point) { *this = FromCorners(Min(min(), point), Max(max(), point)); }

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Bounds result{matrix.MultiplyPoint(center), {}};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 edge = matrix.columns[axis].xyz() * size[axis];
    // Adding absolute edges covers every corner: a quarter turn about z makes size (2, 4, 6) into
    // (4, 2, 6).
    result.size += Max(edge, -edge);
  }
  return result;
}

void ReadData(const DataReader& data, Rect& rect) {
  Vector4 numbers;
  ReadData(data, numbers);
  rect = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace engine
