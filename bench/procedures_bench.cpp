// Cost of the shared physical procedures on the models' evaluation path, with
// the site-pressure cache final.
#include <benchmark/benchmark.h>

#include "procedures/moist_air.h"
#include "procedures/patm_cache.h"
#include "procedures/perez.h"

namespace {

// Spends the cache's read attempts (no host is bound, so each read fails) until
// the cache is final.
void makeCacheFinal() {
  while (vdi::pAtmCache.attemptsLeft > 0) vdi::refreshPAtm();
}

void BM_satVapPress(benchmark::State& state) {
  double T = -30.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::satVapPress(&T));
    T = T < 60.0 ? T + 0.37 : -30.0;
  }
}
BENCHMARK(BM_satVapPress);

void BM_humRatioFromPVap(benchmark::State& state) {
  const double P = 101325.0;
  double pv = 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::humRatioFromPVap(&P, &pv));
    pv = pv < 7000.0 ? pv + 13.0 : 100.0;
  }
}
BENCHMARK(BM_humRatioFromPVap);

void BM_dewPointFromPVap(benchmark::State& state) {
  double pv = 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::dewPointFromPVap(&pv));
    pv = pv < 7000.0 ? pv + 13.0 : 100.0;
  }
}
BENCHMARK(BM_dewPointFromPVap);

void BM_moistAirDensity(benchmark::State& state) {
  makeCacheFinal();
  double T = -10.0;
  const double x = 0.008;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::moistAirDensity(&T, &x));
    T = T < 40.0 ? T + 0.11 : -10.0;
  }
}
BENCHMARK(BM_moistAirDensity);

void BM_perezDiffuseTilted(benchmark::State& state) {
  const double H = 200.0, slope = 90.0, Dh = 120.0, In = 600.0;
  double elevation = 5.0, incidence = 30.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vdi::perezDiffuseTilted(&H, &slope, &elevation, &incidence, &Dh, &In));
    elevation = elevation < 70.0 ? elevation + 0.7 : 5.0;
    incidence = incidence < 85.0 ? incidence + 0.9 : 30.0;
  }
}
BENCHMARK(BM_perezDiffuseTilted);

}  // namespace
