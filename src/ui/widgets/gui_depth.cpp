/*
 * Writes `order` to a canvas on the node, added when missing, or to the renderers found at start;
 * later changes to `order` have no effect.
 */
#include "ui/widgets/gui_depth.h"

#include "engine/render/renderer.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/world/node.h"

using namespace engine;

void GuiDepth::OnStart() {
  if (isUI) {
    Canvas& canvas = node().GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return;
  }
  for (const Ref<Renderer>& renderer : node().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
}
