/*
 * Draws the renderers in a projector's beam once more, with the projector's material, into the
 * list of a camera that shows its node's layer.
 */
#include "engine/render/projector.h"

#include "engine/render/pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/world/node.h"

namespace engine {

void Projector::Submit(DrawList& list) {
  if (!material || !list.camera() || !list.Shows(node().layer())) return;
  const Lens lens{orthographic, orthographicSize, fieldOfView, aspect, nearPlane, farPlane};
  // The calls added below keep a pointer to this member; a local matrix would end with Submit.
  worldToClip_ = lens.projection() * WorldToView(transform().position(), transform().rotation());
  const Frustum beam(worldToClip_);
  State<Pipeline>().renderers.ForEach([&](Renderer& renderer) {
    if (receivers.Has(renderer.node().layer()) && renderer.IsSeenBy(list) && beam.Touches(renderer.bounds())) {
      renderer.SubmitShape(list, *list.camera(), {.material = material.get(), .worldToProjector = &worldToClip_});
    }
  });
}

}  // namespace engine
