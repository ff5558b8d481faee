#pragma once

#include "engine/render/camera.h"
#include "engine/world/node.h"

/// Beside a camera, it lets the graphics settings switch that camera's depth texture.
class WaterCameraDepthModeSet : public engine::Component {
 public:
  bool _IsDepth = false;

  bool IsDepth() const { return _IsDepth; }
  void SetIsDepth(bool on) {
    using engine::DepthTextureMode;
    _IsDepth = on;
    node().GetComponent<engine::Camera>()->depthTextureMode = on ? DepthTextureMode::Depth : DepthTextureMode::None;
  }

 private:
  void OnCreate() override { SetIsDepth(_IsDepth); }
};
