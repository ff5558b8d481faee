/*
 * Passes one rectangle's world extent to the materials of the renderers below the node, inactive
 * ones included.
 */
#include "ui/widgets/ui_effect_clip.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

using namespace engine;

namespace UI {

void UIEffectClip::SetClipRectTransform(const Ref<UiRect>& rect) {
  if (!rect) return;
  const auto corners = rect->WorldCorners();
  // Two opposite corners, packed as both x values and then both y values. They are read once, so a
  // rectangle that moves needs another call.
  const Vector4 area{corners[0].x, corners[2].x, corners[0].y, corners[2].y};
  for (const Ref<Renderer>& renderer : node().GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const auto& material : renderer->materials()) {
      if (!material) continue;
      material->keywords.Set("RECT_CLIP", true);
      material->SetVector("_ClipArea", area);
    }
  }
}

}  // namespace UI
