// The game's benchmarks: frames of the busiest screens, saving, the tables and the clock. bench/run reads their JSON.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
