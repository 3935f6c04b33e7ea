// The benchmark interface: Google Benchmark in the native build, the
// project's own harness (same interface subset, flags and JSON) for Windows.
#pragma once

#if defined(AMPLIFORM_OWN_BENCH_HARNESS)
#include "harness/benchmark_harness.h"
#else
#include <benchmark/benchmark.h>
#endif
