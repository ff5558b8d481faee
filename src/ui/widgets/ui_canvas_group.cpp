/*
 * Forwards group settings to the CanvasGroup on the same node and copies the alpha into the
 * materials of the renderers below, so that both fade together.
 */
#include "ui/widgets/ui_canvas_group.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace UI {

namespace {

constexpr ShaderKey kAlpha = "_Alpha";

}  // namespace

void UICanvasGroup::SetAlpha(float alpha) {
  // Repeating the current value returns before the walk, so a renderer added since then takes the
  // alpha only at the next change.
  if (alpha == _Alpha) return;
  _Alpha = alpha;
  if (_CanvasGroup) _CanvasGroup->alpha = alpha;
  for (const Ref<Renderer>& renderer : node().GetComponentsInChildren<Renderer>()) {
    for (const auto& material : renderer->materials()) {
      if (material && material->HasProperty(kAlpha)) material->SetFloat(kAlpha, alpha);
    }
  }
}

void UICanvasGroup::SetInteractable(bool interactable) {
  if (_CanvasGroup) _CanvasGroup->SetInteractable(interactable);
}

void UICanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (_CanvasGroup) _CanvasGroup->blocksRaycasts = blocks;
}

void UICanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (_CanvasGroup) _CanvasGroup->SetIgnoreParentGroups(ignore);
}

bool UICanvasGroup::IsRaycastLocationValid(Vector2 sp, const Ref<Camera>& eventCamera) const {
  // Without a CanvasGroup the answer is false for every point.
  return _CanvasGroup && _CanvasGroup->IsRaycastLocationValid(sp, eventCamera);
}

}  // namespace UI
