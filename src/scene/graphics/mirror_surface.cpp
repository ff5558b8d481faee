/*
 * Keeps the cameras and the texture behind a reflecting surface, and draws through them. A caller
 * gets its reflection camera from Prepare, hands it to RenderReflection, and then lets
 * FeedMaterials pass the picture on. Prepare has to come first, because the other two use the
 * texture it makes. OnDisable drops everything, and the next Prepare builds it again.
 */
#include "scene/graphics/mirror_surface.h"

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/render/graphics.h"
#include "scene/graphics/mirror.h"
#include "shell/settings/game_layer.h"

namespace Core::Scene {

using namespace engine;
namespace GameLayer = LayerExt::GameLayer;

Ref<Camera> MirrorSurface::ReflectionCameraOf(const Camera& viewer) const {
  for (const Pair& pair : m_ReflectionCameras) {
    // Viewers are told apart by address. A pair whose reflection camera is gone is passed over, so
    // Prepare appends a new pair and the old one stays in the list until OnDisable.
    if (pair.viewer.get() == &viewer && pair.reflection) return pair.reflection;
  }
  return nullptr;
}

Camera& MirrorSurface::Prepare(Camera& viewer) {
  // The texture is square, so comparing the width is enough. A changed m_TextureSize takes effect
  // here, at the next draw, and the reflection cameras receive the new texture in
  // RenderReflection.
  if (!IsAlive(m_ReflectionTexture) || m_ReflectionTexture->width() != m_TextureSize) {
    DestroyImmediate(m_ReflectionTexture);
    m_ReflectionTexture = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize, 16);
    m_ReflectionTexture->name = fmt::format("__MirrorReflection{}", instanceId());
  }
  if (const Ref<Camera> known = ReflectionCameraOf(viewer)) return *known;
  return *m_ReflectionCameras.emplace_back(Pair{viewer, CreateReflectionCameraFor(viewer)}).reflection;
}

Camera& MirrorSurface::CreateReflectionCameraFor(const Camera& viewer) const {
  Node& carrier = Node::Create(fmt::format("Mirror Refl Camera id{} for {}", instanceId(), viewer.instanceId()));
  carrier.transform().SetPosition(transform().position());
  carrier.transform().SetRotation(transform().rotation());
  carrier.AddComponent<SkyBox>();
  Camera& reflection = carrier.AddComponent<Camera>();
  // Kept switched off, since RenderReflection draws it with an explicit Render call.
  reflection.SetEnabled(false);
  CopyCameraModes(viewer, reflection);
  return reflection;
}

void MirrorSurface::CopyCameraModes(const Camera& viewer, Camera& reflection) {
  reflection.clearMode = viewer.clearMode;
  reflection.backgroundColor = viewer.backgroundColor;
  if (viewer.clearMode == ClearMode::Sky) {
    const Ref<SkyBox> original = viewer.node().GetComponent<SkyBox>();
    SkyBox& sky = reflection.node().GetOrAddComponent<SkyBox>();
    // A viewer without a SkyBox leaves the material null, and the next line then switches the copy
    // off. Both are set on every call, so a sky taken over earlier does not linger.
    sky.material = original ? original->material : nullptr;
    sky.SetEnabled(IsAlive(sky.material));
  }
  reflection.farPlane = viewer.farPlane;
  reflection.nearPlane = viewer.nearPlane;
  reflection.orthographic = viewer.orthographic;
  reflection.orthographicSize = viewer.orthographicSize;
  reflection.fieldOfView = viewer.fieldOfView;
  reflection.SetAspect(viewer.aspect());
}

void MirrorSurface::RenderReflection(const Camera& viewer, Camera& reflection, bool during, bool after) {
  reflection.useOcclusionCulling = !ignoreOcclusionCulling;
  // Clears the Water bit and keeps the others: if that bit were 16, a mask of 19 would become 3.
  reflection.cullingMask.bits = m_ReflectLayers.bits & ~GameLayer::GetLayerMask({GameLayer::Water});
  reflection.targetTexture = m_ReflectionTexture;
  // The mirror is raised along its normal by m_ClipPlaneOffset, which moves both the reflection
  // and the clipping plane.
  AimThrough(Mirror{transform().position(), transform().up()}.Raised(m_ClipPlaneOffset), viewer, reflection);
  reflection.transform().SetEulerAngles(viewer.transform().eulerAngles().WithX(0));

  // Lives to the end of the function, so the lights are still off during Render and come back when
  // it returns.
  const PixelLightsOff lights(m_DisablePixelLights);
  State<Graphics>().invertCulling = during;
  reflection.Render();
  State<Graphics>().invertCulling = after;
  reflection.transform().SetPosition(viewer.transform().position());
}

void MirrorSurface::FeedMaterials(const Renderer& renderer, const Camera& viewer, bool onlyIfDeclared) const {
  constexpr ShaderKey kTexture = "_ReflectionTex";
  // Unscaling acts on a vertex first and cancels the scale inside localToWorld. At scale 4, a
  // coordinate of 2 becomes 0.5 and then lies 2 world units from the origin, so the result depends
  // on the surface's position and rotation but not on its size.
  const Matrix4 surfaceToPicture = WorldToPicture(viewer) * (transform().localToWorld() * Unscaling(transform()));
  for (const auto& material : renderer.sharedMaterials()) {
    if (!IsAlive(material)) continue;
    // The condition covers the texture only. The matrix is set on each live material either way.
    if (!onlyIfDeclared || material->HasProperty(kTexture)) material->SetTexture(kTexture, m_ReflectionTexture);
    material->SetMatrix("_ProjMatrix", surfaceToPicture);
  }
}

void MirrorSurface::OnDisable() {
  // Both members are emptied before their contents are destroyed, so the accessors already report
  // none. Destroying the whole node takes the sky along with the camera.
  DestroyImmediate(std::exchange(m_ReflectionTexture, nullptr));
  for (const Pair& pair : std::exchange(m_ReflectionCameras, {})) {
    if (pair.reflection) DestroyImmediate(pair.reflection->node());
  }
}

}  // namespace Core::Scene
