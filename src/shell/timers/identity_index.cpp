/*
 * Implements a hash table with open addressing and linear probing. An identity sits in its home
 * bucket or in a later one, wrapping round at the end, and a search stops at the first empty
 * bucket. Growing before the table is more than half full guarantees that there is such a bucket,
 * and Remove closes gaps so that none cuts a search short.
 */
#include "shell/timers/identity_index.h"

#include <algorithm>
#include <bit>

namespace {

// Brings the high bits down into the low ones, which are all that Home keeps.
std::size_t Mix(std::size_t hash) {
  hash ^= hash >> 31;
  hash *= 0x9e3779b97f4a7c15u;
  return hash ^ (hash >> 29);
}

}  // namespace

std::size_t IdentityIndex::Home(const engine::CallbackIdentity& identity) const {
  return Mix(engine::CallbackIdentityHash()(identity)) & (buckets_.size() - 1);
}

std::size_t IdentityIndex::Slot(const engine::CallbackIdentity& identity) const {
  std::size_t slot = Home(identity);
  while (buckets_[slot].place != kEmpty && buckets_[slot].identity != identity)
    slot = (slot + 1) & (buckets_.size() - 1);
  return slot;
}

std::optional<std::size_t> IdentityIndex::Find(const engine::CallbackIdentity& identity) const {
  // Before the first Add there are no buckets, and Slot would index into an empty vector.
  if (count_ == 0) return std::nullopt;
  const Bucket& bucket = buckets_[Slot(identity)];
  return bucket.place == kEmpty ? std::nullopt : std::optional(bucket.place);
}

bool IdentityIndex::Add(const engine::CallbackIdentity& identity, std::size_t place) {
  // With 16 buckets the eighth identity still fits, and adding a ninth makes 32 first.
  if (2 * (count_ + 1) > buckets_.size()) Grow();
  Bucket& bucket = buckets_[Slot(identity)];
  if (bucket.place != kEmpty) return false;
  bucket = {identity, place};
  ++count_;
  return true;
}

void IdentityIndex::Remove(const engine::CallbackIdentity& identity) {
  if (count_ == 0) return;
  const std::size_t mask = buckets_.size() - 1;
  std::size_t hole = Slot(identity);
  if (buckets_[hole].place == kEmpty) return;
  --count_;
  // Those after it in its run move back into the hole where that brings them nearer home, so that no search stops
  // short of them.
  for (std::size_t next = (hole + 1) & mask; buckets_[next].place != kEmpty; next = (next + 1) & mask) {
    const std::size_t home = Home(buckets_[next].identity);
    // Compares the distance from home with the distance from the hole. With the hole at 3 and
    // `next` at 5, an identity whose home is 2 moves (3 >= 2), while one whose home is 4 stays (1
    // < 2), since a search for it starts beyond the hole.
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      buckets_[hole] = buckets_[next];
      hole = next;
    }
  }
  buckets_[hole].place = kEmpty;
}

std::size_t IdentityIndex::BucketsFor(std::size_t room) { return std::bit_ceil(std::max<std::size_t>(16, 2 * room)); }

void IdentityIndex::Clear(std::size_t room) {
  buckets_.assign(BucketsFor(room), Bucket());
  count_ = 0;
}

void IdentityIndex::Grow() {
  std::vector<Bucket> old = std::exchange(buckets_, std::vector<Bucket>(BucketsFor(buckets_.size())));
  count_ = 0;
  for (const Bucket& bucket : old) {
    if (bucket.place != kEmpty) Add(bucket.identity, bucket.place);
  }
}
