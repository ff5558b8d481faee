#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// Where a list holds each callback identity: the first and the last of the positions that hold it. The slots lie
/// in one array, found by a hash of the identity and the slots after it, and at most half of them are used, so that
/// finding, adding and removing an identity cost a constant whatever the count, and nothing is allocated for one.
///
/// A slot keeps only a hash of its identity: the list tells whether the identity at a position is the one sought.
class IdentityIndex {
 public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  struct Span {
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
  };

  static std::uint32_t HashOf(const CallbackIdentity& identity);

  std::size_t size() const { return used_; }

  /// The slot of the identity with this hash whose last position `holds`, or kMissing. A slot keeps its identity
  /// until the next Insert or Erase.
  template <class Holds>
  std::size_t Find(std::uint32_t hash, Holds&& holds) const {
    if (slots_.empty()) return kMissing;
    for (std::size_t i = hash & Mask(); slots_[i].span.last != kNone; i = (i + 1) & Mask()) {
      if (slots_[i].hash == hash && holds(slots_[i].span.last)) return i;
    }
    return kMissing;
  }
  static constexpr std::size_t kMissing = std::numeric_limits<std::size_t>::max();

  /// The span in a slot that Find gave.
  Span& operator[](std::size_t slot) { return slots_[slot].span; }

  /// Lists an identity that is not listed yet.
  void Insert(std::uint32_t hash, Span span);

  /// Gives every span the places `renumber(place)` instead. The slots stay where they are, since a hash of the
  /// identity places each; they are placed anew only into less room, once their count needs a quarter of it.
  template <class Map>
  void Renumber(Map&& renumber) {
    for (Slot& slot : slots_) {
      if (slot.span.last != kNone) slot.span = {renumber(slot.span.first), renumber(slot.span.last)};
    }
    if (4 * RoomFor(used_) <= slots_.size()) Resize(RoomFor(used_));
  }
  /// Forgets the identity in a slot that Find gave.
  void Erase(std::size_t slot);

 private:
  struct Slot {
    std::uint32_t hash = 0;
    Span span;  ///< Its last position is kNone while the slot is free.
  };

  std::size_t Mask() const { return slots_.size() - 1; }
  /// Twice as many slots as identities, or more.
  static std::size_t RoomFor(std::size_t count);
  void Place(const Slot& slot);
  /// Places every slot anew in this many.
  void Resize(std::size_t room);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace engine
