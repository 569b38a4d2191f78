// Cost of the model calls a host makes, through the built library's exported
// entry points on the host stand-in: MOD_RES of every model, MOD_JAC in modes
// 0, 1 and 2 of every residual-form model, and MOD_PREP mode 2 of the walls
// and the window.  Every instance starts from the attribute defaults, at the
// sizes of the cases below; the host's time moves on by ten minutes per call.
// At the end, the entry points against a direct call of the model routine
// (linked in-process) on the same arrays: the cost of the dispatch, for
// routines that ask nothing of the host (the in-process copy has none bound).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "host_standin/standin_control.h"
#include "models/envelope/walls.h"
#include "models/envelope/window.h"
#include "tests/library/library_instance.h"

namespace {

using vdi_host::LibraryInstance;

struct Case {
  const char* label;
  int64_t index;
  std::vector<int64_t> given;  // the given sizes, in block order
};

// Shading devices: one control, 12 solar-time and 12 fixed rows, 5 elevation
// columns, then the bands (and the three-state control's 3).
const Case kCases[] = {
    {"VDI2078SYNTCLIM", 1, {12}},
    {"VDI2078CLIMATEFILE", 2, {}},
    {"VDI2078FACE/sectors:8/leaks:0", 3, {8, 0}},
    {"VDI2078FACE/sectors:8/leaks:4", 3, {8, 4}},
    {"VDI2078SHADE_A/nSpec:1", 4, {1, 12, 12, 5, 1}},
    {"VDI2078SHADE_A/nSpec:2", 4, {1, 12, 12, 5, 2}},
    {"VDI2078SHADE_C/nSpec:1", 5, {1, 12, 12, 5, 1, 3}},
    {"VDI2078SHADE_C/nSpec:2", 5, {1, 12, 12, 5, 2, 3}},
    {"VDIWIND6/nSpec:1", 6, {1}},
    {"VDIWIND6/nSpec:2", 6, {2}},
    {"VDIWALL/layers:1", 7, {1}},
    {"VDIWALL/layers:3", 7, {3}},
    {"VDIWALL/layers:7", 7, {7}},
    {"VDIWALLSYM/layers:1", 8, {1}},
    {"VDIWALLSYM/layers:3", 8, {3}},
    {"VDIWALLSYM/layers:7", 8, {7}},
    {"NEWVDI2078CLIMATEFILE", 9, {}},
    {"VDISHADECF_A/nSpec:1", 10, {1, 12, 12, 5, 1}},
    {"VDISHADECF_A/nSpec:2", 10, {1, 12, 12, 5, 2}},
    {"VDISHADECF_C/nSpec:1", 11, {1, 12, 12, 5, 1}},
    {"VDISHADECF_C/nSpec:2", 11, {1, 12, 12, 5, 2}},
    {"VDI2078FACECLIMATEFILE/sectors:8/leaks:0", 12, {8, 0}},
    {"VDI2078FACECLIMATEFILE/sectors:8/leaks:4", 12, {8, 4}},
};

constexpr double kFirstTime = 3.6e9;

// The host's clock: ten minutes per call over three weeks, then back.  Every
// 256 calls the stand-in's call log is emptied: kept short, it stays in the
// cache and its growth costs little.
class HostClock {
 public:
  HostClock() {
    standinReset();
    standinSetTime(t_);
    standinSetStartFlags(0, 0);
  }
  void tick() {
    t_ = t_ < kFirstTime + 21 * 86400.0 ? t_ + 600.0 : kFirstTime + 300.0;
    if ((++calls_ & 255u) == 0) standinReset();
    standinSetTime(t_);
  }

 private:
  double t_ = kFirstTime;
  unsigned calls_ = 0;
};

// The instance of a case, evaluated once with the host's first start flag on.
LibraryInstance started(const Case& c, benchmark::State& state) {
  standinReset();
  standinSetTime(kFirstTime);
  LibraryInstance m(c.index, c.given);
  if (!m.ok()) {
    // A case the library refuses is a fault of the harness: the pass fails.
    std::fprintf(stderr, "%s: the library refuses the case\n", c.label);
    std::exit(1);
  }
  (void)state;
  standinSetStartFlags(1, 0);
  m.evaluate();
  return m;
}

void evaluation(benchmark::State& state, const Case& c) {
  LibraryInstance m = started(c, state);
  HostClock clock;
  for (auto _ : state) {
    clock.tick();
    m.evaluate();
    benchmark::DoNotOptimize(m.ownVars().data());
    benchmark::DoNotOptimize(m.residuals().data());
  }
  vdi_bench::reportInExpUnits(state);
}

void jacobian(benchmark::State& state, const Case& c, int64_t mode) {
  LibraryInstance m = started(c, state);
  HostClock clock;
  for (auto _ : state) {
    clock.tick();
    benchmark::DoNotOptimize(m.jacobian(mode));
    benchmark::DoNotOptimize(m.jacobianValues().data());
  }
  vdi_bench::reportInExpUnits(state);
}

void derivation(benchmark::State& state, const Case& c) {
  LibraryInstance m = started(c, state);
  for (auto _ : state) {
    m.prepare(2);
    benchmark::DoNotOptimize(m.realPars().data());
  }
  vdi_bench::reportInExpUnits(state);
}

bool residualForm(int64_t index) {
  return index == 5 || index == 6 || index == 7 || index == 8 || index == 11;
}

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    const std::string label = c.label;
    benchmark::RegisterBenchmark(("MOD_RES/" + label).c_str(), evaluation, c);
    if (residualForm(c.index)) {
      for (int64_t mode : {0, 1, 2}) {
        benchmark::RegisterBenchmark(("MOD_JAC/" + label + "/mode:" + std::to_string(mode)).c_str(),
                                     jacobian, c, mode);
      }
    }
    if (c.index == 6 || c.index == 7 || c.index == 8) {
      benchmark::RegisterBenchmark(("MOD_PREP/" + label + "/mode:2").c_str(), derivation, c);
    }
  }
  return true;
}();

// Dispatch: the entry point (range 0) or the model routine linked in-process
// (range 1), on the same host arrays.
template <typename Routine>
void dispatchedEvaluation(benchmark::State& state, const Case& c, Routine* routine) {
  LibraryInstance m = started(c, state);
  HostClock clock;
  const bool direct = state.range(0) == 1;
  for (auto _ : state) {
    clock.tick();
    if (direct) {
      m.evaluateWith(routine);
    } else {
      m.evaluate();
    }
    benchmark::DoNotOptimize(m.ownVars().data());
    benchmark::DoNotOptimize(m.residuals().data());
  }
  vdi_bench::reportInExpUnits(state);
}

template <typename Routine>
void dispatchedJacobian(benchmark::State& state, const Case& c, Routine* routine) {
  LibraryInstance m = started(c, state);
  HostClock clock;
  const bool direct = state.range(0) == 1;
  for (auto _ : state) {
    clock.tick();
    benchmark::DoNotOptimize(direct ? m.jacobianWith(routine, 2) : m.jacobian(2));
    benchmark::DoNotOptimize(m.jacobianValues().data());
  }
  vdi_bench::reportInExpUnits(state);
}

void BM_dispatchWallRes(benchmark::State& state) {
  dispatchedEvaluation(state, kCases[11], vdi::VDIWALL_RES);
}
void BM_dispatchWindowRes(benchmark::State& state) {
  dispatchedEvaluation(state, kCases[9], vdi::VDIWIND6_RES);
}
void BM_dispatchWindowJac(benchmark::State& state) {
  dispatchedJacobian(state, kCases[9], vdi::VDIWIND6_JAC);
}
BENCHMARK(BM_dispatchWallRes)->ArgName("direct")->Arg(0)->Arg(1);
BENCHMARK(BM_dispatchWindowRes)->ArgName("direct")->Arg(0)->Arg(1);
BENCHMARK(BM_dispatchWindowJac)->ArgName("direct")->Arg(0)->Arg(1);

}  // namespace
