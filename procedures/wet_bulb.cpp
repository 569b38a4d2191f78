// Wet-bulb temperature from the psychrometric balance of an adiabatic saturator.
#include <algorithm>

#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

namespace {
constexpr int64_t kWetBulbSteps = 20;
}  // namespace

double wetBulbTemp(const double* T, const double* x, const double* P) {
  const double t = *T;
  // The wet bulb stays below the boiling temperature at P.
  const double boiling = dewPointFromPVap(P);
  double Tw = std::max(0.0, std::min(t, boiling - 0.1));
  double x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
  int64_t done = 0;
  for (int64_t k = 1;; ++k) {
    if (Tw >= boiling - 0.09) Tw = boiling - 0.1;
    const double pws = satVapPress(&Tw);
    const double xs = humRatioFromPVap(P, &pws);
    // Humidity ratio that air at T must hold to saturate adiabatically at Tw.
    const double f = *x - ((kEvaporation - kCpWaterMinusVapour * Tw) * xs - kCpAir * (t - Tw)) /
                              (kEvaporation + kCpVapour * t - kCpWater * Tw);
    Tw = rootFindStep(&Tw, &f, &x1, &f1, &x2, &f2, &k, &done);
    if (done == 1 || k >= kWetBulbSteps) break;
  }
  return std::min(t, Tw);
}

double wetBulbTempPAtm(const double* T, const double* x) {
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  return wetBulbTemp(T, x, &P);
}

}  // namespace vdi
