#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) { Change(size_, size); }

 private:
  Shape ShapeAt(Vector3 scale) const override;

  Vector3 size_ = Vector3::One();
};

/// It stays round, growing with the node's largest scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }

 private:
  Shape ShapeAt(Vector3 scale) const override;

  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  /// From end to end.
  float height() const { return height_; }
  void SetHeight(float height) { Change(height_, height); }
  /// What it lies along: 0, 1 or 2 for x, y or z.
  int axis() const { return axis_; }
  void SetAxis(int axis) { Change(axis_, Clamp(axis, 0, 2)); }

 private:
  Shape ShapeAt(Vector3 scale) const override;

  float radius_ = 0.5f;
  float height_ = 1;
  int axis_ = 1;
};

/// The surface of a mesh. Without one of its own it takes that of the node's MeshRenderer.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { Change(mesh_, std::move(mesh)); }

 private:
  Shape ShapeAt(Vector3 scale) const override;
  bool convex() const override { return false; }

  std::shared_ptr<Mesh> mesh_;
};

/// An outline in the node's x-y plane, for hit tests on widgets. It takes no part in the simulation.
class PolygonCollider : public Component {
 public:
  std::vector<Vector2> points;
};

}  // namespace engine
