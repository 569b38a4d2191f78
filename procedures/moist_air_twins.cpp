// Analytic derivative twins of the moist-air procedures: the exact partial
// derivatives of each branch of the value procedure.
#include "procedures/moist_air_detail.h"
#include "procedures/moist_air_twins.h"
#include "procedures/patm_cache.h"

namespace vdi {

using namespace moist_air;

// At pv = P the value has reached its cap; the cap's derivatives (0) are given.
void humRatioFromPVapD(const double* P, const double* pv, double* d) {
  if (*pv < 0.0 || *P < 0.0 || *pv >= *P) {
    d[0] = 0.0;
    d[1] = 0.0;
    return;
  }
  const double dry = *P - *pv;
  d[0] = -kMolarRatio * *pv / (dry * dry);
  d[1] = kMolarRatio / dry + kMolarRatio * *pv / (dry * dry);
}

void moistAirDensityPD(const double* T, const double* x, const double* P, double* d) {
  const bool clamped = *T < kLowClamp;
  const double TK = densityTK(*T);
  const double RT = kGasConstantAir * TK;
  if (*x > 0.0) {
    const double mix = kMolarRatio + *x;
    // rho = 0.62198 P (1 + x) / ((0.62198 + x) R TK)
    const double perPressure = kMolarRatio * (1.0 + *x) / (mix * RT);
    d[0] = clamped ? 0.0 : -perPressure * *P / TK;
    d[1] = kMolarRatio * *P * (kMolarRatio - 1.0) / (mix * mix * RT);
    d[2] = perPressure;
    return;
  }
  d[0] = clamped ? 0.0 : -*P / (RT * TK);
  d[1] = 0.0;
  d[2] = 1.0 / RT;
}

void moistAirDensityD(const double* T, const double* x, double* d) {
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  double all[3];
  moistAirDensityPD(T, x, &P, all);
  d[0] = all[0];
  d[1] = all[1];
}

void dryAirDensityD(const double* T, const double* x, const double* P, double* d) {
  const bool clamped = *T < kLowClamp;
  const double TK = densityTK(*T);
  const double RT = kGasConstantAir * TK;
  if (*x >= 0.0) {
    const double mix = kMolarRatio + *x;
    const double perPressure = kMolarRatio / (mix * RT);
    d[0] = clamped ? 0.0 : -perPressure * *P / TK;
    d[1] = -kMolarRatio * *P / (mix * mix * RT);
    d[2] = perPressure;
    return;
  }
  d[0] = clamped ? 0.0 : -*P / (RT * TK);
  d[1] = 0.0;
  d[2] = 1.0 / RT;
}

void dryAirDensityPAtmD(const double* T, const double* x, double* d) {
  refreshPAtm();
  const double P = pAtmCache.sitePressure;
  double all[3];
  dryAirDensityD(T, x, &P, all);
  d[0] = all[0];
  d[1] = all[1];
}

// The temperature slope keeps 1006 + 1805 x below the floor of -273.15 degC,
// and the humidity slope is given for every x.
void moistAirEnthalpyD(const double* T, const double* x, double* d) {
  const double t = *T <= kAbsoluteZero ? kAbsoluteZero : *T;
  d[0] = *x > 0.0 ? kCpAir + kCpVapour * *x : kCpAir;
  d[1] = kEvaporation + kCpVapour * t;
}

void tempFromEnthalpyD(const double* h, const double* x, double* d) {
  if (*x <= 0.0) {
    d[0] = 1.0 / kCpAir;
    d[1] = 0.0;
    return;
  }
  const double D = kCpAir + kCpVapour * *x;
  d[0] = 1.0 / D;
  d[1] = -kEvaporation / D - kCpVapour * (*h - kEvaporation * *x) / (D * D);
}

void humRatioFromEnthalpyD(const double* T, const double* h, double* d) {
  const double D = kEvaporation + kCpVapour * *T;
  d[0] = -kCpAir / D - kCpVapour * (*h - kCpAir * *T) / (D * D);
  d[1] = 1.0 / D;
}

// For x <= 0 the slopes of the branch x > 0 at x = 0.
void relHumFromHumRatioD(const double* P, const double* pws, const double* x, double* d) {
  if (*x <= 0.0) {
    d[0] = 0.0;
    d[1] = 0.0;
    d[2] = *P / kMolarRatio / *pws;
    return;
  }
  const double mix = *x + kMolarRatio;
  const double pv = *P * *x / mix;
  d[0] = *x / mix / *pws;
  d[1] = -pv / (*pws * *pws);
  d[2] = *P * kMolarRatio / (mix * mix) / *pws;
}

}  // namespace vdi
