/*
 * Sets up the heap and registers the types before the benchmarks run; an unknown argument ends it
 * with 1.
 */
#include <benchmark/benchmark.h>

#include "engine/core/free_memory.h"
#include "player/register_types.h"

int main(int argc, char** argv) {
  engine::SetUpHeap();
  RegisterAllTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
