#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/gpu_name.h"

namespace engine {

/// The bones that move one vertex, by their place in `bindPoses`. The weights add up to 1.
struct BoneWeights {
  std::array<std::uint16_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// A run of `indices` that is drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

enum class Topology { Triangles, Lines };

/// A mesh's arrays. A vertex array that is not as long as `positions` counts as absent: colours are then white.
struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color32> colors;
  std::array<std::vector<Vector2>, 4> uv;  ///< v = 0 is a texture's bottom row.

  std::vector<BoneWeights> skin;
  std::vector<Matrix4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.

  Topology topology = Topology::Triangles;
  std::vector<std::uint32_t> indices;  ///< A triangle's front is the side from which it runs clockwise.
  std::vector<SubMesh> subMeshes;      ///< With none, all the indices are one.

  /// Empties the arrays and keeps their memory.
  void Clear();
  /// Adds the two triangles between four vertices that run clockwise.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// Adds four vertices that show a whole texture, clockwise from its bottom-left corner, and their triangles.
  void AddSquare(const std::array<Vector3, 4>& corners, Color32 color);
  /// Smooth normals from the triangles.
  void CalculateNormals();
};

/// The smallest box round the points.
Bounds BoundsOf(std::span<const Vector3> points);

/// Geometry. One with an index or a bone out of range is an error line when drawn, and draws nothing.
class Mesh final : public Resource {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) : data_(std::move(data)) {}

  /// A shared shape of size 1 round the origin: "Quad" (facing -z), "Plane" (facing up), "Cube" or "Sphere". Empty
  /// for any other name.
  static std::shared_ptr<Mesh> Shape(std::string_view name);

  const MeshData& data() const { return data_; }
  /// The arrays, to change. Call it again for each round of changes: that is how the mesh learns of them.
  MeshData& Edit();
  /// Differs after every Edit.
  unsigned revision() const { return revision_; }

  int vertexCount() const { return static_cast<int>(data_.positions.size()); }
  int subMeshCount() const { return data_.subMeshes.empty() ? 1 : static_cast<int>(data_.subMeshes.size()); }
  SubMesh subMesh(int index) const;
  const Bounds& bounds() const { return Checked().bounds_; }
  /// Whether every index, sub-mesh and bone is in range.
  bool valid() const { return Checked().valid_; }

 private:
  friend class DrawList;
  friend class Gpu;

  const Mesh& Checked() const;
  void OnDestroy() override;

  MeshData data_;
  unsigned revision_ = 1;

  mutable unsigned checkedRevision_ = 0;
  mutable Bounds bounds_;
  mutable bool valid_ = true;
  mutable unsigned reportedRevision_ = 0;

  mutable unsigned uploadedRevision_ = 0;
  mutable GpuName vertexArray_, vertexBuffer_, indexBuffer_;
};

}  // namespace engine
