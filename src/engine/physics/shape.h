#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A collider's form round its centre, at its scale in the world.
struct Shape {
  enum class Kind { Box, Capsule, Triangles };

  Kind kind = Kind::Box;
  /// Half the size of the box round it.
  Vector3 extents;
  // A capsule without a shaft is a sphere.
  float radius = 0;
  int axis = 1;
  /// Three a triangle.
  std::vector<Vector3> corners;
};

}  // namespace engine
