/*
 * Flattens an indexed triangle mesh into a list of transformed corners.
 */
#include "engine/render/mesh_triangles.h"

#include <algorithm>

namespace engine {

std::vector<Vector3> TriangleCorners(const Mesh& mesh, const Matrix4& matrix) {
  const MeshData& data = mesh.data();
  if (data.topology != Topology::Triangles || !mesh.valid()) return {};

  // Rounds down to whole triangles: 8 indices give 6 corners.
  std::vector<Vector3> corners(data.indices.size() / 3 * 3);
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = matrix.MultiplyPoint(data.positions[data.indices[i]]);
  // A mirroring matrix turns the winding round; reversing the list turns it back, and also
  // reverses the order of the triangles.
  if (matrix.determinant() < 0) std::ranges::reverse(corners);
  return corners;
}

}  // namespace engine
