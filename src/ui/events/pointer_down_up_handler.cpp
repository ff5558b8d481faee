/*
 * Hands a node's pointer down and up events to one delegate each, on a component that is added to
 * the target when missing.
 */
#include "ui/events/pointer_down_up_handler.h"

#include "engine/world/node.h"

using namespace engine;

namespace Core::Events {

void PointerDownUpHandler::OnPointerDown(PointerEvent& event) {
  if (onPointerDown) onPointerDown(node(), &event);
}

void PointerDownUpHandler::OnPointerUp(PointerEvent& event) {
  if (onPointerUp) onPointerUp(node(), &event);
}

void PointerHandlerLuaExtend::AddDownUpListener(const Ref<Node>& target, const PointerFunc& down,
                                                const PointerFunc& up) {
  if (!target) return;
  auto& handler = target->GetOrAddComponent<PointerDownUpHandler>();
  // Assigned, not appended: a second call on the same target replaces both functions of the first.
  handler.onPointerDown = PointerFunc([down](Node& node, PointerEvent* event) { down(node, event); });
  handler.onPointerUp = PointerFunc([up](Node& node, PointerEvent* event) { up(node, event); });
}

}  // namespace Core::Events
