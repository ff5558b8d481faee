/*
 * Stores a graphic's vertices and the indices that join them into triangles. Indices count from
 * the start of the whole mesh, so the adding methods take the vertex count first and offset from
 * it.
 */
#include "engine/widgets/graphics/ui_mesh.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {

Rect UiMesh::Extent() const {
  // Only vertices that a triangle uses count towards the extent.
  if (indices_.empty()) return {};
  Vector2 min = vertices_[indices_.front()].position.xy(), max = min;
  for (const std::uint32_t index : indices_) {
    const Vector3& point = vertices_[index].position;
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::FromCorners(min, max);
}

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

void UiMesh::AddTriangle(int a, int b, int c) {
  // All three are checked before one is stored, so a throw leaves the indices whole.
  for (const int index : {a, b, c}) At(vertices_, index);
  for (const int index : {a, b, c}) indices_.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::AddQuad(Rect area, Color32 color, Rect uv) {
  const int first = vertexCount();
  AddVertex({area.x, area.yMax()}, color, {uv.x, uv.yMax()});
  AddVertex(area.max(), color, uv.max());
  AddVertex({area.xMax(), area.y}, color, {uv.xMax(), uv.y});
  AddVertex(area.min(), color, uv.min());
  // The four vertices stay even here, so later indices still move on by four.
  if (area.width == 0 || area.height == 0) return;
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void UiMesh::CopyTriangles(std::vector<UiVertex>& list) const {
  list.clear();
  for (const std::uint32_t index : indices_) list.push_back(vertices_[index]);
}

void UiMesh::AddTriangles(std::span<const UiVertex> list) {
  const int first = vertexCount();
  vertices_.insert(vertices_.end(), list.begin(), list.end());
  // One or two vertices left over at the end are kept but form no triangle.
  for (int i = first; i + 2 < vertexCount(); i += 3) AddTriangle(i, i + 1, i + 2);
}

}  // namespace engine
