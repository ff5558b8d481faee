#pragma once

#include "engine/widgets/events/raycaster.h"
#include "engine/widgets/graphics/graphic.h"

/// An invisible hit area: it draws nothing and takes the pointer over its whole rectangle.
class SimpleRaycast : public engine::Graphic {
 public:
  bool IsRaycastLocationValid(engine::Vector2, const engine::Ref<engine::Camera>&) override { return true; }

 protected:
  void BuildMesh(engine::UiMesh&) override {}
};

/// A location filter that accepts every point.
class VerySimpleRaycast : public engine::Component, public engine::HitFilter {
 public:
  bool IsRaycastLocationValid(engine::Vector2, const engine::Ref<engine::Camera>&) override { return true; }
};
