#include "engine/widgets/events/raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/canvas/group_states.h"
#include "engine/widgets/events/ui_events.h"

namespace engine {
namespace {

/// One ray into one sorted canvas.
struct Probe {
  const Canvas& canvas;
  const UiRaycaster& raycaster;
  Vector2 point;
  Ref<Camera> camera;

  /// A graphic whose rectangle holds the point, and whether its groups and the filters from it up to the canvas let
  /// the ray through.
  struct Candidate {
    Ref<Graphic> graphic;
    bool open;
  };

  /// Adds the graphics whose rectangles hold the point, front to back: each node's children, the last first, and then
  /// its own graphic. What the groups and filters say is carried down, and the walk keeps a stack of its own, since a
  /// tree may be deeper than the call stack.
  void Gather(const Node& top, const GroupState& groups, std::vector<Candidate>& found) const {
    struct Visit {
      const Node* node;
      Graphic* closing;  ///< Set for the step that follows a node's children.
      bool open;
      GroupState groups;
    };
    std::vector<Visit> walk{{&top, nullptr, true, groups}};
    while (!walk.empty()) {
      const Visit visit = walk.back();
      walk.pop_back();
      if (visit.closing) {
        found.push_back({visit.closing, visit.open && visit.groups.blocksRaycasts});
        continue;
      }
      const Node& node = *visit.node;
      const CanvasParts parts(node);
      if (!parts.BelongTo(canvas)) continue;
      const bool open = visit.open && PassesFilters(node);
      Graphic* graphic = parts.graphic;
      if (graphic && graphic->raycastTarget && ContainsScreenPoint(graphic->rect(), point, camera)) {
        walk.push_back({&node, graphic, open, visit.groups});
      }
      for (Node* child : node.children()) {
        if (child->activeSelf()) walk.push_back({child, nullptr, open, GroupStateBelow(visit.groups, *child)});
      }
    }
  }

  bool Accepts(const Candidate& candidate) const {
    Graphic& graphic = *candidate.graphic;
    const Vector3 view = camera ? camera->transform().forward() : Vector3::Forward();
    if (raycaster.ignoreReversedGraphics && Dot(view, graphic.transform().forward()) <= 0) return false;
    return candidate.open && graphic.IsRaycastLocationValid(point, camera);
  }

  /// The filters on the node itself.
  bool PassesFilters(const Node& node) const {
    for (const auto& component : node.components()) {
      auto* filter = dynamic_cast<HitFilter*>(component.get());
      if (filter && component->enabled() && !filter->IsRaycastLocationValid(point, camera)) return false;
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
  // A ray changes no group and no parent, so what is found of the groups above one canvas serves those below it.
  GroupStates groups;
  for (const Ref<Canvas>& canvas : sorted) {
    const auto raycaster = canvas ? canvas->node().GetComponent<UiRaycaster>() : nullptr;
    if (!raycaster || !raycaster->enabled()) continue;
    const Probe probe{*canvas, *raycaster, screenPoint, canvas->eventCamera()};
    std::vector<Probe::Candidate> candidates;
    probe.Gather(canvas->node(), groups.At(canvas->node()), candidates);
    for (const Probe::Candidate& candidate : candidates) {
      if (candidate.graphic && probe.Accepts(candidate)) hits.push_back({candidate.graphic->node(), probe.camera});
    }
  }
  return hits;
}

}  // namespace engine
