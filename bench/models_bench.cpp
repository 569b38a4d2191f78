// Cost of the model calls a host makes, through the built library's exported
// entry points on the host stand-in: the design-day climate's evaluation, and
// the walls' derived parameters (preparation mode 2), residuals and Jacobian
// values (mode 2).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host_standin/model_library.h"
#include "host_standin/standin_control.h"

namespace {

struct Entries {
  vdi_host::PrepEntry prep;
  vdi_host::ResEntry res;
  vdi_host::JacEntry jac;
};

template <typename Entry>
Entry entry(void* handle, const char* name) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    std::fprintf(stderr, "%s missing\n", name);
    std::abort();
  }
  return reinterpret_cast<Entry>(address);
}

// The library loaded once by path, bound to the stand-in by MOD_INIT.
const Entries& library() {
  static const Entries loaded = [] {
    void* handle = dlopen(VDI_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", VDI_LIBRARY_PATH, dlerror());
      std::abort();
    }
    entry<vdi_host::InitEntry>(handle, "MOD_INIT")();
    return Entries{entry<vdi_host::PrepEntry>(handle, "MOD_PREP"),
                   entry<vdi_host::ResEntry>(handle, "MOD_RES"),
                   entry<vdi_host::JacEntry>(handle, "MOD_JAC")};
  }();
  return loaded;
}

// The host arrays of one model instance.
struct Instance {
  int64_t index;
  std::vector<int64_t> intPars;
  std::vector<double> realPars, ownVars, inputs, localVars, stateDerivs, residuals;

  void prepare(int64_t mode) {
    int64_t unused = 0;
    library().prep(&index, &mode, &unused, &unused, &unused, intPars.data(), &unused,
                   realPars.data());
  }
  void evaluate() {
    int64_t unused = 0;
    library().res(&index, &unused, &unused, &unused, &unused, &unused, &unused, residuals.data(),
                  realPars.data(), intPars.data(), ownVars.data(), inputs.data(),
                  localVars.data(), stateDerivs.data());
  }
  int64_t jacobian(int64_t mode, int64_t capacity, std::vector<int64_t>& rowCol,
                   std::vector<double>& values) {
    int64_t unused = 0, count = 0;
    const int64_t ownVarCount = static_cast<int64_t>(ownVars.size());
    library().jac(&index, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                  values.data(), &unused, realPars.data(), intPars.data(), &unused, inputs.data(),
                  &unused, localVars.data(), &mode, &capacity, &count, rowCol.data());
    return count;
  }
};

// VDI2078SYNTCLIM at its default parameters: 22 own variables, 69 locals,
// 34 scalar parameters and the 12 monthly humidity ratios.
Instance designDayClimate() {
  Instance m{1, std::vector<int64_t>(3 * 126), std::vector<double>(3 * 126), {}, {}, {}, {}, {}};
  m.prepare(0);
  std::vector<double> pars(46);
  for (int i = 0; i < 34; ++i) pars[static_cast<size_t>(i)] = m.realPars[3 * (91 + i)];
  for (int i = 34; i < 46; ++i) pars[static_cast<size_t>(i)] = m.realPars[3 * 125];
  std::vector<double> locals(69);
  for (int i = 0; i < 69; ++i) locals[static_cast<size_t>(i)] = m.realPars[3 * (22 + i)];
  m.realPars = pars;
  m.intPars.assign(1, 12);
  m.ownVars.assign(22, 0.0);
  m.localVars = locals;
  m.inputs.assign(1, 0.0);
  m.stateDerivs.assign(1, 0.0);
  m.residuals.assign(22, 0.0);
  m.prepare(1);
  m.prepare(2);
  return m;
}

void BM_syntclimRes(benchmark::State& state) {
  standinReset();
  Instance m = designDayClimate();
  double t = 3.6e9;
  standinSetTime(t);
  standinSetStartFlags(1, 0);
  m.evaluate();
  standinSetStartFlags(0, 0);
  unsigned calls = 0;
  for (auto _ : state) {
    // A fortnight and more of 10-minute steps, then back to the start.
    t = t < 3.6e9 + 20 * 86400.0 ? t + 600.0 : 3.6e9 + 300.0;
    if ((++calls & 4095u) == 0) standinReset();  // keeps the host's call log short
    standinSetTime(t);
    m.evaluate();
    benchmark::DoNotOptimize(m.ownVars.data());
  }
}
BENCHMARK(BM_syntclimRes);

// A three-layer wall (plaster, concrete, insulation) of 12.5 m2.
constexpr double kLayers[3][4] = {
    {0.015, 0.7, 1400.0, 1000.0}, {0.2, 2.1, 2400.0, 1000.0}, {0.12, 0.035, 30.0, 1500.0}};

// VDIWALLSYM (index 8: T, Qa; input Tpa; A, C1, R1) or VDIWALL (index 7: T,
// Qa, Qb; inputs Tpa, Tpb; A, C1korr, R1, R2, R3), then the layer arrays.
Instance wall(int64_t index) {
  const bool twoSided = index == 7;
  const int scalars = twoSided ? 5 : 3;
  Instance m{index, {3}, std::vector<double>(static_cast<size_t>(scalars + 12), 0.0),
             std::vector<double>(twoSided ? 3 : 2, 0.0), std::vector<double>(twoSided ? 2 : 1),
             std::vector<double>(1, 0.0), std::vector<double>(1, 1e-4),
             std::vector<double>(twoSided ? 3 : 2, 0.0)};
  m.realPars[0] = 12.5;
  for (int p = 0; p < 4; ++p) {
    for (int layer = 0; layer < 3; ++layer) {
      m.realPars[static_cast<size_t>(scalars + 3 * p + layer)] = kLayers[layer][p];
    }
  }
  m.prepare(2);
  m.ownVars[0] = 21.0;
  m.ownVars[1] = 4.0;
  if (twoSided) m.ownVars[2] = -6.0;
  m.inputs[0] = 24.0;
  if (twoSided) m.inputs[1] = 12.0;
  return m;
}

void BM_wallPrepDerived(benchmark::State& state) {
  standinReset();
  Instance m = wall(state.range(0));
  for (auto _ : state) {
    m.prepare(2);
    benchmark::DoNotOptimize(m.realPars.data());
  }
}
BENCHMARK(BM_wallPrepDerived)->ArgName("index")->Arg(7)->Arg(8);

void BM_wallRes(benchmark::State& state) {
  standinReset();
  Instance m = wall(state.range(0));
  double T = 15.0;
  for (auto _ : state) {
    T = T < 30.0 ? T + 0.01 : 15.0;
    m.ownVars[0] = T;
    m.evaluate();
    benchmark::DoNotOptimize(m.residuals.data());
  }
}
BENCHMARK(BM_wallRes)->ArgName("index")->Arg(7)->Arg(8);

void BM_wallJacValues(benchmark::State& state) {
  standinReset();
  Instance m = wall(state.range(0));
  std::vector<int64_t> rowCol(2);
  std::vector<double> values(2);
  const int64_t capacity = m.jacobian(0, 0, rowCol, values);
  rowCol.assign(static_cast<size_t>(2 * capacity), 0);
  values.assign(static_cast<size_t>(2 * capacity), 0.0);
  unsigned calls = 0;
  for (auto _ : state) {
    if ((++calls & 4095u) == 0) standinReset();  // keeps the host's call log short
    benchmark::DoNotOptimize(m.jacobian(2, capacity, rowCol, values));
  }
}
BENCHMARK(BM_wallJacValues)->ArgName("index")->Arg(7)->Arg(8);

}  // namespace
