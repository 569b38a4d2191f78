// Cost of the shared procedures the models call most, called directly, with
// the site-pressure cache final: moist air, the sky diffuse model, the
// direction-sector and shading-table interpolations; and the unit of every
// figure, one call of the library's exp.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_units.h"
#include "models/shading/shading_table.h"
#include "procedures/direction_sector.h"
#include "procedures/elementary.h"
#include "procedures/moist_air.h"
#include "procedures/patm_cache.h"
#include "procedures/perez.h"

namespace {

// Spends the cache's read attempts (no host is bound in-process, so each read
// fails) until the cache is final.
void makeCacheFinal() {
  while (vdi::pAtmCache.attemptsLeft > 0) vdi::refreshPAtm();
}

void BM_exp(benchmark::State& state) {
  double x = -5.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::em::exp(x));
    x = x < 5.0 ? x + 0.001 : -5.0;
  }
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_exp);

void BM_satVapPress(benchmark::State& state) {
  double T = -30.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::satVapPress(&T));
    T = T < 60.0 ? T + 0.37 : -30.0;
  }
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_satVapPress);

void BM_humRatioFromPVap(benchmark::State& state) {
  const double P = 101325.0;
  double pv = 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::humRatioFromPVap(&P, &pv));
    pv = pv < 7000.0 ? pv + 13.0 : 100.0;
  }
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_humRatioFromPVap);

void BM_dewPointFromPVap(benchmark::State& state) {
  double pv = 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::dewPointFromPVap(&pv));
    pv = pv < 7000.0 ? pv + 13.0 : 100.0;
  }
  vdi_bench::reportInExpUnits(state);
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
  vdi_bench::reportInExpUnits(state);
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
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_perezDiffuseTilted);

// Eight sectors, the wind turning through the compass.
void BM_interpByDirection(benchmark::State& state) {
  const int64_t n = 8;
  const double values[8] = {0.7, 0.4, -0.2, -0.5, -0.6, -0.5, -0.2, 0.4};
  double angle = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::interpByDirection(&n, values, &angle));
    angle = angle < 720.0 ? angle + 7.3 : -355.0;
  }
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_interpByDirection);

// A 12 x 5 table, the position moving through it.
void BM_interpShadeTable(benchmark::State& state) {
  const int64_t rows = 12, cols = 5;
  double table[60];
  for (int i = 0; i < 60; ++i) table[i] = 0.2 + 0.01 * double(i % 37);
  const double lo = 0.0, hi = 1.0;
  double x = -0.5, y = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vdi::interpShadeTable(table, &rows, &cols, &x, &y, &lo, &hi));
    x = x < 11.5 ? x + 0.013 : -0.5;
    y = y < 4.0 ? y + 0.007 : 0.0;
  }
  vdi_bench::reportInExpUnits(state);
}
BENCHMARK(BM_interpShadeTable);

}  // namespace
