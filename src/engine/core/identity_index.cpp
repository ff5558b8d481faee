#include "engine/core/identity_index.h"

#include <algorithm>
#include <bit>

namespace engine {

std::uint32_t IdentityIndex::HashOf(const CallbackIdentity& identity) {
  // Addresses differ mostly in their middle bits, and the slot is taken from the lowest: mix them all in.
  std::uint64_t hash = CallbackIdentityHash()(identity);
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  return static_cast<std::uint32_t>(hash);
}

void IdentityIndex::Insert(std::uint32_t hash, Span span) {
  if (2 * (used_ + 1) > slots_.size()) Resize(RoomFor(used_ + 1));
  Place({hash, span});
  ++used_;
}

std::size_t IdentityIndex::RoomFor(std::size_t count) {
  return count == 0 ? 0 : std::bit_ceil(std::max<std::size_t>(4, 2 * count));
}

void IdentityIndex::Resize(std::size_t room) {
  std::vector<Slot> old(room);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.span.last != kNone) Place(slot);
  }
}

void IdentityIndex::Place(const Slot& slot) {
  std::size_t i = slot.hash & Mask();
  while (slots_[i].span.last != kNone) i = (i + 1) & Mask();
  slots_[i] = slot;
}

void IdentityIndex::Erase(std::size_t slot) {
  // The slots after the freed one that would no longer be found past the gap move back into it, so that no slot
  // stays marked as freed and a search still stops at the first free slot.
  std::size_t hole = slot;
  for (std::size_t next = (hole + 1) & Mask(); slots_[next].span.last != kNone; next = (next + 1) & Mask()) {
    const std::size_t home = slots_[next].hash & Mask();
    // The slot may stay unless its home lies cyclically after the hole and at or before itself.
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = Slot();
  --used_;
}

}  // namespace engine
