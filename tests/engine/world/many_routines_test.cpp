#include <algorithm>
#include <random>

#include "engine/world/routine_runner.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr int kCount = 100'000;

class Holder : public Component {};

Routine Counts(int& count, Wait wait) {
  co_await wait;
  ++count;
}

using ManyRoutines = testing_support::WorldTest;

// Each shape used to cost in proportion to the square of the count, so that this many took minutes.
TEST_F(ManyRoutines, StartAndStopAtAConstantCostEachWhateverTheirCount) {
  const struct {
    const char* shape;
    bool onAComponent;
    Wait wait;
    bool stopHalf;  ///< By their handles, in any order, before they go on.
  } shapes[] = {
      {"on one component, each waiting a frame", true, NextFrame(), false},
      {"on one component, half stopped", true, Seconds(1), true},
      {"on their own, half stopped", false, EndOfFrame(), true},
  };
  for (const auto& [shape, onAComponent, wait, stopHalf] : shapes) {
    Holder& holder = Node::Create().AddComponent<Holder>();
    int count = 0;
    std::vector<RoutineHandle> routines;
    for (int i = 0; i < kCount; ++i) {
      routines.push_back(onAComponent ? holder.StartRoutine(Counts(count, wait))
                                      : State<RoutineRunner>().Start(Counts(count, wait)));
    }
    std::ranges::shuffle(routines, std::mt19937(7));
    if (stopHalf) std::for_each(routines.begin(), routines.begin() + kCount / 2, std::mem_fn(&RunningRoutine::Stop));
    StepSeconds(1.1f);
    EXPECT_EQ(count, stopHalf ? kCount / 2 : kCount) << shape;
    EXPECT_TRUE(std::ranges::all_of(routines, std::mem_fn(&RunningRoutine::isDone))) << shape;
    DestroyImmediate(holder.node());
  }
}

}  // namespace
}  // namespace engine
