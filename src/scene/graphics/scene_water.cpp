/*
 * Draws the reflection for two kinds of water just before a camera draws the surface. Both go
 * through Prepare, RenderReflection and FeedMaterials of their base, inside a guard that stops a
 * reflection from starting another one in the same class.
 */
#include "scene/graphics/scene_water.h"

#include "engine/core/context.h"
#include "engine/core/scope_exit.h"
#include "engine/render/graphics.h"
#include "engine/world/node.h"

using namespace engine;

namespace {

// The type parameter gives each water class a flag of its own, so one class does not block the
// other.
template <class Water>
struct Guard {
  bool s_InsideRendering = false;
};

/// Runs `render` unless a surface of the same class is rendering already.
template <class Water, class Render>
void UnlessNested(Render render) {
  bool& inside = State<Guard<Water>>().s_InsideRendering;
  // A nested call leaves before `leave` exists, so it cannot clear the flag that the outer call
  // still needs.
  if (std::exchange(inside, true)) return;
  const ScopeExit leave([&inside] { inside = false; });
  render();
}

}  // namespace

void Core::Scene::SceneWater::OnBeforeDrawn(Camera& camera) {
  if (!m_Renderer || !m_Renderer->enabled()) return;
  // Stands outside the guard, so it also applies to a camera whose draw is nested.
  if (!useDepth) camera.depthTextureMode = DepthTextureMode::None;

  UnlessNested<SceneWater>([&] {
    // A mirror seen in a mirror turns the triangles twice. If culling is already inverted, the
    // render therefore runs with it normal, and true is put back afterwards.
    const bool inverted = State<Graphics>().invertCulling;
    RenderReflection(camera, Prepare(camera), !inverted, inverted);
    FeedMaterials(*m_Renderer, camera, false);
  });
}

void GameScene::SceneWater::OnBeforeDrawn(Camera& camera) {
  const Ref<Renderer> renderer = node().GetComponent<Renderer>();
  if (!renderer || !renderer->enabled() || !IsAlive(renderer->sharedMaterial())) return;

  UnlessNested<SceneWater>([&] {
    Camera& reflection = Prepare(camera);
    CopyCameraModes(camera, reflection);
    if (waterMode != WaterMode::Simple) {
      RenderReflection(camera, reflection, true, false);
      FeedMaterials(*renderer, camera, true);
    }
    Keywords& keywords = State<Graphics>().keywords;
    // Written on each unnested draw, Simple included, so the keyword of a former mode is switched
    // off when waterMode changes.
    keywords.Set("WATER_SIMPLE", waterMode == WaterMode::Simple);
    keywords.Set("WATER_REFLECTIVE", waterMode == WaterMode::Reflective);
    keywords.Set("WATER_REFRACTIVE", waterMode == WaterMode::Refractive);
  });
}
