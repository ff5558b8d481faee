#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/listener_list.h"

namespace engine {

/// A list of listeners, called in the order they were added. It may be changed or destroyed while it fires: a
/// firing calls the listeners that were there when it began. A listener's error ends the firing. Adding and removing
/// one cost a constant, whatever the count.
///
/// A copy starts with the same listeners and goes its own way; `Share` makes two events one, as two references to
/// one event would be.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  Event(const Event& other) : shared_(other.shared_ ? std::make_shared<Shared>(*other.shared_) : nullptr) {}
  Event(Event&&) noexcept = default;
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  /// From now on this is the same event as `other`: a listener added to or removed from either is added to or removed
  /// from both. Assigning another event to this one ends that.
  void Share(Event& other) {
    if (!other.shared_) other.shared_ = std::make_shared<Shared>();
    shared_ = other.shared_;
  }

  void Add(Listener listener) {
    if (!listener) return;
    const CallbackIdentity identity = listener.identity();
    Open().Add(identity, std::move(listener));
  }

  /// Removes every entry that equals `listener`.
  void Remove(const Listener& listener) {
    if (shared_) shared_->listeners.Remove(listener.identity());
  }

  void Clear() {
    if (shared_) shared_->listeners.Clear();
  }
  bool empty() const { return !shared_ || shared_->listeners.empty(); }
  std::vector<Listener> listeners() const { return shared_ ? shared_->listeners.items() : std::vector<Listener>(); }

  void operator()(Args... args) const {
    // Held, since a listener may destroy this event.
    if (const std::shared_ptr<Shared> shared = shared_) {
      shared->listeners.Fire([&](const Listener& listener) { listener(args...); });
    }
  }

 private:
  /// What the events that share one another hold in common.
  struct Shared {
    ListenerList<Listener> listeners;
  };

  ListenerList<Listener>& Open() {
    if (!shared_) shared_ = std::make_shared<Shared>();
    return shared_->listeners;
  }

  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
