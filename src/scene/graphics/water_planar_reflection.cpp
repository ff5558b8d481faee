/*
 * Renders a mirror image for the water's material whenever a camera is about to draw the water.
 * WaterTileBeingRendered has RenderHelpCameras create the reflection camera if needed and render
 * through it, and then hands over its texture. ApplySettings runs at creation and again before
 * each render, so changes to the mask, the clear colour and the sky option show at the next draw.
 * The texture's size, by contrast, is settled when the texture is made.
 */
#include "scene/graphics/water_planar_reflection.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "scene/graphics/mirror.h"
#include "shell/settings/game_layer.h"

namespace Core::Scene {

using namespace engine;
namespace GameLayer = LayerExt::GameLayer;

void WaterPlanarReflection::OnEnable() {
  // Puts the water on the layer that ApplySettings removes from the mask, which keeps it out of
  // its own reflection.
  GameLayer::SetLayer(node(), GameLayer::Water, false);
  // The material is looked up only here, so one assigned to the renderer later is not picked up
  // until the component is enabled again.
  if (const auto renderer = node().GetComponent<Renderer>()) m_SharedMaterial = renderer->sharedMaterial();
}

void WaterPlanarReflection::OnDisable() {
  if (!m_ReflectionCamera) return;
  // The texture goes first, while the camera that holds it can still be reached.
  DestroyImmediate(m_ReflectionCamera->targetTexture);
  DestroyImmediate(m_ReflectionCamera);
}

void WaterPlanarReflection::WaterTileBeingRendered(const Transform&, Camera& camera) {
  RenderHelpCameras(camera);
  if (m_ReflectionCamera && IsAlive(m_SharedMaterial)) {
    m_SharedMaterial->SetTexture(reflectionSampler, m_ReflectionCamera->targetTexture);
  }
}

void WaterPlanarReflection::RenderHelpCameras(Camera& camera) {
  if (!m_ReflectionCamera) m_ReflectionCamera = CreateReflectionCameraFor(camera);
  // A live material without the sampler property saves the render. With no live material the
  // reflection is rendered all the same, and its texture can be had through reflectionCamera().
  if (!IsAlive(m_SharedMaterial) || m_SharedMaterial->HasProperty(reflectionSampler)) RenderReflectionFor(camera);
}

Camera& WaterPlanarReflection::CreateReflectionCameraFor(const Camera& viewer) const {
  const std::string carrierName = name() + "Reflection" + viewer.name();
  // The name joins water and viewer, such as "LakeReflectionMain" for "Lake" and "Main". A node
  // already carrying it is used again instead of adding a second one.
  const Ref<Node> existing = Node::Find(carrierName);
  Camera& reflection = (existing ? *existing : Node::Create(carrierName)).GetOrAddComponent<Camera>();

  reflection.SetEnabled(false);
  ApplySettings(reflection);
  reflection.farPlane = viewer.farPlane;
  reflection.nearPlane = viewer.nearPlane;
  reflection.fieldOfView = viewer.fieldOfView;
  reflection.allowHighRange = reflection.allowMultisampling = false;
  reflection.useOcclusionCulling = reflection.allowDynamicResolution = false;

  if (!IsAlive(reflection.targetTexture)) {
    // A viewer of 1920 by 1080 at Half gets a texture of 960 by 540. The lower bounds of 1 prevent
    // a division by zero and an empty texture: 5 pixels at Eighth would otherwise give 0.
    const int divisor = std::max(static_cast<int>(Resolution), 1);
    reflection.targetTexture = std::make_shared<RenderTexture>(std::max(viewer.pixelWidth() / divisor, 1),
                                                               std::max(viewer.pixelHeight() / divisor, 1), 24);
  }
  return reflection;
}

void WaterPlanarReflection::ApplySettings(Camera& reflection) const {
  reflection.cullingMask.bits = reflectionMask.bits & ~GameLayer::GetLayerMask({GameLayer::Water});
  reflection.depthTextureMode = DepthTextureMode::None;
  reflection.backgroundColor = clearColor;
  reflection.clearMode = reflectSkybox ? ClearMode::Sky : ClearMode::Color;
}

void WaterPlanarReflection::RenderReflectionFor(const Camera& viewer) {
  Camera& reflection = *m_ReflectionCamera;
  ApplySettings(reflection);
  // One camera serves all viewers, so the kind of projection has to follow whichever is drawing
  // now.
  reflection.orthographic = viewer.orthographic;
  reflection.orthographicSize = viewer.orthographicSize;

  // The two offsets have different directions. On level water at height 2, offsets of 0.5 and 0.07
  // put the mirror at 2.57, but on tilted water the second one also shifts it sideways.
  const Mirror surface{transform().position() + Vector3::Up() * WaterSurfaceOffset, transform().up()};
  AimThrough(surface.Raised(clipPlaneOffset), viewer, reflection);
  const Vector3 angles = viewer.transform().eulerAngles();
  // A mirror turns a downward look into an upward one, so a pitch of 30 becomes -30.
  reflection.transform().SetEulerAngles(angles.WithX(-angles.x));

  // Stays alive past Render and restores the lights at the end of the function.
  const PixelLightsOff lights(disablePixelLights);
  State<Graphics>().invertCulling = true;
  reflection.Render();
  State<Graphics>().invertCulling = false;
}

}  // namespace Core::Scene
