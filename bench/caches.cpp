/*
 * Evicts the processor's caches by writing through a large static buffer, and sets the arguments
 * that benchmarks of many items share. Under Counts, a second argument of 1 asks for that
 * eviction.
 */
#include "caches.h"

#include <cstddef>
#include <vector>

namespace {

/// Three times the largest cache of the machines this runs on.
constexpr std::size_t kEvictedBytes = std::size_t{96} << 20;
constexpr std::size_t kLine = 64;

}  // namespace

void bench::EvictCaches() {
  static std::vector<unsigned char> room(kEvictedBytes);
  // One write per 64-byte line touches all 96 MiB in 1,572,864 steps.
  for (std::size_t i = 0; i < room.size(); i += kLine) ++room[i];
  benchmark::ClobberMemory();
}

void bench::Counts(benchmark::internal::Benchmark* benchmark) {
  // The product gives six runs; the seventh, a million items, runs warm only.
  benchmark->ArgsProduct({{1000, 10000, 100000}, {0, 1}})->Args({1000000, 0})->Unit(benchmark::kMillisecond);
}

void bench::Spread(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({1000, 100})->Args({10000, 10})->Args({100000, 1})->Unit(benchmark::kMillisecond);
}

void bench::EmptyCachesIfAsked(benchmark::State& state) {
  if (!FromEmptyCaches(state)) return;
  state.PauseTiming();
  EvictCaches();
  state.ResumeTiming();
}
