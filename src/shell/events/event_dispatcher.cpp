/*
 * Keeps listeners by event name and, within a name, by identity, which is what registration and
 * removal compare.
 */
#include "shell/events/event_dispatcher.h"

namespace GameEvent {

// No name at all clears every event; a name clears that one.
void EventDispatcher::RemoveEventListeners(std::optional<std::string_view> name) {
  if (name) {
    mEventListeners.erase(std::string(*name));
  } else {
    mEventListeners.clear();
  }
}

bool EventDispatcher::HasEventListener(std::string_view name) const {
  const auto found = mEventListeners.find(name);
  // DeleteEventListener can leave an empty list behind, so finding the name is not enough.
  return found != mEventListeners.end() && !found->second.empty();
}

void EventDispatcher::RegisterEventListener(std::string_view name, Listener listener) {
  auto found = mEventListeners.find(name);
  if (found == mEventListeners.end()) found = mEventListeners.emplace(name, Listeners()).first;
  Listeners& listed = found->second;
  // A second registration of the same identity is ignored and the first callback stays.
  if (!listed.Contains(listener.identity)) listed.Add(listener.identity, std::move(listener.callback));
}

void EventDispatcher::DeleteEventListener(std::string_view name, const Listener& listener) {
  const auto found = mEventListeners.find(name);
  if (found != mEventListeners.end()) found->second.Remove(listener.identity);
}

}  // namespace GameEvent
