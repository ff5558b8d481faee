#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/callback.h"

/// Where each of a list's callbacks stands in it, by identity: a table that keeps its places in one block, so that
/// finding, adding and removing one cost a constant and allocate nothing once it has grown, whatever the count.
class IdentityIndex {
 public:
  std::size_t size() const { return count_; }
  std::optional<std::size_t> Find(const engine::CallbackIdentity& identity) const;
  /// Says whether it was added: an identity that is there already keeps its place.
  bool Add(const engine::CallbackIdentity& identity, std::size_t place);
  void Remove(const engine::CallbackIdentity& identity);
  /// Makes room for `room` identities, and no more than it takes.
  void Clear(std::size_t room);

 private:
  struct Bucket {
    engine::CallbackIdentity identity;
    std::size_t place = kEmpty;
  };
  static constexpr std::size_t kEmpty = -1;

  std::size_t Home(const engine::CallbackIdentity& identity) const;
  /// The bucket that holds `identity`, or the empty one where it would go.
  std::size_t Slot(const engine::CallbackIdentity& identity) const;
  void Grow();
  static std::size_t BucketsFor(std::size_t room);

  std::vector<Bucket> buckets_;  ///< A power of two of them, at most half full.
  std::size_t count_ = 0;
};
