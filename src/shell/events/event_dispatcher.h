#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/listener_list.h"

namespace GameEvent {

template <class... Args>
using EventCallback = engine::Callback<void(const Args&...)>;

/// Listeners by event name. A dispatch reaches only the listeners that take exactly its argument types.
///
/// It calls, in order, those that were there when it began, even if one is removed meanwhile. A listener's error ends
/// the dispatch and reaches its caller.
class EventDispatcher {
 public:
  /// A listener is never registered twice under one name.
  template <class... Args>
  void AddEventListener(std::string_view name, const EventCallback<Args...>& listener) {
    if (listener) RegisterEventListener(name, {listener.identity(), listener});
  }
  template <class... Args>
  void RemoveEventListener(std::string_view name, const EventCallback<Args...>& listener) {
    DeleteEventListener(name, {listener.identity(), listener});
  }
  /// Without a name, those of every name.
  void RemoveEventListeners(std::optional<std::string_view> name);
  bool HasEventListener(std::string_view name) const;

  template <class... Args>
  void Dispatch(std::string_view name, const Args&... arguments) const {
    const auto found = mEventListeners.find(name);
    if (found == mEventListeners.end()) return;
    found->second.Fire([&](const engine::AnyCallback& listener) {
      if (const auto callback = listener.As<void(const Args&...)>()) callback(arguments...);
    });
  }

 private:
  struct Listener {
    engine::CallbackIdentity identity;
    engine::AnyCallback callback;
  };
  /// A running dispatch keeps the list it began with, even when the name's listeners are all removed.
  using Listeners = engine::ListenerList<engine::AnyCallback>;

  void RegisterEventListener(std::string_view name, Listener listener);
  void DeleteEventListener(std::string_view name, const Listener& listener);

  std::map<std::string, Listeners, std::less<>> mEventListeners;
};

}  // namespace GameEvent
