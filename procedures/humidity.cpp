// Humidity ratio and relative humidity.
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"

namespace vdi {

using namespace moist_air;

double humRatioFromPVap(const double* P, const double* pv) {
  // A negative input gives 1e-4; pv >= P gives the cap 0.62198, the formula's value at pv = P/2.
  if (*pv < 0.0 || *P < 0.0) return 1e-4;
  if (*pv >= *P) return kMolarRatio;
  return kMolarRatio * *pv / (*P - *pv);
}

double humRatioFromEnthalpy(const double* T, const double* h) {
  return (*h - kCpAir * *T) / (kEvaporation + kCpVapour * *T);
}

double relHumFromHumRatio(const double* P, const double* pws, const double* x) {
  if (*x <= 0.0) return 0.0;
  // The vapour pressure P x / (x + 0.62198) over pws; a non-positive x gives 0.
  return (*P * *x / (*x + kMolarRatio)) / *pws;
}

void emptyMoistAirRoutine() {}

}  // namespace vdi
