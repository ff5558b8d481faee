#pragma once

#include "scene/graphics/mirror_surface.h"

// Two mirrors that the graphics settings do not switch. While a surface of one class renders its reflection, no other
// surface of that class does.

namespace Core::Scene {

/// Takes a camera's modes once, and leaves the culling as it found it.
class SceneWater final : public MirrorSurface {
 public:
  /// False takes the depth texture away from a camera that draws the surface. True never gives it one.
  bool useDepth = true;
  engine::Ref<engine::Renderer> m_Renderer;

  void OnBeforeDrawn(engine::Camera& camera) override;
};

}  // namespace Core::Scene

namespace GameScene {

enum class WaterMode { Simple, Reflective, Refractive };

/// Takes a camera's modes at every render, and announces its mode through the global keywords "WATER_SIMPLE",
/// "WATER_REFLECTIVE" and "WATER_REFRACTIVE".
class SceneWater final : public Core::Scene::MirrorSurface {
 public:
  WaterMode waterMode = WaterMode::Reflective;  ///< Simple renders no reflection.

  void OnBeforeDrawn(engine::Camera& camera) override;
};

}  // namespace GameScene
