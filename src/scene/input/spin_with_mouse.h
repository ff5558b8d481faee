#pragma once

#include "engine/render/camera.h"

/// Turns its node about the vertical while the pointer drags its collider.
class SpinWithMouse : public engine::Component {
 public:
  float speed = 10;
  /// When none is set, the first one that shows the node's layer.
  engine::Ref<engine::Camera> Camera;

 private:
  void OnUpdate() override;
  bool IsUnder(engine::Vector2 screenPoint) const;

  bool dragging = false;
};
