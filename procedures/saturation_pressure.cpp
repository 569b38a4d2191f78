// Saturation vapour pressure: the Hyland-Wexler correlations over ice and over
// liquid water, joined by a sine blend across 0 degC.
#include <cmath>

#include "procedures/moist_air.h"
#include "procedures/moist_air_twins.h"

namespace vdi {

namespace {

// ln p over ice, TK in kelvin.
constexpr double C1 = -5.6745359e+03, C2 = 6.3925247e+00, C3 = -9.6778430e-03,
                 C4 = 6.2215701e-07, C5 = 2.0747825e-09, C6 = -9.4840240e-13,
                 C7 = 4.1635019e+00;
// ln p over liquid water.
constexpr double C8 = -5.8002206e+03, C9 = 1.3914993e+00, C10 = -4.8640239e-02,
                 C11 = 4.1764768e-05, C12 = -1.4452093e-08, C13 = 6.5459673e+00;

constexpr double kKelvin = 273.15;
constexpr double kLowClampTK = -200.0 + kKelvin;  // 73.14999999999998
constexpr double kHighClampTK = 200.0 + kKelvin;  // 473.15
constexpr double kBlendHalfWidth = 0.075;
// Slope of ln pliq at 0.075 degC.
constexpr double kBlendLogSlope = 0.07260053749684449;
// 2 * 3.1415927 / 0.3: the sine runs from -1 to +1 across the blend.
constexpr double kBlendOmega = 20.943951333333334;
// Half of kBlendOmega, the factor of the blend's derivative.
constexpr double kBlendHalfOmega = 10.471975666666667;

double iceCorrelation(double TK) {
  return std::exp(C1 / TK + C2 + C3 * TK + C4 * TK * TK + C5 * TK * TK * TK +
                  C6 * TK * TK * TK * TK + C7 * std::log(TK));
}

double waterCorrelation(double TK) {
  return std::exp(C8 / TK + C9 + C10 * TK + C11 * TK * TK + C12 * TK * TK * TK +
                  C13 * std::log(TK));
}

// Temperature derivatives of the two exponents.
double iceLogSlope(double TK) {
  return -C1 / (TK * TK) + C3 + 2.0 * C4 * TK + 3.0 * C5 * TK * TK + 4.0 * C6 * TK * TK * TK +
         C7 / TK;
}

double waterLogSlope(double TK) {
  return -C8 / (TK * TK) + C10 + 2.0 * C11 * TK + 3.0 * C12 * TK * TK + C13 / TK;
}

}  // namespace

double satVapPress(const double* T) {
  const double t = *T;
  if (t < -200.0) return iceCorrelation(kLowClampTK);
  if (t < -kBlendHalfWidth) return iceCorrelation(t + kKelvin);
  if (t < kBlendHalfWidth) {
    const double pIce = iceCorrelation(-kBlendHalfWidth + kKelvin);
    const double pWater = waterCorrelation(kBlendHalfWidth + kKelvin);
    const double k = kBlendLogSlope * pWater;
    return pIce + k * (t + kBlendHalfWidth) +
           (pWater - pIce - 0.15 * k) * (1.0 + std::sin(kBlendOmega * t)) / 2.0;
  }
  if (t < 200.0) return waterCorrelation(t + kKelvin);
  return waterCorrelation(kHighClampTK);
}

// Beyond the clamps: the slope of the correlation at the clamp temperature (not
// zero).  A NaN temperature takes the upper clamp, as in satVapPress.
void satVapPressD(const double* T, double* d) {
  const double t = *T;
  double TK;
  if (t < -200.0) {
    TK = kLowClampTK;
    d[0] = iceCorrelation(TK) * iceLogSlope(TK);
  } else if (t < -kBlendHalfWidth) {
    TK = t + kKelvin;
    d[0] = iceCorrelation(TK) * iceLogSlope(TK);
  } else if (t < kBlendHalfWidth) {
    const double pIce = iceCorrelation(-kBlendHalfWidth + kKelvin);
    const double pWater = waterCorrelation(kBlendHalfWidth + kKelvin);
    const double k = kBlendLogSlope * pWater;
    d[0] = k + (pWater - pIce - 0.15 * k) * kBlendHalfOmega * std::cos(kBlendOmega * t);
  } else if (t < 200.0) {
    TK = t + kKelvin;
    d[0] = waterCorrelation(TK) * waterLogSlope(TK);
  } else {
    TK = kHighClampTK;
    d[0] = waterCorrelation(TK) * waterLogSlope(TK);
  }
}

}  // namespace vdi
