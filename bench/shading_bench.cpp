// Cost of one evaluation of each shading model and of the residual forms'
// Jacobians with values, on a controlled device with 12 x 5 tables and two
// bands, the solar time moving through the tables from call to call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "frame/model_records.h"
#include "models/shading/shading.h"

namespace {

// Two bands and 12 x 5 tables, so each table holds 12 * 5 = 60 values.
constexpr int64_t kBands = 2, kRows = 12, kCols = 5;

// The host's arrays of one instance.
struct ShadingArrays {
  ShadingArrays(bool withThree, bool cloudCoverInputs) {
    // Given sizes in block order: one control, the solar-time and fixed row counts, the columns,
    // then the bands.
    intPars = {1, kRows, kRows, kCols, kBands};
    if (withThree) intPars.push_back(3);
    // Both table sizes, 60 each, come after the given sizes and after the three-state count where
    // there is one.
    intPars.push_back(kRows * kCols);
    intPars.push_back(kRows * kCols);
    const double pi = 3.1415927;
    realPars = {2.0,  2.5,  90.0, 180.0, 100.0, 6.0, 6.0,        1.0,       20.0,
                10.0, 10.0, 5.0,  100.0, 0.3,   0.8, pi / 180.0, 180.0 / pi};
    for (double split : {0.55, 0.45, 0.6, 0.4}) realPars.push_back(split);
    // Two 60-value tables filled with 0.2 + 0.01 * (i % 37), so entries run from 0.2 to 0.56 and
    // repeat every 37.
    for (int64_t i = 0; i < 2 * kRows * kCols; ++i) realPars.push_back(0.2 + 0.01 * double(i % 37));
    if (cloudCoverInputs) {
      // ctrl_in, TAmb_in, IDifHor, IDirNorm, IDifRefl, SkyCover, Azimut_in, Elev_in,
      // WindVel, SolTime, ElevMax_in.
      inputs = {0.6, 25.0, 120.0, 600.0, 200.0, 40.0, 30.0, 45.0, 3.0, 6.0, 55.0};
      solTime = 9;
    } else {
      // ctrl_in, TAmb_in, IDifHor0, IDifHor1, IDirNorm, IDifRefl, Azimut_in, Elev_in,
      // WindVel, then SolTime and ssw in the model's order, ElevMax_in.
      inputs = {0.6, 25.0, 150.0, 100.0, 600.0, 200.0, 30.0, 45.0, 3.0, 6.0, 0.6, 55.0};
      // With the three-state control, solar time and ssw come in the other order, so solar time
      // sits at index 10 and the two values are swapped below.
      solTime = withThree ? 10 : 9;
      if (withThree) {
        inputs[9] = 0.6;
        inputs[10] = 6.0;
      }
    }
    // Own variables start at 1.0, and residuals and locals start at zero, with 64 slots each.
    ownVars.assign(64, 1.0);
    residuals.assign(64, 0.0);
    locals.assign(64, 0.0);
    // Row-column pairs and values get twice kCapacity, 128 slots each.
    jacRowCol.assign(2 * kCapacity, 0);
    jacValues.assign(2 * kCapacity, 0.0);
  }
  void advance() {
    // Moves solar time 0.013 per call up to 18, then back to 5: from 6.0 it reaches 18.012 after
    // 924 calls and resets on the next call.
    double& t = inputs[static_cast<size_t>(solTime)];
    t = t < 18.0 ? t + 0.013 : 5.0;
  }
  void evaluate(vdi::ResRoutine* res) {
    res(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, residuals.data(), realPars.data(),
        intPars.data(), ownVars.data(), inputs.data(), locals.data(), nullptr);
  }
  void jacobian(vdi::JacRoutine* jac) {
    // Counts the own variables as 5 + 4 * kBands = 13 and asks for mode 2, the Jacobian with
    // values that this file times.
    const int64_t ownVarCount = 5 + 4 * kBands, mode = 2, capacity = kCapacity;
    jac(nullptr, &ownVarCount, nullptr, nullptr, nullptr, nullptr, nullptr, jacValues.data(),
        nullptr, realPars.data(), intPars.data(), nullptr, inputs.data(), nullptr, locals.data(),
        &mode, &capacity, &jacCount, jacRowCol.data());
  }
  static constexpr int64_t kCapacity = 64;
  std::vector<int64_t> intPars;
  std::vector<double> realPars, inputs, ownVars, residuals, locals;
  std::vector<int64_t> jacRowCol;
  std::vector<double> jacValues;
  int64_t jacCount = 0;
  int solTime;
};

// Each timed call evaluates once and then moves the solar time, so successive calls read different
// positions in the tables.
void runEvaluation(benchmark::State& state, vdi::ResRoutine* res, bool withThree, bool cloud) {
  ShadingArrays a(withThree, cloud);
  for (auto _ : state) {
    a.evaluate(res);
    benchmark::DoNotOptimize(a.residuals.data());
    benchmark::DoNotOptimize(a.ownVars.data());
    a.advance();
  }
}

void runJacobian(benchmark::State& state, vdi::JacRoutine* jac, bool withThree, bool cloud) {
  ShadingArrays a(withThree, cloud);
  for (auto _ : state) {
    a.jacobian(jac);
    benchmark::DoNotOptimize(a.jacValues.data());
    a.advance();
  }
}

// The climate-file variants use the cloud-cover input layout, and only the VDI2078SHADE_C routines
// add the three-state size.
void BM_VDISHADECF_A_RES(benchmark::State& s) {
  runEvaluation(s, vdi::VDISHADECF_A_RES, false, true);
}
void BM_VDISHADECF_C_RES(benchmark::State& s) {
  runEvaluation(s, vdi::VDISHADECF_C_RES, false, true);
}
void BM_VDI2078SHADE_A_RES(benchmark::State& s) {
  runEvaluation(s, vdi::VDI2078SHADE_A_RES, false, false);
}
void BM_VDI2078SHADE_C_RES(benchmark::State& s) {
  runEvaluation(s, vdi::VDI2078SHADE_C_RES, true, false);
}
void BM_VDISHADECF_C_JAC(benchmark::State& s) {
  runJacobian(s, vdi::VDISHADECF_C_JAC, false, true);
}
void BM_VDI2078SHADE_C_JAC(benchmark::State& s) {
  runJacobian(s, vdi::VDI2078SHADE_C_JAC, true, false);
}
BENCHMARK(BM_VDISHADECF_A_RES);
BENCHMARK(BM_VDISHADECF_C_RES);
BENCHMARK(BM_VDI2078SHADE_A_RES);
BENCHMARK(BM_VDI2078SHADE_C_RES);
BENCHMARK(BM_VDISHADECF_C_JAC);
BENCHMARK(BM_VDI2078SHADE_C_JAC);

}  // namespace
