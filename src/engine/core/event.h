#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A list of listeners, called in the order they were added. It may be changed or destroyed while it fires: a
/// firing calls the listeners that were there when it began. A listener's error ends the firing.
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
    List changed = listeners();
    changed.push_back(std::move(listener));
    Store(std::move(changed));
  }

  /// Removes every entry that equals `listener`.
  void Remove(const Listener& listener) {
    List changed = listeners();
    std::erase(changed, listener);
    Store(std::move(changed));
  }

  void Clear() {
    if (shared_) shared_->listeners.reset();
  }
  bool empty() const { return !shared_ || !shared_->listeners; }
  std::vector<Listener> listeners() const { return empty() ? List() : *shared_->listeners; }

  void operator()(Args... args) const {
    if (const auto firing = shared_ ? shared_->listeners : nullptr) {
      for (const Listener& listener : *firing) listener(args...);
    }
  }

 private:
  using List = std::vector<Listener>;
  /// What the events that share one another hold in common.
  struct Shared {
    std::shared_ptr<const List> listeners;
  };

  void Store(List list) {
    if (!shared_) shared_ = std::make_shared<Shared>();
    shared_->listeners = list.empty() ? nullptr : std::make_shared<const List>(std::move(list));
  }

  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
