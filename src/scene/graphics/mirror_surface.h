#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"
#include "engine/render/renderer.h"

namespace Core::Scene {

/// What the two SceneWater classes share: a reflection camera for each camera that draws the surface, one square
/// texture for them all, and the material properties "_ReflectionTex" and "_ProjMatrix".
class MirrorSurface : public engine::Component, public engine::BeforeDrawn {
 public:
  bool m_DisablePixelLights = true;
  bool ignoreOcclusionCulling = false;
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  engine::LayerMask m_ReflectLayers;  ///< "Water" is always left out.

  // Both are none until the surface has been drawn, and while it is disabled.
  const std::shared_ptr<engine::RenderTexture>& reflectionTexture() const { return m_ReflectionTexture; }
  engine::Ref<engine::Camera> ReflectionCameraOf(const engine::Camera& viewer) const;

 protected:
  /// Makes the texture, and the reflection camera of `viewer` with its modes, where they are missing.
  engine::Camera& Prepare(engine::Camera& viewer);
  static void CopyCameraModes(const engine::Camera& viewer, engine::Camera& reflection);
  /// With culling inverted as `during` says, and left as `after` says.
  void RenderReflection(const engine::Camera& viewer, engine::Camera& reflection, bool during, bool after);
  void FeedMaterials(const engine::Renderer& renderer, const engine::Camera& viewer, bool onlyIfDeclared) const;

 private:
  struct Pair {
    engine::Ref<engine::Camera> viewer, reflection;
  };

  void OnDisable() override;
  engine::Camera& CreateReflectionCameraFor(const engine::Camera& viewer) const;

  std::vector<Pair> m_ReflectionCameras;
  std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
};

}  // namespace Core::Scene
