/*
 * Turns a collider's settings and its node's scale into the Shape from which Collider works out
 * its solid and its bounds.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

#include "engine/render/mesh_triangles.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// The extents never fall below the radius, so a height under the diameter gives a sphere: radius
// 0.5 and height 0 give (0.5, 0.5, 0.5).
Shape Capsule(float radius, float height, int axis) {
  Shape shape{Shape::Kind::Capsule, Vector3::One() * std::abs(radius), std::abs(radius), axis};
  shape.extents[axis] = std::max(shape.radius, height / 2);
  return shape;
}

}  // namespace

Shape BoxCollider::ShapeAt(Vector3 scale) const { return {Shape::Kind::Box, Abs(Scale(size_, scale)) / 2}; }

Shape SphereCollider::ShapeAt(Vector3 scale) const {
  scale = Abs(scale);
  return Capsule(radius_ * std::max({scale.x, scale.y, scale.z}), 0, 1);
}

Shape CapsuleCollider::ShapeAt(Vector3 scale) const {
  scale = Abs(scale);
  // The larger scale across the capsule sets its thickness. With axis 1 and a scale of (2, 3, 1),
  // radius 0.5 becomes 1 and height 1 becomes 3.
  return Capsule(radius_ * std::max(scale[(axis_ + 1) % 3], scale[(axis_ + 2) % 3]), height_ * scale[axis_], axis_);
}

Shape MeshCollider::ShapeAt(Vector3 scale) const {
  std::shared_ptr<Mesh> mesh = mesh_;
  if (const auto renderer = node().GetComponent<MeshRenderer>(); renderer && !mesh) mesh = renderer->mesh;

  Shape shape{Shape::Kind::Triangles};
  if (!IsAlive(mesh)) return shape;
  shape.corners = TriangleCorners(*mesh, Matrix4::Scaling(scale));
  // One corner that is not finite empties the shape, and Collider::Rebuild then makes no solid.
  if (!std::ranges::all_of(shape.corners, IsFinite<Vector3>)) shape.corners.clear();
  for (const Vector3 corner : shape.corners) shape.extents = Max(shape.extents, Abs(corner));
  return shape;
}

}  // namespace engine
