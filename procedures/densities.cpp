// Densities of moist air and of its dry-air part, and the site pressure.
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

// Ideal-gas law, with the dry-air partial pressure scaled by (1 + x) to add the vapour's mass. An
// x of 0 or below counts the whole pressure as dry air.
double moistAirDensityP(const double* T, const double* x, const double* P) {
  const double TK = densityTK(*T);
  if (*x > 0.0) {
    // Partial pressure of the dry air.
    const double pAir = kMolarRatio * *P / (kMolarRatio + *x);
    return pAir * (1.0 + *x) / (kGasConstantAir * TK);
  }
  return *P / (kGasConstantAir * TK);
}

double moistAirDensity(const double* T, const double* x) {
  // refreshPAtm must run before the cache is read, so that sitePressure holds the current value.
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  return moistAirDensityP(T, x, &P);
}

double dryAirDensity(const double* T, const double* x, const double* P) {
  const double TK = densityTK(*T);
  // A negative x is treated like dry air at the full pressure. At x = 0 both branches give P.
  const double pAir = *x >= 0.0 ? kMolarRatio * *P / (kMolarRatio + *x) : *P;
  return pAir / (kGasConstantAir * TK);
}

double dryAirDensityPAtm(const double* T, const double* x) {
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  return dryAirDensity(T, x, &P);
}

double getPAtm() {
  refreshPAtm();
  return pAtmCache.sitePressure;
}

}  // namespace vdi
