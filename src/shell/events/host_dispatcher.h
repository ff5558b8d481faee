#pragma once

#include "engine/core/value.h"
#include "shell/events/event_dispatcher.h"
#include "shell/events/host_event.h"

/// The run's one dispatcher, which the scripts use too, and the road by which the services raise events to them.
namespace GameEvent::HostDispatcher {

/// The name under which the script host listens, with a `ScriptEventCallback`.
inline constexpr std::string_view DispatchToLuaEvent = "_$_DispatchToLuaEvent";
using ScriptEventCallback = EventCallback<std::string_view, engine::Value, engine::Value, engine::Value, engine::Value>;

EventDispatcher& dispatcher();

/// Calls the scripts before it returns, and their error comes back from it. Before the script host exists the event
/// reaches nobody.
void DispatchToLua(std::string_view name, const engine::Value& param = {}, const engine::Value& param2 = {},
                   const engine::Value& param3 = {}, const engine::Value& param4 = {});

template <class... Args>
void AddEventListener(std::string_view name, const EventCallback<Args...>& listener) {
  dispatcher().AddEventListener(name, listener);
}
template <class... Args>
void RemoveEventListener(std::string_view name, const EventCallback<Args...>& listener) {
  dispatcher().RemoveEventListener(name, listener);
}
/// Without a name the script host's listener goes too, and no event reaches the scripts any more.
inline void RemoveEventListeners(std::optional<std::string_view> name) { dispatcher().RemoveEventListeners(name); }
inline bool HasEventListener(std::string_view name) { return dispatcher().HasEventListener(name); }
template <class... Args>
void Dispatch(std::string_view name, const Args&... arguments) {
  dispatcher().Dispatch(name, arguments...);
}

}  // namespace GameEvent::HostDispatcher
