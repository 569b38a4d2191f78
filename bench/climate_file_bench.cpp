// Cost of one evaluation of each climate-file model, the host's calls going
// to empty entries (no host is bound).
#include <benchmark/benchmark.h>

#include <vector>

#include "models/climate/climate_file.h"
#include "models/climate/climate_file_positions.h"

namespace {

// NEWVDI2078CLIMATEFILE at 52 N on a record with a cloud cover (the Clark and
// Allen sky with its dew-point solve) and speed and direction of the wind.
void BM_newClimateFileEvaluation(benchmark::State& state) {
  namespace par = vdi::newclimfile::par;
  namespace in = vdi::newclimfile::in;
  std::vector<double> realPars(par::kCount, 0.0), inputs(in::kCount, 0.0),
      ownVars(vdi::newclimfile::own::kCount, 0.0), localVars(vdi::newclimfile::loc::kCount, 0.0);
  realPars[par::Lat] = 52.0;
  realPars[par::Long] = -13.0;
  realPars[par::LongTimezone] = -15.0;
  realPars[par::TSkyModel] = 2.0;
  realPars[par::deg2rad] = 3.1415927 / 180.0;
  realPars[par::rad2deg] = 180.0 / 3.1415927;
  realPars[par::WindCoeff] = 0.95;
  const double record[] = {1325, 18, 0, 55, 240, 3.5, 0, 0, 500, 120, 40, 5};
  for (int i = 0; i < in::kCount; ++i) inputs[i] = record[i];
  for (auto _ : state) {
    vdi::NEWVDI2078CLIMATEFILE_RES_WORK(&realPars[par::Lat], &realPars[par::Long],
                                        &realPars[par::LongTimezone], &realPars[par::TSkyModel],
                                        &realPars[par::deg2rad], &realPars[par::rad2deg],
                                        &realPars[par::WindCoeff], inputs.data(), ownVars.data(),
                                        localVars.data());
    benchmark::DoNotOptimize(ownVars.data());
    inputs[in::TAir] = inputs[in::TAir] < 30.0 ? inputs[in::TAir] + 0.37 : -10.0;
  }
}
BENCHMARK(BM_newClimateFileEvaluation);

// VDI2078CLIMATEFILE with the temperatures from the two long-wave fluxes.
void BM_climateFileEvaluation(benchmark::State& state) {
  std::vector<double> ownVars(vdi::climfile::own::kCount, 0.0);
  const double tSkyFile = 1.0, tAir = 12.0;
  double groundFlux = -350.0, skyFlux = 280.0;
  for (auto _ : state) {
    vdi::VDI2078CLIMATEFILE_RES_WORK(&tSkyFile, &tAir, &groundFlux, &skyFlux, ownVars.data());
    benchmark::DoNotOptimize(ownVars.data());
    skyFlux = skyFlux < 400.0 ? skyFlux + 1.5 : 200.0;
  }
}
BENCHMARK(BM_climateFileEvaluation);

}  // namespace
