#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"

namespace Core::Scene {

/// On a scene's main water. Before any camera draws it, it renders that camera's mirror image and gives it to the
/// water's material. One reflection camera and one texture serve all cameras, and the first of them decides the size.
class WaterPlanarReflection : public engine::Component, public engine::BeforeDrawn {
 public:
  /// What the camera's size is divided by.
  enum class ReflectionResolution { Full = 1, Half = 2, Quarter = 4, Eighth = 8 };
  static constexpr engine::ShaderKey reflectionSampler = "_PlanarWater_ReflectionTex";

  engine::LayerMask reflectionMask;  ///< "Water" is always left out.
  ReflectionResolution Resolution = ReflectionResolution::Half;
  engine::Color clearColor = engine::Color::Black();
  bool reflectSkybox = true;
  bool disablePixelLights = false;
  float WaterSurfaceOffset = 0;   ///< Along the world's vertical.
  float clipPlaneOffset = 0.07f;  ///< Along the water's normal.

  void WaterTileBeingRendered(const engine::Transform& tile, engine::Camera& camera);
  void RenderHelpCameras(engine::Camera& camera);
  /// None until the first render, and while disabled.
  const engine::Ref<engine::Camera>& reflectionCamera() const { return m_ReflectionCamera; }

  void OnBeforeDrawn(engine::Camera& camera) override { WaterTileBeingRendered(transform(), camera); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Camera& CreateReflectionCameraFor(const engine::Camera& viewer) const;
  void RenderReflectionFor(const engine::Camera& viewer);
  void ApplySettings(engine::Camera& reflection) const;

  engine::Ref<engine::Camera> m_ReflectionCamera;
  std::shared_ptr<engine::Material> m_SharedMaterial;
};

}  // namespace Core::Scene
