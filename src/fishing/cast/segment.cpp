/*
 * Builds a flat band as pairs of inner and outer vertices, joined into quads. Rebuild passes the
 * stored radius, angle and settings to UpdateMesh, so setters take effect once it runs.
 */
#include "fishing/cast/segment.h"

#include <cmath>
#include <numbers>

#include "engine/render/mesh.h"

namespace Fishing {

void Segment::UpdateMesh(engine::MeshRenderer& meshHolder, float angleDegree, float angleScale, int segments,
                         float radius, float radiusOffset) {
  if (!engine::IsAlive(meshHolder.mesh)) meshHolder.mesh = std::make_shared<engine::Mesh>();
  engine::MeshData& data = meshHolder.mesh->Edit();
  data.Clear();
  // A negative count becomes 0, which leaves one vertex pair, no triangles and a step of 0 instead
  // of a division by zero.
  segments = std::max(segments, 0);
  const int count = 2 * segments + 2;
  const float sweep = angleDegree * std::numbers::pi_v<float> / 180 * angleScale;
  const float step = segments > 0 ? sweep / static_cast<float>(segments) : 0;
  const float inner = radius - radiusOffset;
  const float outer = radius + radiusOffset;
  data.positions.reserve(count);
  for (int k = 0; k <= segments; ++k) {
    // Centres the sweep on forward: 60 degrees in 5 segments runs from -30 to 30 in steps of 12.
    const float theta = -sweep / 2 + step * static_cast<float>(k);
    const float s = std::sin(theta), c = std::cos(theta);
    data.positions.push_back({inner * s, 0, inner * c});
    data.positions.push_back({outer * s, 0, outer * c});
  }
  for (int k = 0; k < segments; ++k) {
    const auto corner = static_cast<std::uint32_t>(2 * k);
    // Both triangles wind the same way, so they face the same side; keep this corner order.
    data.indices.insert(data.indices.end(), {corner, corner + 3, corner + 1, corner + 2, corner + 3, corner});
  }
  // u steps once a pair but starts half a pair early, as the number pictures expect.
  std::vector<engine::Vector2>& uv = data.uv[0];
  uv.reserve(count);
  for (int j = 0; j < count; ++j) {
    // Integer division repeats u: 2 segments give 0, 1/3, 1/3, 2/3, 2/3, 1. v is 0 on the inner
    // edge and 1 on the outer.
    uv.push_back({static_cast<float>((j + 1) / 2) / static_cast<float>(count / 2), static_cast<float>(j % 2)});
  }
  data.CalculateNormals();
}

void Segment::Rebuild() {
  if (_MeshSegment) UpdateMesh(*_MeshSegment, angle_, _AngleScale, _Segments, radius_, _RadiusOffset);
}

}  // namespace Fishing
