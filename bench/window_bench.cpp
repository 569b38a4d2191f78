// Cost of the window's evaluation and Jacobian (counting and values), as the
// host reaches them through MOD_RES and MOD_JAC with model index 6, for one and
// two spectral bands, with the schedule shading between its states so that
// every path of the equations runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "models/envelope/window.h"

namespace {

struct WindowInstance {
  explicit WindowInstance(int64_t bands) : n(bands) {
    const size_t b = static_cast<size_t>(n);
    intPars = {n};
    // Defaults of the attribute table for the parameters, then the derived ones.
    std::vector<int64_t> kinds(3 * 148);
    std::vector<double> values(3 * 148);
    int64_t mode = 0;
    double unused = 0.0;
    vdi::VDIWIND6_PREP(&mode, &unused, &unused, &unused, kinds.data(), &unused, values.data());
    realPars.resize(73);
    for (size_t i = 0; i < 30; ++i) realPars[i] = values[3 * (75 + i)];
    realPars[0] = 2.0;    // multF
    realPars[1] = 3.0;    // multB
    realPars[21] = 2.0;   // nPanes
    realPars[20] = 2.0;   // ShadePos: between the panes
    realPars[14] = 0.2;   // frameRat
    realPars[18] = 75.0;  // slopeWind
    mode = 2;
    vdi::VDIWIND6_PREP(&mode, &unused, &unused, &unused, intPars.data(), &unused,
                       realPars.data());
    inputs = {35.0, 28.0, 3.0, 0.3, 0.6, 0.4, 31.0, 23.5, 29.0, 24.0};
    for (size_t k = 0; k < 4; ++k) {
      for (size_t i = 0; i < b; ++i) inputs.push_back(400.0 - 90.0 * static_cast<double>(k + i));
    }
    ownVars.assign(4 + 4 * b, 5.0);
    residuals.assign(4 + 4 * b, 0.0);
    localVars.assign(44 + 9 * b, 0.0);
    localVars[0] = 1.0;  // On
    capacity = 10 * n * n + 20 * n + 14;
    rowCol.assign(static_cast<size_t>(2 * capacity), 0);
    jacValues.assign(static_cast<size_t>(2 * capacity), 0.0);
    ownVarCount = static_cast<int64_t>(4 + 4 * b);
  }

  void evaluate() {
    double unused[7] = {};
    vdi::VDIWIND6_RES(&unused[0], &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
                      residuals.data(), realPars.data(), intPars.data(), ownVars.data(),
                      inputs.data(), localVars.data(), &unused[6]);
  }

  int64_t jacobian(int64_t mode) {
    double unused[9] = {};
    int64_t count = 0;
    vdi::VDIWIND6_JAC(&unused[0], &ownVarCount, &unused[1], &unused[2], &unused[3], &unused[4],
                      &unused[5], jacValues.data(), &unused[6], realPars.data(), intPars.data(),
                      &unused[7], inputs.data(), &unused[8], localVars.data(), &mode, &capacity,
                      &count, rowCol.data());
    return count;
  }

  int64_t n;
  std::vector<int64_t> intPars;
  std::vector<double> realPars, inputs, ownVars, residuals, localVars;
  int64_t capacity = 0, ownVarCount = 0;
  std::vector<int64_t> rowCol;
  std::vector<double> jacValues;
};

void BM_VDIWIND6_RES(benchmark::State& state) {
  WindowInstance w(state.range(0));
  for (auto _ : state) {
    w.evaluate();
    benchmark::DoNotOptimize(w.residuals.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_VDIWIND6_RES)->Arg(1)->Arg(2);

void BM_VDIWIND6_JAC_Count(benchmark::State& state) {
  WindowInstance w(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(w.jacobian(0));
}
BENCHMARK(BM_VDIWIND6_JAC_Count)->Arg(1)->Arg(2);

void BM_VDIWIND6_JAC_Values(benchmark::State& state) {
  WindowInstance w(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.jacobian(2));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_VDIWIND6_JAC_Values)->Arg(1)->Arg(2);

}  // namespace
