#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// Listeners in the order they were added, each with the identity by which it is found again. Adding, finding and
/// removing one cost a constant, and a firing visits each listener once, whatever the count.
///
/// A firing sees the listeners that were there when it began: one added meanwhile waits for the next firing, and one
/// removed meanwhile is still called. The list may be changed, cleared or destroyed by the listeners it calls.
template <class T>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList& other) {
    for (const Entry& entry : other.Listed()) Add(entry.identity, entry.item);
  }
  ListenerList(ListenerList&&) noexcept = default;
  ListenerList& operator=(const ListenerList& other) {
    if (this != &other) *this = ListenerList(other);
    return *this;
  }
  ListenerList& operator=(ListenerList&&) noexcept = default;
  ~ListenerList() = default;

  std::size_t size() const { return body_ ? body_->index.size() : 0; }
  bool empty() const { return size() == 0; }
  bool Contains(const CallbackIdentity& identity) const { return body_ && body_->index.contains(identity); }

  void Add(const CallbackIdentity& identity, T item) {
    Body& body = Open();
    body.index.emplace(identity, body.entries.size());
    body.entries.push_back({identity, std::move(item), 0});
  }

  /// Removes every listener with that identity, and says how many there were.
  std::size_t Remove(const CallbackIdentity& identity) {
    if (!body_) return 0;
    Body& body = *body_;
    const auto [first, last] = body.index.equal_range(identity);
    std::size_t removed = 0;
    for (auto listed = first; listed != last; ++listed, ++removed)
      body.entries[listed->second].removedAt = ++body.clock;
    body.index.erase(first, last);
    body.CloseHolesIfIdle();
    return removed;
  }

  /// A firing that has begun still calls everyone.
  void Clear() { body_.reset(); }

  /// The listeners, in order.
  std::vector<T> items() const {
    std::vector<T> listed;
    for (const Entry& entry : Listed()) listed.push_back(entry.item);
    return listed;
  }

  /// Calls `visit(const T&)` for each listener there is now, in order. An error of `visit` ends the firing.
  template <class Visit>
  void Fire(Visit&& visit) const {
    // Only these locals are touched from here on, since `visit` may destroy this list.
    const std::shared_ptr<Body> body = body_;
    if (!body) return;
    const Firing firing(*body);
    const std::size_t count = body->entries.size();
    const std::uint64_t began = body->clock;
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = body->entries[i];  // A deque keeps its elements in place while it grows.
      if (entry.removedAt == 0 || entry.removedAt > began) visit(entry.item);
    }
  }

 private:
  struct Entry {
    CallbackIdentity identity;
    T item;
    std::uint64_t removedAt;  ///< The clock's reading when it was removed, or 0 while it is listed.
  };

  /// What a firing holds on to, so that it goes on when the list is cleared or destroyed.
  struct Body {
    std::deque<Entry> entries;
    std::unordered_multimap<CallbackIdentity, std::size_t, CallbackIdentityHash> index;  ///< The listed ones.
    std::uint64_t clock = 0;                                                             ///< Counts removals.
    int firings = 0;

    /// Removed entries stay while a firing may still call them, and go once they are as many as the listed ones.
    void CloseHolesIfIdle() {
      if (firings > 0 || entries.size() < 2 * index.size() + 8) return;
      std::erase_if(entries, [](const Entry& entry) { return entry.removedAt != 0; });
      index.clear();
      for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].identity, i);
    }
  };

  struct Firing {
    explicit Firing(Body& body) : body(body) { ++body.firings; }
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;
    ~Firing() {
      --body.firings;
      body.CloseHolesIfIdle();
    }
    Body& body;
  };

  Body& Open() {
    if (!body_) body_ = std::make_shared<Body>();
    return *body_;
  }

  /// The listed entries, in order.
  std::vector<Entry> Listed() const {
    std::vector<Entry> listed;
    if (!body_) return listed;
    for (const Entry& entry : body_->entries) {
      if (entry.removedAt == 0) listed.push_back(entry);
    }
    return listed;
  }

  std::shared_ptr<Body> body_;
};

}  // namespace engine
