#include "engine/widgets/events/raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/events/ui_events.h"

namespace engine {
namespace {

/// One ray into one sorted canvas.
struct Probe {
  const Canvas& canvas;
  const UiRaycaster& raycaster;
  Vector2 point;
  Ref<Camera> camera;

  /// Adds the graphics whose rectangles hold the point, front to back.
  void Gather(const Node& node, std::vector<Ref<Graphic>>& found) const {
    const CanvasParts parts(node);
    if (!parts.BelongTo(canvas)) return;
    const auto children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if ((*child)->activeSelf()) Gather(**child, found);
    }
    Graphic* graphic = parts.graphic;
    if (graphic && graphic->raycastTarget && ContainsScreenPoint(graphic->rect(), point, camera)) {
      found.emplace_back(graphic);
    }
  }

  bool Accepts(Graphic& graphic) const {
    const Vector3 view = camera ? camera->transform().forward() : Vector3::Forward();
    if (raycaster.ignoreReversedGraphics && Dot(view, graphic.transform().forward()) <= 0) return false;
    return GroupStateAt(graphic.node()).blocksRaycasts && graphic.IsRaycastLocationValid(point, camera) &&
           PassesFilters(graphic.node());
  }

  bool PassesFilters(Ref<Node> node) const {
    for (; node; node = node->parent()) {
      for (const auto& component : node->components()) {
        auto* filter = dynamic_cast<HitFilter*>(component.get());
        if (filter && component->enabled() && !filter->IsRaycastLocationValid(point, camera)) return false;
      }
      if (node.get() == &canvas.node()) break;
    }
    return true;
  }
};

}  // namespace

void UiRaycaster::OnEnable() { State<UiEvents>(); }

std::vector<UiHit> RaycastUi(Vector2 screenPoint) {
  std::vector<UiHit> hits;
  std::vector<Ref<Canvas>> sorted = State<Canvases>().BackToFront();
  std::ranges::reverse(sorted);
  for (const Ref<Canvas>& canvas : sorted) {
    const auto raycaster = canvas ? canvas->node().GetComponent<UiRaycaster>() : nullptr;
    if (!raycaster || !raycaster->enabled()) continue;
    const Probe probe{*canvas, *raycaster, screenPoint, canvas->eventCamera()};
    std::vector<Ref<Graphic>> candidates;
    probe.Gather(canvas->node(), candidates);
    for (const Ref<Graphic>& graphic : candidates) {
      if (graphic && probe.Accepts(*graphic)) hits.push_back({graphic->node(), probe.camera});
    }
  }
  return hits;
}

}  // namespace engine
