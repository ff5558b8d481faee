#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"
#include "engine/world/routine_runner.h"
#include "engine/world/world.h"

// The costs of many tweens and routines at once: the time for each must not grow with their number.
namespace {

using namespace engine;

constexpr float kFrame = 1.f / 30;

enum class Ending { ByTarget, InAnyOrder, ByThemselves };

/// This many tweens on one node step once, and are killed by their target, one by one in a random order, or each by
/// itself as the tweens step.
void StartAndKillTweens(benchmark::State& state, Ending ending) {
  World world;
  Node& node = Node::Create();
  std::mt19937 random(7);
  for (auto _ : state) {
    std::vector<Tween*> tweens;
    for (std::int64_t i = 0; i < state.range(); ++i) tweens.push_back(&tween::Wait(node, 1));
    if (ending == Ending::ByThemselves) {
      for (Tween* tween : tweens) tween->OnUpdate([tween] { tween->Kill(); });
    }
    world.Step(kFrame);
    if (ending == Ending::ByTarget) benchmark::DoNotOptimize(tween::Kill(node));
    if (ending == Ending::InAnyOrder) {
      std::ranges::shuffle(tweens, random);
      for (Tween* tween : tweens) tween->Kill();
    }
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK_CAPTURE(StartAndKillTweens, ByTarget, Ending::ByTarget)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartAndKillTweens, InAnyOrder, Ending::InAnyOrder)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartAndKillTweens, ByThemselves, Ending::ByThemselves)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

/// A sequence of this many parts of a frame each, all on one node, is made and played to its end, a part a frame; with
/// `andBack`, as a yoyo that plays it back to its start as well.
void PlaySequence(benchmark::State& state, bool andBack) {
  World world;
  Node& node = Node::Create();
  for (auto _ : state) {
    Sequence& sequence = tween::NewSequence();
    for (std::int64_t i = 0; i < state.range(); ++i) sequence.Append(tween::Wait(node, kFrame));
    if (andBack) sequence.SetLoops(2, LoopType::Yoyo);
    const Ref<Tween> playing(sequence);
    while (playing && playing->isActive()) world.Step(kFrame);
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
void PlayASequenceOfManyParts(benchmark::State& state) { PlaySequence(state, false); }
BENCHMARK(PlayASequenceOfManyParts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
void PlayASequenceOfManyPartsOnAndBack(benchmark::State& state) { PlaySequence(state, true); }
BENCHMARK(PlayASequenceOfManyPartsOnAndBack)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The same sequence is made, plays a frame, and is killed with completion, each part's called.
void KillASequenceOfManyPartsWithCompletion(benchmark::State& state) {
  World world;
  Node& node = Node::Create();
  std::int64_t completed = 0;
  for (auto _ : state) {
    Sequence& sequence = tween::NewSequence();
    for (std::int64_t i = 0; i < state.range(); ++i) {
      sequence.Append(tween::Wait(node, kFrame).OnComplete([&completed] { ++completed; }));
    }
    world.Step(kFrame);
    sequence.Kill(true);
    world.Step(kFrame);
  }
  benchmark::DoNotOptimize(completed);
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(KillASequenceOfManyPartsWithCompletion)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

class Holder : public Component {};

Routine WaitAFrame() { co_await NextFrame(); }

/// This many routines start on one component; half are stopped in a random order, and the rest end in the next frame.
void StartAndStopRoutines(benchmark::State& state) {
  World world;
  Holder& holder = Node::Create().AddComponent<Holder>();
  std::mt19937 random(7);
  for (auto _ : state) {
    std::vector<RoutineHandle> routines;
    for (std::int64_t i = 0; i < state.range(); ++i) routines.push_back(holder.StartRoutine(WaitAFrame()));
    std::ranges::shuffle(routines, random);
    std::for_each(routines.begin(), routines.begin() + state.range() / 2, std::mem_fn(&RunningRoutine::Stop));
    world.Step(kFrame);
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(StartAndStopRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
