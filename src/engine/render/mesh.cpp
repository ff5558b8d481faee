/*
 * Fills vertex and index arrays, builds a few ready-made shapes and keeps facts derived from the
 * arrays up to date. A shape is put together from sheets of quads, then kept by name and handed
 * out to each caller that asks for it. Changes go through Edit, which raises a revision; bounds
 * and validity are worked out when next asked for, if the revision has moved since.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <map>

#include "engine/core/context.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

// The transparent comparison lets Shape look a name up by string_view without building a string
// first.
struct Shapes {
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> byName;
};

/// Adds a sheet of `columns` by `rows` squares. `surface(uv)` gives a position and its normal; seen from the front, u
/// runs to the right and v upward.
template <class Surface>
void AddSheet(MeshData& mesh, unsigned columns, unsigned rows, Surface surface) {
  // Both loops include their upper end, as a sheet has one more line of vertices than squares each
  // way: 24 by 16 squares take 25 * 17 = 425 vertices.
  for (unsigned row = 0; row <= rows; ++row) {
    for (unsigned column = 0; column <= columns; ++column) {
      const auto here = static_cast<std::uint32_t>(mesh.positions.size());
      const Vector2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
      const auto [position, normal] = surface(uv);
      mesh.positions.push_back(position);
      mesh.normals.push_back(normal);
      mesh.uv[0].push_back(uv);
      // The upper two vertices belong to the next row and are not there yet, but their places are
      // known. With 24 columns the first square is 0, 25, 26, 1: clockwise from the bottom left.
      if (row < rows && column < columns) mesh.AddQuad(here, here + columns + 1, here + columns + 2, here + 1);
    }
  }
}

void AddFace(MeshData& mesh, Vector3 normal, float distance) {
  // A normal along y needs another up, since its cross product with Up would be zero. The axes
  // come out at unit length and square to each other for normals along an axis, as used here.
  const Vector3 up = normal.y == 0 ? Vector3::Up() : Vector3::Forward();
  const Vector3 right = Cross(normal, up);
  AddSheet(mesh, 1, 1, [&](Vector2 uv) {
    return std::pair(normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal);
  });
}

std::optional<MeshData> BuildShape(std::string_view name) {
  MeshData mesh;
  if (name == "Quad") {
    AddFace(mesh, Vector3::Back(), 0);
  } else if (name == "Plane") {
    AddFace(mesh, Vector3::Up(), 0);
  } else if (name == "Cube") {
    // Each face has four vertices of its own, 24 in all, so that normals and texture corners are
    // not shared round an edge.
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
      AddFace(mesh, axis, 0.5f);
      AddFace(mesh, -axis, 0.5f);
    }
  } else if (name == "Sphere") {
    // Pitch goes from 90 to -90 with v and yaw through a full turn with u. The first and last
    // columns coincide but keep u = 0 and u = 1, so a texture closes without running backwards.
    AddSheet(mesh, 24, 16, [](Vector2 uv) {
      const Vector3 normal = Quaternion::Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vector3::Forward();
      return std::pair(normal / 2, normal);
    });
  } else {
    return std::nullopt;
  }
  return mesh;
}

bool IsConsistent(const MeshData& mesh) {
  const auto isVertex = [&](std::uint32_t index) { return index < mesh.positions.size(); };
  // Widened before adding: in 32 bits, a first index of 4294967295 and a count of 2 would wrap to
  // 1 and pass.
  const auto isRun = [&](SubMesh run) { return std::size_t{run.firstIndex} + run.indexCount <= mesh.indices.size(); };
  const auto isBound = [&](const BoneWeights& vertex) {
    for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
      // A slot of weight 0 may name a bone that does not exist.
      if (vertex.weights[i] != 0 && vertex.bones[i] >= mesh.bindPoses.size()) return false;
    }
    return true;
  };
  return std::ranges::all_of(mesh.indices, isVertex) && std::ranges::all_of(mesh.subMeshes, isRun) &&
         std::ranges::all_of(mesh.skin, isBound);
}

}  // namespace

Bounds BoundsOf(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starts from a point, not from zero, which would pull the origin into the box.
  Vector3 low = points[0], high = points[0];
  for (const Vector3 point : points) {
    low = Min(low, point);
    high = Max(high, point);
  }
  return Bounds::FromCorners(low, high);
}

// The topology stays as it was.
void MeshData::Clear() {
  const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
  clear(positions, normals, tangents, colors, uv[0], uv[1], uv[2], uv[3], skin, bindPoses, indices, subMeshes);
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, c, d, a});
}

// Colours and uv are appended beside the positions, so they match them only if all three were
// equally long before. Normals are not added.
void MeshData::AddSquare(const std::array<Vector3, 4>& corners, Color32 color) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), corners.begin(), corners.end());
  colors.insert(colors.end(), corners.size(), color);
  uv[0].insert(uv[0].end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshData::CalculateNormals() {
  normals.assign(positions.size(), {});
  // The cross product is as long as twice the triangle's area, so large triangles weigh more at a
  // shared vertex. Indices left over after the last full triangle are ignored, and a vertex that
  // no triangle uses ends up with Up.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3 corner = At(positions, indices[i]);
    const Vector3 normal = Cross(At(positions, indices[i + 1]) - corner, At(positions, indices[i + 2]) - corner);
    for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += normal;
  }
  // Not `normalized`, which would take the area of a small triangle for zero.
  for (Vector3& normal : normals) normal = normal.magnitude() > 0 ? normal / normal.magnitude() : Vector3::Up();
}

std::shared_ptr<Mesh> Mesh::Shape(std::string_view name) {
  auto& shapes = State<Shapes>().byName;
  // A destroyed shape may still be in the map; it is then built again and replaces the old entry
  // below. Unknown names are not stored.
  if (const auto found = shapes.find(name); found != shapes.end() && found->second->alive()) return found->second;
  std::optional<MeshData> data = BuildShape(name);
  if (!data) return nullptr;
  auto shape = std::make_shared<Mesh>(std::move(*data));
  shape->name = name;
  return shapes[shape->name] = shape;
}

// The revision rises before the caller writes. If bounds() or valid() is called between two writes
// through the same reference, the second write goes unnoticed.
MeshData& Mesh::Edit() {
  ++revision_;
  return data_;
}

SubMesh Mesh::subMesh(int index) const {
  if (index == 0 && data_.subMeshes.empty()) return {0, static_cast<std::uint32_t>(data_.indices.size())};
  return At(data_.subMeshes, index);
}

const Mesh& Mesh::Checked() const {
  // The first call always computes, since the revision starts at 1 and the checked one at 0.
  if (std::exchange(checkedRevision_, revision_) != revision_) {
    bounds_ = BoundsOf(data_.positions);
    valid_ = IsConsistent(data_);
  }
  return *this;
}

// Assigning a new MeshData drops the old arrays, where Clear would keep their memory, and going
// through Edit makes the next check see the empty mesh.
void Mesh::OnDestroy() {
  Edit() = {};
  vertexArray_ = {};
  vertexBuffer_ = {};
  indexBuffer_ = {};
}

}  // namespace engine
