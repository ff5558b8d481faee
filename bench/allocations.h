#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

/// How often this thread has called operator new.
std::size_t Allocations();
/// From now on, MostHeldBytes counts from what this thread holds through operator new now.
void ResetMostHeldBytes();
/// The most that this thread has held through operator new since the reset, beyond what it held then. Blocks that
/// another thread frees are not counted back.
std::size_t MostHeldBytes();

/// Times `step` and reports the heap allocations that each call makes.
template <class Step>
void Measure(benchmark::State& state, Step step) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = Allocations();
    step();
    allocations += Allocations() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace bench
