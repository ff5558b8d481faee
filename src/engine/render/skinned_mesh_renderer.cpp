/*
 * Bends a mesh in stages, so that asking for its bounds moves no vertex. FollowMesh rebuilds what
 * depends on the mesh alone, FollowBones calls it and then refreshes the matrices and the box, and
 * Posed moves the vertices if anything has changed since it last did. stale_ carries that news:
 * the first two raise it and only Posed lowers it, so calls of bounds() in between lose no change.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <cstring>

namespace engine {
namespace {

Matrix4 Blended(const BoneWeights& vertex, std::span<const Matrix4> pose) {
  Matrix4 sum{std::array<Vector4, 4>{}};
  for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
    // An unused slot is skipped before its bone index is read, so that index need not fit the
    // pose.
    if (vertex.weights[i] == 0) continue;
    for (int column = 0; column < 4; ++column) {
      sum.columns[column] += pose[vertex.bones[i]].columns[column] * vertex.weights[i];
    }
  }
  return sum;
}

void Include(std::optional<Bounds>& bounds, Vector3 point) {
  if (bounds) {
    bounds->Encapsulate(point);
  } else {
    bounds = Bounds{point, {}};
  }
}

}  // namespace

// One skin entry for each position lets the loops below use a single index for both arrays.
bool SkinnedMeshRenderer::skinned() const {
  return mesh && !mesh->data().skin.empty() && mesh->data().skin.size() == mesh->data().positions.size() &&
         mesh->valid();
}

void SkinnedMeshRenderer::FollowMesh() {
  if (followed_.get() == mesh.get() && followedRevision_ == mesh->revision()) return;
  followed_ = mesh;
  followedRevision_ = mesh->revision();
  stale_ = true;

  const MeshData& rest = mesh->data();
  // Posed overwrites only positions, normals and tangents; the rest of the mesh comes from this
  // copy.
  MeshData& posed = posed_.Edit() = rest;
  posed.skin.clear();
  posed.bindPoses.clear();
  pose_.resize(rest.bindPoses.size());
  reach_.assign(rest.bindPoses.size(), std::nullopt);
  for (std::size_t vertex = 0; vertex < rest.skin.size(); ++vertex) {
    const auto& [movers, weights] = rest.skin[vertex];
    for (std::size_t i = 0; i < movers.size(); ++i) {
      if (weights[i] != 0) Include(reach_[movers[i]], rest.positions[vertex]);
    }
  }
}

void SkinnedMeshRenderer::FollowBones() {
  FollowMesh();
  // Starting from stale_ has the box rebuilt after a change of mesh, even if no matrix differs.
  bool moved = stale_;
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    // The bind pose takes a resting vertex into the bone's space, and the bone's matrix takes it
    // on into the world.
    const Matrix4 matrix = bone ? bone->localToWorld() * mesh->data().bindPoses[i] : transform().localToWorld();
    moved |= std::memcmp(&matrix, &pose_[i], sizeof matrix) != 0;
    pose_[i] = matrix;
  }
  if (!moved) return;
  stale_ = true;

  // A vertex lies between the places where its bones would put it, so their boxes hold it without its being moved.
  std::optional<Bounds> all;
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    if (!reach_[i]) continue;
    const Bounds reach = reach_[i]->Transformed(pose_[i]);
    Include(all, reach.min());
    Include(all, reach.max());
  }
  bounds_ = all.value_or(Bounds());
}

Bounds SkinnedMeshRenderer::bounds() {
  if (!skinned()) return (mesh ? mesh->bounds() : Bounds()).Transformed(transform().localToWorld());
  FollowBones();
  return bounds_;
}

Renderer::Geometry SkinnedMeshRenderer::GeometryFor(const Camera&) {
  if (!skinned()) return {mesh.get(), transform().localToWorld()};
  // The vertices are in world space already, so the matrix is the identity, and a mirroring node
  // has to be reported apart: a scale of (-1, 1, 1) has determinant -1 and gives true.
  return {&Posed(), Matrix4::Identity(), transform().localToWorld().determinant() < 0};
}

const Mesh& SkinnedMeshRenderer::Posed() {
  if (!skinned()) throw InvalidOperationError("the renderer has no mesh with a skin");
  FollowBones();
  if (!std::exchange(stale_, false)) return posed_;

  const MeshData& rest = mesh->data();
  MeshData& posed = posed_.Edit();
  for (std::size_t i = 0; i < rest.positions.size(); ++i) {
    const Matrix4 matrix = Blended(rest.skin[i], pose_);
    posed.positions[i] = matrix.MultiplyPoint(rest.positions[i]);
    if (i < rest.normals.size()) posed.normals[i] = matrix.MultiplyVector(rest.normals[i]);
    if (i < rest.tangents.size()) {
      posed.tangents[i] = Vector4::From(matrix.MultiplyVector(rest.tangents[i].xyz()), rest.tangents[i].w);
    }
  }
  return posed_;
}

}  // namespace engine
