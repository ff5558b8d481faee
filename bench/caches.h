#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Writes over more memory than the machine's caches hold, so that what a benchmark made beforehand has to be read
/// from memory again.
void EvictCaches();

/// The counts of a benchmark of many things, 1,000, 10,000 and 100,000, each run twice: with what it made beforehand
/// still in the caches as it happens to be (`/0`), and with the caches emptied before each timed round (`/1`). At a
/// thousand items all of them otherwise stay in the nearest caches and at a hundred thousand few do; from empty
/// caches each count pays for items that are not at hand, and their ratio is the work's own. A million more, warm,
/// shows what a tenfold costs once none of them is at hand either way.
void Counts(benchmark::internal::Benchmark* benchmark);

/// The same count as the largest of `Counts` spread over lists of a count each: the first argument is the count of
/// each list, the second the number of lists, 1,000 / 10,000 of 100 / 10, and one of 100,000.
void Spread(benchmark::internal::Benchmark* benchmark);

/// Whether this run of a benchmark that `Counts` sets up starts each timed round from empty caches.
inline bool FromEmptyCaches(const benchmark::State& state) { return state.range(1) != 0; }

/// At the head of a timed round of such a benchmark: empties the caches if asked, with the timer stopped.
void EmptyCachesIfAsked(benchmark::State& state);

}  // namespace bench
