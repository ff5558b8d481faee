#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A list of listeners, called in the order they were added. It may be changed or destroyed while it fires: a
/// firing calls the listeners that were there when it began. A listener's error ends the firing.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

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

  void Clear() { listeners_.reset(); }
  bool empty() const { return !listeners_; }
  std::vector<Listener> listeners() const { return listeners_ ? *listeners_ : List(); }

  void operator()(Args... args) const {
    if (const auto firing = listeners_) {
      for (const Listener& listener : *firing) listener(args...);
    }
  }

 private:
  using List = std::vector<Listener>;

  void Store(List list) { listeners_ = list.empty() ? nullptr : std::make_shared<const List>(std::move(list)); }

  std::shared_ptr<const List> listeners_;
};

}  // namespace engine
