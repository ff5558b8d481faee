/*
 * Runs the wires of the given kind in list order, then that kind's event.
 */
#include "engine/widgets/events/event_trigger.h"

namespace engine {

void EventTrigger::Raise(Kind kind, UiEvent& event) {
  // Loops over a copy, so a call may change `wires`.
  for (const Wire& wire : std::vector(wires)) {
    if (wire.kind == kind) wire.call();
  }
  if (const auto found = events_.find(kind); found != events_.end()) found->second(event);
}

}  // namespace engine
