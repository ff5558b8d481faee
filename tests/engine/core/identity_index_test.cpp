#include "engine/core/identity_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace engine {
namespace {

/// The index with the list whose places it keeps, one place for each identity.
class Indexed {
 public:
  std::size_t Find(const CallbackIdentity& identity) const {
    return index.Find(IdentityIndex::HashOf(identity), [&](std::uint32_t place) { return at[place] == identity; });
  }
  /// Says whether it was added: an identity that is there already keeps its place.
  bool Add(const CallbackIdentity& identity) {
    if (Find(identity) != IdentityIndex::kMissing) return false;
    const auto place = static_cast<std::uint32_t>(at.size());
    at.push_back(identity);
    index.Insert(IdentityIndex::HashOf(identity), {place, place});
    return true;
  }
  bool Remove(const CallbackIdentity& identity) {
    const std::size_t slot = Find(identity);
    if (slot == IdentityIndex::kMissing) return false;
    index.Erase(slot);
    return true;
  }
  /// Closes the list up over the places that no identity holds, in the order of `kept`.
  void CloseUp(std::map<CallbackIdentity, std::uint32_t>& kept) {
    std::vector<CallbackIdentity> closed;
    std::map<std::uint32_t, std::uint32_t> moved;
    for (auto& [identity, place] : kept) {
      moved[place] = static_cast<std::uint32_t>(closed.size());
      place = moved[place];
      closed.push_back(identity);
    }
    index.Renumber([&moved](std::uint32_t place) { return moved.at(place); });
    at = std::move(closed);
  }

  IdentityIndex index;
  std::vector<CallbackIdentity> at;
};

// Against a map, through insertions and removals that crowd the table and empty it again.
TEST(IdentityIndexTest, FindsWhatAMapFinds) {
  Indexed indexed;
  std::map<CallbackIdentity, std::uint32_t> expected;
  std::mt19937 random(7);
  const auto identity = [](std::size_t n) {
    return CallbackIdentity{reinterpret_cast<const void*>(n * 64), {n % 3, 0}};
  };
  for (int step = 0; step < 200'000; ++step) {
    const std::size_t pool = step % 50'000 < 25'000 ? 3000 : 40;
    const CallbackIdentity key = identity(random() % pool);
    if (random() % 2 == 0) {
      const auto place = static_cast<std::uint32_t>(indexed.at.size());
      EXPECT_EQ(indexed.Add(key), expected.try_emplace(key, place).second);
    } else {
      EXPECT_EQ(indexed.Remove(key), expected.erase(key) == 1);
    }
    if (step % 25'000 == 24'999) indexed.CloseUp(expected);
    const CallbackIdentity probe = identity(random() % 3000);
    const auto found = expected.find(probe);
    const std::size_t slot = indexed.Find(probe);
    ASSERT_EQ(slot != IdentityIndex::kMissing, found != expected.end()) << step;
    if (found != expected.end()) {
      ASSERT_EQ(indexed.index[slot].last, found->second) << step;
    }
    ASSERT_EQ(indexed.index.size(), expected.size());
  }
}

}  // namespace
}  // namespace engine
