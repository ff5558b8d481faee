#pragma once

#include "engine/render/renderer.h"
#include "engine/world/component.h"

namespace Fishing {

/// A flat ring sector on the water, centred on the local forward axis: the shape of the cast display's rings and
/// target area. Rebuilding allocates, so it is done only when a distance or the angle is set.
class Segment : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> _MeshSegment;
  int _Segments = 5;
  float _RadiusOffset = 0.2f;  ///< Half the band's width.
  float _AngleScale = 1;

  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Angle() const { return angle_; }  ///< Degrees.
  void SetAngle(float angle) { angle_ = angle; }

  /// Fills the holder's mesh, making one when it has none, with a band from radius − offset to radius + offset
  /// over `angleDegree` × `angleScale` degrees in `segments` quads.
  static void UpdateMesh(engine::MeshRenderer& meshHolder, float angleDegree, float angleScale, int segments,
                         float radius, float radiusOffset);

 protected:
  void Rebuild();

 private:
  float radius_ = 0;
  float angle_ = 0;
};

}  // namespace Fishing
