// Enthalpy of moist air and its inversions.
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

namespace {
constexpr int64_t kSatTempSteps = 20;
}  // namespace

double moistAirEnthalpy(const double* T, const double* x) {
  // Temperatures at or below -273.15 degC are held at -273.15 for both terms; x itself is not
  // clamped.
  const double t = *T <= kAbsoluteZero ? kAbsoluteZero : *T;
  // Example: T = 20, x = 0.01 gives 1006*20 + 0.01*(2501000 + 1805*20) = 20120 + 25371 = 45491
  // J/kg.
  if (*x > 0.0) return kCpAir * t + *x * (kEvaporation + kCpVapour * t);
  return kCpAir * t;
}

double satEnthalpy(const double* T, const double* P) {
  const double pws = satVapPress(T);
  const double xs = humRatioFromPVap(P, &pws);
  return moistAirEnthalpy(T, &xs);
}

double satEnthalpyPAtm(const double* T) {
  const double pws = satVapPress(T);
  // Each call refreshes the cache first, so until a read succeeds every call may spend one read
  // attempt.
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  const double xs = humRatioFromPVap(&P, &pws);
  return moistAirEnthalpy(T, &xs);
}

double tempFromEnthalpy(const double* h, const double* x) {
  // Exact inverse of moistAirEnthalpy above the -273.15 floor.
  if (*x <= 0.0) return *h / kCpAir;
  return (*h - kEvaporation * *x) / (kCpAir + kCpVapour * *x);
}

double satTempFromEnthalpy(const double* h) {
  const double hv = *h;
  int64_t done;
  // Starts at h/2000 degC and steps on h minus the saturation enthalpy at site pressure, for at
  // most 20 steps.
  return solveByStep(
      hv / 2000.0, kSatTempSteps, [hv](double t) { return hv - satEnthalpyPAtm(&t); }, &done);
}

}  // namespace vdi
