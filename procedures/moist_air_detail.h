// Constants and the solve loop shared by the moist-air procedures.
#pragma once

#include <cstdint>

#include "procedures/root_find.h"

namespace vdi {
namespace moist_air {

constexpr double kMolarRatio = 0.62198;       // water / dry air
constexpr double kGasConstantAir = 287.055;   // J/(kg K), dry air
constexpr double kCpAir = 1006.0;             // J/(kg K), dry air
constexpr double kCpVapour = 1805.0;          // J/(kg K), water vapour
constexpr double kEvaporation = 2501000.0;    // J/kg at 0 degC
constexpr double kCpWater = 4186.0;           // J/(kg K), liquid water
constexpr double kCpWaterMinusVapour = 2381.0;
constexpr double kKelvin = 273.15;
constexpr double kLowClamp = -200.0;           // degC
constexpr double kLowClampTK = kLowClamp + kKelvin;  // 73.14999999999998
constexpr double kHighClamp = 200.0;           // degC, upper clamp of the saturation pressure
constexpr double kHighClampTK = kHighClamp + kKelvin;  // 473.15
constexpr double kAbsoluteZero = -273.15;      // degC, floor of the enthalpy
constexpr double kSmallestHumRatio = 1e-9;     // below it no dew point
constexpr double kNoDewPoint = -999.0;

// Absolute temperature of the densities: clamped below -200 degC.
inline double densityTK(double T) { return T < kLowClamp ? kLowClampTK : T + kKelvin; }

// Runs rootFindStep from start until it converges or has made limit steps;
// residual(x) gives f at x.  Returns the last point the step proposed; done
// tells whether the solve converged.
template <typename Residual>
double solveByStep(double start, int64_t limit, Residual residual, int64_t* done) {
  double x = start;
  double x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
  *done = 0;
  for (int64_t k = 1;; ++k) {
    const double f = residual(x);
    x = rootFindStep(&x, &f, &x1, &f1, &x2, &f2, &k, done);
    if (*done == 1 || k >= limit) return x;
  }
}

// Central difference quotient of g at v with the step 1 % of v, or 0.01 where
// that step is zero (v = 0, or v so small that 1 % of it rounds to zero).  The
// upper side is evaluated first: g may refresh the site pressure, and the
// order of the two calls decides which side sees which pressure.
template <typename Function>
double centralDifference(double v, Function g) {
  double s = 0.01 * v;
  if (s == 0.0) s = 0.01;
  const double upper = g(v + s);
  const double lower = g(v - s);
  return (upper - lower) * 0.5 / s;
}

// The same for a pressure: 1 % of P, no floor; upper side first.
template <typename Function>
double centralDifferenceInPressure(double P, Function g) {
  const double s = 0.01 * P;
  const double upper = g(P + s);
  const double lower = g(P - s);
  return (upper - lower) * 0.5 / s;
}

}  // namespace moist_air
}  // namespace vdi
