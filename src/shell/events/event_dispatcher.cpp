#include "shell/events/event_dispatcher.h"

#include <algorithm>

namespace GameEvent {

void EventDispatcher::RemoveEventListeners(std::optional<std::string_view> name) {
  if (name) {
    mEventListeners.erase(std::string(*name));
  } else {
    mEventListeners.clear();
  }
}

bool EventDispatcher::HasEventListener(std::string_view name) const {
  const Listeners listeners = Find(name);
  return listeners && !listeners->empty();
}

EventDispatcher::Listeners EventDispatcher::Find(std::string_view name) const {
  const auto found = mEventListeners.find(name);
  return found == mEventListeners.end() ? nullptr : found->second;
}

void EventDispatcher::RegisterEventListener(std::string_view name, Listener listener) {
  Listeners& stored = mEventListeners[std::string(name)];
  auto changed = stored ? *stored : std::vector<Listener>();
  if (std::ranges::count(changed, listener) > 0) return;
  changed.push_back(std::move(listener));
  stored = std::make_shared<const std::vector<Listener>>(std::move(changed));
}

void EventDispatcher::DeleteEventListener(std::string_view name, const Listener& listener) {
  const auto found = mEventListeners.find(name);
  if (found == mEventListeners.end()) return;
  auto changed = *found->second;
  std::erase(changed, listener);
  found->second = std::make_shared<const std::vector<Listener>>(std::move(changed));
}

}  // namespace GameEvent
