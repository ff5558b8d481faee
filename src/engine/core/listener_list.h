#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/block_list.h"
#include "engine/core/callback.h"
#include "engine/core/errors.h"
#include "engine/core/identity_index.h"

namespace engine {

/// Listeners in order, each with the identity by which it is found again. Adding one at either end, finding and
/// removing one cost a constant, and a firing visits each listener once, whatever the count: the entries lie in a few
/// blocks, and one flat index gives the first and the last place of each identity, the places between linked.
///
/// A firing sees the listeners that were there when it began: one added meanwhile waits for the next firing, and one
/// removed meanwhile is still called. The list may be changed, cleared or destroyed by the listeners it calls.
template <class T>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList& other) {
    other.ForEachListed([&](const Entry& entry) { Add(entry.identity, entry.item); });
  }
  ListenerList(ListenerList&&) noexcept = default;
  ListenerList& operator=(const ListenerList& other) {
    if (this != &other) *this = ListenerList(other);
    return *this;
  }
  ListenerList& operator=(ListenerList&&) noexcept = default;
  ~ListenerList() = default;

  std::size_t size() const { return body_ ? body_->listed : 0; }
  bool empty() const { return size() == 0; }
  bool Contains(const CallbackIdentity& identity) const {
    return body_ && body_->Find(identity, IdentityIndex::HashOf(identity)) != IdentityIndex::kMissing;
  }

  /// After the others.
  void Add(const CallbackIdentity& identity, T item) { Open().Insert(identity, std::move(item), false); }
  /// Before the others.
  void AddFirst(const CallbackIdentity& identity, T item) { Open().Insert(identity, std::move(item), true); }

  /// Removes every listener with that identity, and says how many there were.
  std::size_t Remove(const CallbackIdentity& identity) { return body_ ? body_->Take(identity, false) : 0; }
  /// Removes the last listener with that identity, and says whether there was one.
  bool RemoveLast(const CallbackIdentity& identity) { return body_ && body_->Take(identity, true) > 0; }

  /// A firing that has begun still calls everyone.
  void Clear() { body_.reset(); }

  /// The listeners, in order.
  std::vector<T> items() const {
    std::vector<T> listed;
    ForEachListed([&](const Entry& entry) { listed.push_back(entry.item); });
    return listed;
  }

  /// The first listener. The list must not be empty.
  const T& front() const {
    for (std::uint32_t place = body_->Front();; ++place) {
      if (const Entry& entry = body_->At(place); entry.removedAt == 0) return entry.item;
    }
  }

  /// Calls `visit(const T&)` for each listener there is now, in order. An error of `visit` ends the firing.
  template <class Visit>
  void Fire(Visit&& visit) const {
    // Only these locals are touched from here on, since `visit` may destroy this list.
    const std::shared_ptr<Body> body = body_;
    if (!body) return;
    const Firing firing(*body);
    // Places stay while a firing runs; those added at either end meanwhile lie outside these.
    const std::uint32_t first = body->Front();
    const std::uint32_t end = body->End();
    const std::uint64_t began = body->clock;
    for (std::uint32_t place = first; place != end; ++place) {
      const Entry& entry = body->At(place);  // Entries stay where they are while the list grows.
      if (entry.removedAt == 0 || entry.removedAt > began) visit(entry.item);
    }
  }

 private:
  static constexpr std::uint32_t kNone = IdentityIndex::kNone;
  /// Where the first entry is put, so that the list can grow as far at either end.
  static constexpr std::uint32_t kMiddle = kNone / 2;

  struct Entry {
    CallbackIdentity identity;
    T item;
    std::uint64_t removedAt = 0;   ///< The clock's reading when it was removed, or 0 while it is listed.
    std::uint32_t before = kNone;  ///< The place of the listed entry of the same identity before this one.
  };

  /// How one half of the entries closes its holes: each listed entry moves to the count of listed ones before it in
  /// that half. Where the removed ones all come first, as when the first added are the first removed, that is a shift.
  struct Squeeze {
    std::uint32_t skipped = 0;         ///< The removed entries before the first listed one.
    std::vector<std::uint32_t> moved;  ///< Where each entry goes, unless those after `skipped` are all listed.

    static Squeeze Of(const BlockList<Entry>& half, std::size_t listedThere) {
      Squeeze squeeze;
      while (squeeze.skipped < half.size() && half[squeeze.skipped].removedAt != 0) ++squeeze.skipped;
      if (half.size() - squeeze.skipped == listedThere) return squeeze;
      squeeze.moved.assign(half.size(), kNone);
      std::uint32_t next = 0;
      for (std::uint32_t i = squeeze.skipped; i < half.size(); ++i) {
        if (half[i].removedAt == 0) squeeze.moved[i] = next++;
      }
      return squeeze;
    }

    /// Where the listed entry at `index` of the half goes.
    std::uint32_t Index(std::uint32_t index) const { return moved.empty() ? index - skipped : moved[index]; }

    /// Moves the listed entries, giving their earlier namesakes the places `renumber(place)`, and drops the rest.
    template <class Map>
    void Apply(BlockList<Entry>& half, Map&& renumber) const {
      std::size_t kept = 0;
      for (std::size_t i = skipped; i < half.size(); ++i) {
        Entry& entry = half[i];
        if (entry.removedAt != 0) continue;
        if (entry.before != kNone) entry.before = renumber(entry.before);
        if (kept != i) half[kept] = std::move(entry);
        ++kept;
      }
      half.Truncate(kept);
    }
  };

  /// What a firing holds on to, so that it goes on when the list is cleared or destroyed. An entry is known by its
  /// place, which changes only when the holes are closed: those from kMiddle on were added at the end, those before
  /// at the front.
  struct Body {
    BlockList<Entry> ahead;   ///< Those added at the front, the last first.
    BlockList<Entry> behind;  ///< Those added at the end.
    IdentityIndex index;      ///< The listed ones.
    std::size_t listed = 0;
    std::size_t listedAhead = 0;  ///< Those of the listed ones that lie in `ahead`.
    std::uint64_t clock = 0;      ///< Counts removals.
    int firings = 0;

    std::uint32_t Front() const { return kMiddle - static_cast<std::uint32_t>(ahead.size()); }
    std::uint32_t End() const { return kMiddle + static_cast<std::uint32_t>(behind.size()); }
    Entry& At(std::uint32_t place) { return place >= kMiddle ? behind[place - kMiddle] : ahead[kMiddle - 1 - place]; }

    std::size_t Find(const CallbackIdentity& identity, std::uint32_t hash) {
      return index.Find(hash, [&](std::uint32_t place) { return At(place).identity == identity; });
    }

    void Insert(const CallbackIdentity& identity, T item, bool atFront) {
      if (atFront ? Front() == 0 : End() == kNone) throw OverflowError("too many listeners on one list");
      const std::uint32_t hash = IdentityIndex::HashOf(identity);
      const std::size_t slot = Find(identity, hash);
      const std::uint32_t place = atFront ? Front() - 1 : End();
      (atFront ? ahead : behind).push_back({identity, std::move(item)});
      ++listed;
      if (atFront) ++listedAhead;
      if (slot == IdentityIndex::kMissing) return index.Insert(hash, {place, place});
      IdentityIndex::Span& span = index[slot];
      if (atFront) {
        At(span.first).before = place;
        span.first = place;
      } else {
        At(place).before = span.last;
        span.last = place;
      }
    }

    std::size_t Take(const CallbackIdentity& identity, bool lastOnly) {
      const std::size_t slot = Find(identity, IdentityIndex::HashOf(identity));
      if (slot == IdentityIndex::kMissing) return 0;
      IdentityIndex::Span& span = index[slot];
      const std::uint64_t now = ++clock;
      std::size_t taken = 0;
      std::uint32_t place = span.last;
      do {
        Entry& entry = At(place);
        entry.removedAt = now;
        if (place < kMiddle) --listedAhead;
        place = entry.before;
        ++taken;
      } while (place != kNone && !lastOnly);
      if (place == kNone) {
        index.Erase(slot);
      } else {
        span.last = place;
      }
      listed -= taken;
      CloseHolesIfIdle();
      return taken;
    }

    /// Removed entries stay while a firing may still call them, and go once they are as many as the listed ones.
    /// The listed ones keep their order, each half moving in place towards the middle.
    void CloseHolesIfIdle() {
      const std::size_t count = ahead.size() + behind.size();
      if (firings > 0 || count < 2 * listed + 8) return;
      const Squeeze front = Squeeze::Of(ahead, listedAhead);
      const Squeeze back = Squeeze::Of(behind, listed - listedAhead);
      const auto renumber = [&](std::uint32_t place) {
        return place >= kMiddle ? kMiddle + back.Index(place - kMiddle)
                                : kMiddle - 1 - front.Index(kMiddle - 1 - place);
      };
      front.Apply(ahead, renumber);
      back.Apply(behind, renumber);
      index.Renumber(renumber);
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

  /// Calls `visit(const Entry&)` for the listed entries, in order.
  template <class Visit>
  void ForEachListed(Visit&& visit) const {
    if (!body_) return;
    for (std::uint32_t place = body_->Front(); place != body_->End(); ++place) {
      if (const Entry& entry = body_->At(place); entry.removedAt == 0) visit(entry);
    }
  }

  std::shared_ptr<Body> body_;
};

}  // namespace engine
