#pragma once

#include "engine/physics/colliders.h"
#include "engine/widgets/graphics/image.h"

/// An image that takes the pointer only inside the outline of the polygon collider on its node.
class PolygonImage : public engine::Image {
 public:
  engine::Ref<engine::PolygonCollider> collider;

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) override;

 protected:
  void OnCreate() override;
};

/// Even-odd crossings of a ray from `point`: whether it lies inside the polygon.
bool ContainsPoint(const std::vector<engine::Vector2>& polygon, engine::Vector2 point);
