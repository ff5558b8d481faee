#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Three corners for each triangle, moved by `matrix` and still clockwise from the front. None for an invalid mesh.
std::vector<Vector3> TriangleCorners(const Mesh& mesh, const Matrix4& matrix);

}  // namespace engine
