// Derivative twins by central differences of the value procedures: the iterative
// solves and the procedures built on them.
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/moist_air_twins.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

// The step is 1 % of pv with no floor; where it is zero (pv = 0, or pv so small
// that 1 % of it rounds to zero) the quotient is undefined and the slope 0 is
// given (the dew point is held at -200 degC there).
void dewPointFromPVapD(const double* pv, double* d) {
  const double s = 0.01 * *pv;
  if (s == 0.0) {
    d[0] = 0.0;
    return;
  }
  const double up = 1.01 * *pv;
  const double down = 0.99 * *pv;
  const double upper = dewPointFromPVap(&up);
  const double lower = dewPointFromPVap(&down);
  d[0] = (upper - lower) * 0.5 / s;
}

void dewPointFromHumRatioD(const double* x, const double* P, double* d) {
  const double xv = *x;
  const double Pv = *P;
  if (xv <= kSmallestHumRatio) {
    d[0] = 0.0;
    d[1] = centralDifferenceInPressure(Pv, [](double p) {
      const double pv = p * kSmallestHumRatio / 0.621980001;
      return dewPointFromPVap(&pv);
    });
    return;
  }
  d[0] = centralDifference(xv, [Pv](double v) { return dewPointFromHumRatio(&v, &Pv); });
  d[1] = centralDifferenceInPressure(Pv, [xv](double p) { return dewPointFromHumRatio(&xv, &p); });
}

void dewPointFromHumRatioPAtmD(const double* x, double* d) {
  const double xv = *x;
  if (xv <= kSmallestHumRatio) {
    d[0] = 0.0;
    return;
  }
  const double s = 0.01 * xv;
  if (xv - s >= kSmallestHumRatio) {
    const double up = xv + s;
    const double down = xv - s;
    // Each dew point refreshes the site pressure: the upper side first.
    const double upper = dewPointFromHumRatioPAtm(&up);
    const double lower = dewPointFromHumRatioPAtm(&down);
    d[0] = (upper - lower) * 0.5 / s;
    return;
  }
  // Next to the smallest humidity ratio: one-sided from it.
  const double low = kSmallestHumRatio;
  const double up = kSmallestHumRatio + s;
  const double upper = dewPointFromHumRatioPAtm(&up);
  const double lower = dewPointFromHumRatioPAtm(&low);
  d[0] = (upper - lower) / s;
}

void satEnthalpyD(const double* T, const double* P, double* d) {
  const double t = *T;
  const double Pv = *P;
  d[0] = centralDifference(t, [Pv](double v) { return satEnthalpy(&v, &Pv); });
  d[1] = centralDifferenceInPressure(Pv, [t](double p) { return satEnthalpy(&t, &p); });
}

void satEnthalpyPAtmD(const double* T, double* d) {
  d[0] = centralDifference(*T, [](double v) { return satEnthalpyPAtm(&v); });
}

void satTempFromEnthalpyD(const double* h, double* d) {
  d[0] = centralDifference(*h, [](double v) { return satTempFromEnthalpy(&v); });
}

void wetBulbTempD(const double* T, const double* x, const double* P, double* d) {
  const double t = *T;
  const double xv = *x;
  const double Pv = *P;
  d[0] = centralDifference(t, [xv, Pv](double v) { return wetBulbTemp(&v, &xv, &Pv); });
  d[1] = centralDifference(xv, [t, Pv](double v) { return wetBulbTemp(&t, &v, &Pv); });
  d[2] = centralDifferenceInPressure(Pv, [t, xv](double p) { return wetBulbTemp(&t, &xv, &p); });
}

void wetBulbTempPAtmD(const double* T, const double* x, double* d) {
  const double t = *T;
  const double xv = *x;
  d[0] = centralDifference(t, [xv](double v) { return wetBulbTempPAtm(&v, &xv); });
  d[1] = centralDifference(xv, [t](double v) { return wetBulbTempPAtm(&t, &v); });
}

}  // namespace vdi
