// Each benchmark's time per call also in units of one call of the library's
// exp (vdi::em::exp), measured once in the same run, so that figures from
// different machines compare.
#pragma once

#include <benchmark/benchmark.h>

namespace vdi_bench {

// Seconds of CPU time per vdi::em::exp call: the fastest of several timed runs.
double expSeconds();

// Adds the counter "per_exp": the time per iteration divided by expSeconds().
inline void reportInExpUnits(benchmark::State& state) {
  state.counters["per_exp"] = benchmark::Counter(
      expSeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace vdi_bench
