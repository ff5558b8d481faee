/*
 * Passes a pointer event on to what lies under the pointer by casting a new ray at its position
 * and sending it to other nodes that were hit. The six handler methods funnel into one template,
 * and a shared set of the names in progress keeps a pass from starting again inside itself.
 */
#include "ui/events/pointer_pass_handler.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/widgets/events/raycaster.h"

using namespace engine;

namespace Core::Events {

namespace {

std::set<std::string, std::less<>>& BusyNames() { return State<PointerPassHandler::Busy>().names; }

}  // namespace

void PointerPassHandler::OnPointerDown(PointerEvent& event) {
  Pass(POINTER_DOWN, event, &PointerDownHandler::OnPointerDown);
}
void PointerPassHandler::OnPointerUp(PointerEvent& event) { Pass(POINTER_UP, event, &PointerUpHandler::OnPointerUp); }
void PointerPassHandler::OnBeginDrag(PointerEvent& event) { Pass(BEGIN_DRAG, event, &BeginDragHandler::OnBeginDrag); }
void PointerPassHandler::OnDrag(PointerEvent& event) { Pass(DRAG, event, &DragHandler::OnDrag); }
void PointerPassHandler::OnEndDrag(PointerEvent& event) { Pass(END_DRAG, event, &EndDragHandler::OnEndDrag); }

void PointerPassHandler::OnPointerClick(PointerEvent& event) {
  // A click that ends a drag is not passed.
  if (event.dragging) return;
  Pass(SUBMIT, event, &SubmitHandler::OnSubmit);
  Pass(POINTER_CLICK, event, &PointerClickHandler::OnPointerClick);
  BusyNames().erase(std::string(SUBMIT));
}

template <class Handler, class Data>
void PointerPassHandler::Pass(std::string_view name, PointerEvent& event, void (Handler::*method)(Data&)) {
  auto& busy = BusyNames();
  // A delivered event can reach another pass handler, whose call for the same name ends here
  // instead of recursing.
  if (busy.contains(name)) return;
  busy.emplace(name);

  const std::vector<UiHit> hits = RaycastUi(event.position);
  const Ref<Node> current = event.hit.node;
  const auto isHit = [&hits](const Ref<Node>& node) {
    return std::ranges::any_of(hits, [&node](const UiHit& hit) { return hit.node == node; });
  };
  // A handler that receives the event may destroy this component, so the loop tests this reference
  // before it touches a member again.
  const Ref<PointerPassHandler> self = this;
  for (const UiHit& hit : hits) {
    if (!self) break;
    if (!hit.node || hit.node == current) continue;
    if (Handles<UiHandler>(*hit.node)) {
      Send(hit.node, method, event);
    } else if (const Ref<Node> parent = hit.node->parent()) {
      // With all layers on, a parent that was hit itself gets the event in its own step, and
      // sending it here as well would deliver it twice.
      const bool parentHasItsTurn = !isPassOneLayer && isHit(parent);
      if (!parentHasItsTurn && Handles<UiHandler>(*parent)) Send(parent, method, event);
    }
    if (isPassOneLayer) break;
  }

  // A submit stays busy until the click that follows it has been passed too.
  if (name != SUBMIT) busy.erase(std::string(name));
}

}  // namespace Core::Events
