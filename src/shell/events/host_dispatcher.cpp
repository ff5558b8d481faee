/*
 * Holds the bodies behind the dispatcher facade: one access point to the shared dispatcher, and
 * the wrapping of script events.
 */
#include "shell/events/host_dispatcher.h"

#include "engine/core/context.h"

namespace GameEvent::HostDispatcher {

// Callers get the shared object itself, so a listener added through it also hears the events
// raised by the templates in the header.
EventDispatcher& dispatcher() { return engine::State<EventDispatcher>(); }

void DispatchToLua(std::string_view name, const engine::Value& param, const engine::Value& param2,
                   const engine::Value& param3, const engine::Value& param4) {
  // The event's own name travels as the first argument. The types must stay exactly one
  // string_view and four Values, or the ScriptEventCallback would not match and the event would be
  // lost without an error.
  Dispatch(DispatchToLuaEvent, name, param, param2, param3, param4);
}

}  // namespace GameEvent::HostDispatcher
