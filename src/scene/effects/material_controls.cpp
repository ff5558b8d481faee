/*
 * Drives material and renderer settings from component fields. The lookups happen once, at start,
 * and the node must already have the renderer by then.
 */
#include "scene/effects/material_controls.h"

#include "engine/render/particle_system.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

using namespace engine;

void fx_Scroll_UV::OnStart() { mat = node().GetComponent<Renderer>()->material(); }

void fx_Scroll_UV::OnUpdate() {
  // Computed from the total time, not added up, so equal speeds stay in step: 0.5 after 10 s is an
  // offset of 5.
  if (mat) mat->SetTextureOffset(Material::kMainTexture, Vector2{scrollSpeed_X, scrollSpeed_Y} * Time().time());
}

void uv_speed::OnStart() { m = node().GetComponent<Renderer>()->material(); }

void uv_speed::OnUpdate() {
  if (!m) return;
  // Built anew at each update, so a changed name takes effect without a restart; "MainTex" becomes
  // "_MainTex".
  const ShaderKey property = "_" + propertyName;
  m->SetTextureScale(property, {u_tiling, v_tiling});
  m->SetTextureOffset(property, {u_offset_speed, v_offset_speed});
}

void RendererMaterialContro::OnStart() {
  ParticleRenderer& renderer = *node().GetComponent<ParticleRenderer>();
  m2 = renderer.sharedMaterial();  // First, since asking for its own material replaces the shared one.
  m = renderer.material();
}

void RendererMaterialContro::UpdateTextureOffsetValue(float x, float y) {
  Require(m).SetTextureOffset("_ParticleTexture", {x, y});
}

void RendererMaterialContro::UpdateTextureTintColor(float r, float g, float b, float a) {
  Require(m2).SetColor("_Tintcolor", {r, g, b, a});
}

// Applied once, so a later change of `order` has no effect on the renderer.
void SortOrderTool::OnStart() { node().GetComponent<Renderer>()->sortingOrder = order; }
