#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A band along a run of points that turns to face the camera. Width and colour blend from start to end, as u does.
class RibbonRenderer : public Renderer {
 public:
  RibbonRenderer() { castShadows = receiveShadows = false; }

  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();

  Bounds bounds() final;

 private:
  /// Appends the points, in the world.
  virtual void Trace(std::vector<Vector3>& points) const = 0;
  Geometry GeometryFor(const Camera& camera) final;

  std::vector<Vector3> points_;
  Mesh band_;
};

/// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
 public:
  static constexpr int kMostPositions = 1 << 16;

  std::vector<Vector3> positions{{0, 0, 0}, {0, 0, 1}};
  /// Otherwise the positions are in the node's space.
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // All three throw a RangeError.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return At(positions, index); }
  void SetPosition(int index, Vector3 position) { At(positions, index) = position; }

 private:
  void Trace(std::vector<Vector3>& points) const override;
};

/// A ribbon from its node back along the way it came.
class TrailRenderer final : public RibbonRenderer {
 public:
  float time = 1;  ///< How long a point stays, in scaled seconds.
  float minVertexDistance = 0.1f;
  bool emitting = true;

  int positionCount() const { return static_cast<int>(marks_.size()); }
  void Clear() { marks_.clear(); }

 private:
  struct Mark {
    Vector3 position;
    float time;
  };

  void OnLateUpdate() override;
  void Trace(std::vector<Vector3>& points) const override;

  std::vector<Mark> marks_;  ///< The oldest first.
};

}  // namespace engine
