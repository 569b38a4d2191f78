/*
 * Times the library's exp on the calling thread's CPU clock and keeps the fastest per-call cost as
 * the unit that reportInExpUnits divides every benchmark's time by.
 */
#include "bench/bench_units.h"

#include <time.h>

#include "procedures/elementary.h"

namespace vdi_bench {

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double measureExp() {
  constexpr int kCalls = 200000;
  double best = 1.0;
  for (int run = 0; run < 7; ++run) {
    double x = -5.0, sum = 0.0;
    const double start = cpuSeconds();
    for (int i = 0; i < kCalls; ++i) {
      sum += vdi::em::exp(x);
      x = x < 5.0 ? x + 0.001 : -5.0;
    }
    const double seconds = (cpuSeconds() - start) / kCalls;
    benchmark::DoNotOptimize(sum);
    if (seconds < best) best = seconds;
  }
  return best;
}

}  // namespace

double expSeconds() {
  // A function-local static, so the seven timed runs happen once, on the first call, and every
  // later call returns the stored figure.
  static const double seconds = measureExp();
  return seconds;
}

}  // namespace vdi_bench
