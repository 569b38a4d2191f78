// Saturation vapour pressure: the Hyland-Wexler correlations over ice and over
// liquid water, joined by a sine blend across 0 degC.
#include <cmath>

#include "procedures/elementary.h"
#include "procedures/integer_power.h"
#include "procedures/moist_air.h"
#include "procedures/moist_air_detail.h"
#include "procedures/moist_air_twins.h"

namespace vdi {

using namespace moist_air;

namespace {

// ln p over ice, TK in kelvin.
constexpr double C1 = -5.6745359e+03, C2 = 6.3925247e+00, C3 = -9.6778430e-03,
                 C4 = 6.2215701e-07, C5 = 2.0747825e-09, C6 = -9.4840240e-13,
                 C7 = 4.1635019e+00;
// ln p over liquid water.
constexpr double C8 = -5.8002206e+03, C9 = 1.3914993e+00, C10 = -4.8640239e-02,
                 C11 = 4.1764768e-05, C12 = -1.4452093e-08, C13 = 6.5459673e+00;

constexpr double kBlendHalfWidth = 0.075;
// Slope of ln pliq at 0.075 degC.
constexpr double kBlendLogSlope = 0.07260053749684449;
// 2 * 3.1415927 / 0.3: the sine runs from -1 to +1 across the blend.
constexpr double kBlendOmega = 20.943951333333334;
// Half of kBlendOmega, the factor of the blend's derivative.
constexpr double kBlendHalfOmega = 10.471975666666667;

// The powers of TK are formed first, then scaled by their coefficients.
double iceCorrelation(double TK) {
  return em::exp(C1 / TK + C2 + C3 * TK + C4 * integerPower(TK, 2) +
                  C5 * integerPower(TK, 3) + C6 * integerPower(TK, 4) + C7 * em::log(TK));
}

double waterCorrelation(double TK) {
  return em::exp(C8 / TK + C9 + C10 * TK + C11 * integerPower(TK, 2) +
                  C12 * integerPower(TK, 3) + C13 * em::log(TK));
}

// Temperature derivatives of the two exponents.
double iceLogSlope(double TK) {
  return -C1 / integerPower(TK, 2) + C3 + 2.0 * C4 * TK + 3.0 * C5 * integerPower(TK, 2) +
         4.0 * C6 * integerPower(TK, 3) + C7 / TK;
}

double waterLogSlope(double TK) {
  return -C8 / integerPower(TK, 2) + C10 + 2.0 * C11 * TK + 3.0 * C12 * integerPower(TK, 2) +
         C13 / TK;
}

// Which formula holds at a temperature: a correlation at the absolute
// temperature TK (the clamps included), or the blend.
enum class SatSide { kIce, kBlend, kWater };
struct SatBranch {
  SatSide side;
  double TK;  // kelvin; unused in the blend
};

// Ice below -0.075 degC (held at -200 degC below it), the blend up to 0.075
// degC, water above (held at 200 degC from it on; NaN lands here too).
SatBranch satBranch(double t) {
  if (t < kLowClamp) return {SatSide::kIce, kLowClampTK};
  if (t < -kBlendHalfWidth) return {SatSide::kIce, t + kKelvin};
  if (t < kBlendHalfWidth) return {SatSide::kBlend, 0.0};
  if (t < kHighClamp) return {SatSide::kWater, t + kKelvin};
  return {SatSide::kWater, kHighClampTK};
}

// The blend's end values: over ice at -0.075 degC, over water at 0.075 degC,
// and k, the slope of the water side there; and the amplitude of its sine.
struct BlendEnds {
  double pIce, pWater, k, amplitude;
};

BlendEnds blendEnds() {
  BlendEnds e;
  e.pIce = iceCorrelation(-kBlendHalfWidth + kKelvin);
  e.pWater = waterCorrelation(kBlendHalfWidth + kKelvin);
  e.k = kBlendLogSlope * e.pWater;
  e.amplitude = e.pWater - e.pIce - 0.15 * e.k;
  return e;
}

}  // namespace

double satVapPress(const double* T) {
  const double t = *T;
  const SatBranch branch = satBranch(t);
  switch (branch.side) {
    case SatSide::kIce:
      return iceCorrelation(branch.TK);
    case SatSide::kWater:
      return waterCorrelation(branch.TK);
    case SatSide::kBlend:
      break;
  }
  const BlendEnds e = blendEnds();
  return e.pIce + e.k * (t + kBlendHalfWidth) + e.amplitude * (1.0 + em::sin(kBlendOmega * t)) / 2.0;
}

// Beyond the clamps: the slope of the correlation at the clamp temperature (not
// zero).  A NaN temperature takes the upper clamp, as in satVapPress.
void satVapPressD(const double* T, double* d) {
  const double t = *T;
  const SatBranch branch = satBranch(t);
  switch (branch.side) {
    case SatSide::kIce:
      d[0] = iceCorrelation(branch.TK) * iceLogSlope(branch.TK);
      return;
    case SatSide::kWater:
      d[0] = waterCorrelation(branch.TK) * waterLogSlope(branch.TK);
      return;
    case SatSide::kBlend:
      break;
  }
  const BlendEnds e = blendEnds();
  d[0] = e.k + e.amplitude * kBlendHalfOmega * em::cos(kBlendOmega * t);
}

}  // namespace vdi
