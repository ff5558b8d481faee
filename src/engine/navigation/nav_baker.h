#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/world/layers.h"

namespace engine {

class Node;

/// Who is to walk a navigation mesh, and how finely it follows the ground.
struct NavBakeSettings {
  float agentRadius = 0.3f;
  float agentHeight = 1.8f;
  float stepHeight = 0.4f;
  /// In degrees.
  float maxSlope = 45;
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
};

/// Adds three corners for each triangle of the mesh renderers and the solid box and mesh colliders in the active part
/// of the tree.
void CollectNavGeometry(Node& root, LayerMask layers, std::vector<Vector3>& corners);

/// Detour's data for the walkable side of the triangles. The same input gives the same bytes. Throws a ContentError.
std::string BakeNavData(const std::vector<Vector3>& corners, const NavBakeSettings& settings);

}  // namespace engine
