/*
 * Gives one node 320,000 components, destroys some or all of them in five different orders, then
 * checks what is left. Each component holds its creation number and adds to a counter shared by
 * the round, so both the number of destructions and the order of the survivors can be compared. No
 * time is measured: a cost that grows with the count only shows as a very long run.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "support/world_test.h"

namespace engine {
namespace {

// Enough that looking for each destroyed component among the others, or closing up its place, takes minutes.
constexpr int kCount = 320'000;

struct Numbered : Component {
  int number = 0;
  // Must point at a counter before the component is destroyed, since OnDestroy writes through it
  // unchecked.
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

// `to` is left out in both directions: Numbers(4, 0, -1) gives 4, 3, 2, 1. The step must not be
// zero.
std::vector<int> Numbers(int from, int to, int step = 1) {
  std::vector<int> numbers;
  for (int number = from; step > 0 ? number < to : number > to; number += step) numbers.push_back(number);
  return numbers;
}

using ManyComponents = testing_support::WorldTest;

TEST_F(ManyComponents, OnOneNodeAreDestroyedInAnyOrderAtAConstantCostEachKeepingTheOrderOfTheRest) {
  std::vector<int> shuffled = Numbers(0, kCount);
  std::ranges::shuffle(shuffled, std::mt19937(3));
  const struct {
    const char* shape;
    std::vector<int> destroyed;  ///< In this order; the rest stay.
  } shapes[] = {
      {"last first", Numbers(kCount - 1, -1, -1)},
      {"first first", Numbers(0, kCount)},
      {"every second", Numbers(0, kCount, 2)},
      {"at random, all but a quarter", {shuffled.begin(), shuffled.begin() + 3 * kCount / 4}},
      {"from the middle out", Numbers(kCount / 2, kCount / 4, -1)},
  };
  for (const auto& [shape, destroyed] : shapes) {
    Node& node = Node::Create("holder");
    std::vector<Ref<Numbered>> parts;
    int destructions = 0;
    for (int number = 0; number < kCount; ++number) {
      Numbered& part = node.AddComponent<Numbered>();
      part.number = number;
      part.destroyed = &destructions;
      parts.emplace_back(&part);
    }
    std::vector<bool> gone(kCount);
    for (const int number : destroyed) {
      DestroyImmediate(parts[number]);
      gone[number] = true;
    }
    EXPECT_EQ(destructions, std::ssize(destroyed)) << shape;

    std::vector<int> expected, found;
    for (int number = 0; number < kCount; ++number) {
      if (!gone[number]) expected.push_back(number);
    }
    for (const Ref<Numbered>& part : node.GetComponents<Numbered>()) found.push_back(part->number);
    EXPECT_EQ(found, expected) << shape;
    // The node holds one component besides these, so "every second" leaves 160,000 numbers and
    // 160,001 components.
    EXPECT_EQ(node.components().size(), expected.size() + 1) << shape;
    // A component found by its place is the one that the list shows there.
    if (!expected.empty()) {
      EXPECT_EQ(node.GetComponent<Numbered>()->number, expected.front()) << shape;
    }
    // The survivors must go while `destructions` is still in scope, and they bring it up to
    // kCount.
    DestroyImmediate(&node);
    EXPECT_EQ(destructions, kCount) << shape;
    Step();
  }
}

}  // namespace
}  // namespace engine
