#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

struct UiVertex {
  Vector3 position;
  Color32 color;
  std::array<Vector2, 4> uv{};  ///< All but the first reach a shader only if the canvas asks for them.
};

/// The triangles of one graphic, in its node's space.
class UiMesh : public Object {
 public:
  std::span<UiVertex> vertices() { return vertices_; }
  std::span<const UiVertex> vertices() const { return vertices_; }
  std::span<const std::uint32_t> indices() const { return indices_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  /// Round the vertices of its triangles.
  Rect Extent() const;

  void Clear();
  void AddVertex(const UiVertex& vertex) { vertices_.push_back(vertex); }
  void AddVertex(Vector2 position, Color32 color, Vector2 uv) { AddVertex({Vector3::From(position), color, {uv}}); }
  /// Throws a RangeError for a vertex that is not there yet.
  void AddTriangle(int a, int b, int c);
  /// Four vertices: top left, top right, bottom right, bottom left. Without area, no triangles.
  void AddQuad(Rect area, Color32 color, Rect uv);

  /// Puts three vertices for each triangle in `list`, in place of what it held.
  void CopyTriangles(std::vector<UiVertex>& list) const;
  /// Adds the vertices, and a triangle for every three.
  void AddTriangles(std::span<const UiVertex> list);

 private:
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
