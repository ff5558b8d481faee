/*
 * Implements the in-place mesh edits. Most go through Edit, which visits each vertex and leaves
 * the triangles alone; joining, flattening and turning faces round also change the triangles.
 * Corner order and normals are kept in step, so that both keep telling the same side as the
 * outside.
 */
#include "kit/mesh.h"

#include <map>
#include <utility>

namespace generate {
namespace {

/// Equal for positions that differ only by rounding.
std::array<long, 3> WeldKey(Vec3 position) {
  // Cells are 0.05 mm wide. The odd offset moves their borders away from round coordinates, where
  // rounding noise could split one position into two keys.
  const Vec3 cell = position * 2e4f + 0.137f;
  return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

// Normalising a zero vector would give NaN, which degenerate triangles and stray vertices could
// otherwise cause.
Vec3 UnitOrUp(Vec3 direction) { return glm::length(direction) > 0 ? glm::normalize(direction) : kUp; }

void Rewind(Mesh& mesh) {
  for (Mesh::Triangle& triangle : mesh.triangles) std::swap(triangle[1], triangle[2]);
}

}  // namespace

Mesh& Mesh::Add(const Mesh& other) {
  // Taken before the insert: with 4 vertices present, the other mesh's corner 0 becomes 4.
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [a, b, c] : other.triangles) triangles.push_back({base + a, base + b, base + c});
  return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
  return Edit([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::Turn(Vec3 degrees) {
  return Edit([rotation = Euler(degrees)](Vertex& vertex) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  });
}

Mesh& Mesh::Scale(Vec3 factors) {
  // Only an odd number of negative factors mirrors; {-1, -1, 1} is a half turn and keeps the
  // corner order.
  if (factors.x * factors.y * factors.z < 0) Rewind(*this);
  return Edit([&](Vertex& vertex) {
    vertex.position *= factors;
    // Dividing keeps normals perpendicular to a stretched surface. No factor may be zero.
    vertex.normal = UnitOrUp(vertex.normal / factors);
  });
}

Mesh& Mesh::Edit(const std::function<void(Vertex&)>& edit) {
  std::ranges::for_each(vertices, edit);
  return *this;
}

Mesh& Mesh::Smooth() {
  std::map<std::array<long, 3>, Vec3> sums;
  for (const Triangle& triangle : triangles) {
    // The normals are summed unnormalised, so larger triangles count for more.
    for (const uint32_t corner : triangle) sums[WeldKey(vertices[corner].position)] += AreaNormal(triangle);
  }
  return Edit([&](Vertex& vertex) { vertex.normal = UnitOrUp(sums[WeldKey(vertex.position)]); });
}

Mesh& Mesh::Flat() {
  std::vector<Vertex> separate;
  for (Triangle& triangle : triangles) {
    // Must be worked out before the corners are renumbered, as they then point into the new list.
    const Vec3 normal = UnitOrUp(AreaNormal(triangle));
    for (uint32_t& corner : triangle) {
      separate.emplace_back(vertices[corner]).normal = normal;
      corner = static_cast<uint32_t>(separate.size() - 1);
    }
  }
  vertices = std::move(separate);
  return *this;
}

Mesh& Mesh::InsideOut() {
  Rewind(*this);
  return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

// The copy is needed because InsideOut works in place and Add can't read from the mesh it is
// growing.
Mesh& Mesh::TwoSided() { return Add(Mesh(*this).InsideOut()); }

Mesh& Mesh::Paint(Color color) {
  return Edit([&](Vertex& vertex) { vertex.color = color; });
}

Mesh& Mesh::Paint(const std::function<Color(Vec3)>& color) {
  return Edit([&](Vertex& vertex) { vertex.color = color(vertex.position); });
}

Mesh& Mesh::PaintFaces(const std::function<Color(Vec3, Vec3)>& color) {
  Flat();
  for (const auto& [a, b, c] : triangles) {
    const Vec3 centre = (vertices[a].position + vertices[b].position + vertices[c].position) / 3.f;
    vertices[a].color = vertices[b].color = vertices[c].color = color(centre, vertices[a].normal);
  }
  return *this;
}

Mesh& Mesh::MapTo(Vec2 low, Vec2 high) {
  return Edit([&](Vertex& vertex) { vertex.uv = mix(low, high, vertex.uv); });
}

Mesh& Mesh::Bind(int bone) { return BindAlong(kUp, {{0, bone}}); }

Mesh& Mesh::BindAlong(Vec3 axis, const std::vector<BoneStop>& stops) {
  return Edit([&](Vertex& vertex) {
    const float at = glm::dot(vertex.position, axis);
    // Finds the first stop beyond the vertex. Outside the stops both ends become the same one, so
    // the outermost bone takes all the weight. The list must not be empty.
    const auto next = std::ranges::upper_bound(stops, at, {}, &BoneStop::at);
    const BoneStop& from = next == stops.begin() ? *next : *std::prev(next);
    const BoneStop& to = next == stops.end() ? from : *next;
    // With stops at 0.365 and 0.475, a vertex at 0.42 gets a share of 0.5. The test for equal
    // bones also avoids dividing by zero when both stops are the same.
    const float share = from.bone == to.bone ? 0 : (at - from.at) / (to.at - from.at);
    vertex.bones = {from.bone, share > 0 ? to.bone : 0, 0, 0};
    vertex.weights = {1 - share, share, 0, 0};
  });
}

Vec3 Mesh::AreaNormal(const Triangle& triangle) const {
  const Vec3 origin = vertices[triangle[0]].position;
  return glm::cross(vertices[triangle[1]].position - origin, vertices[triangle[2]].position - origin);
}

}  // namespace generate
