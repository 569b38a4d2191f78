// Dew point (and boiling temperature) by inverting the saturation pressure.
#include <cmath>

#include "procedures/elementary.h"
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

namespace {

constexpr int64_t kDewPointSteps = 50;
// Below this vapour pressure the logarithmic start value is not used.
constexpr double kSmallestLogStart = 0.00073683;
constexpr int kBisectionSteps = 200;
constexpr double kBisectionWidth = 1e-10;

// Bisection on -200..200 degC, where the saturation pressure rises strictly:
// the answer when the stepped solve fails, which happens for very low vapour
// pressures.
double dewPointByBisection(double pv) {
  double lo = kLowClamp;
  double hi = kHighClamp;
  if (pv <= satVapPress(&lo)) return kLowClamp;
  for (int i = 0; i < kBisectionSteps && hi - lo > kBisectionWidth; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (satVapPress(&mid) < pv) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return hi;
}

}  // namespace

double dewPointFromPVap(const double* pv) {
  const double p = *pv;
  const double start = p > kSmallestLogStart ? 19.61 * em::log(p) - 131.7 : -273.15;
  int64_t done;
  const double T = solveByStep(
      start, kDewPointSteps, [p](double t) { return p - satVapPress(&t); }, &done);
  if (done == 1 && T >= kLowClamp && T <= kHighClamp) return T;
  if (std::isnan(p)) return p;
  return dewPointByBisection(p);
}

double dewPointFromHumRatio(const double* x, const double* P) {
  if (*x < kSmallestHumRatio) return kNoDewPoint;
  const double pv = *P * *x / (*x + kMolarRatio);
  return dewPointFromPVap(&pv);
}

double dewPointFromHumRatioPAtm(const double* x) {
  if (*x < kSmallestHumRatio) return kNoDewPoint;
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  return dewPointFromHumRatio(x, &P);
}

}  // namespace vdi
