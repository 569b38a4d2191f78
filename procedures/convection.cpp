// Convective heat-transfer coefficients.
#include "procedures/convection.h"

#include <cmath>
#include <cstdint>

#include "frame/host_services.h"
#include "procedures/elementary.h"

namespace vdi {

namespace {

constexpr double kPi = 3.141592653589793;

// Coefficient tables over the temperature difference (K), as the host's table
// service takes them: x and y interleaved.  A: horizontal surfaces; B: walls.
constexpr int64_t kTablePoints = 8;
constexpr int64_t kTableMode = 2;
const double kTableA[2 * kTablePoints] = {-1e20, 0.58, 0.0,  0.58, 0.5,  1.86, 2.0,  2.79,
                                          7.0,   4.19, 30.0, 6.63, 50.0, 7.67, 1e20, 10.0};
const double kTableB[2 * kTablePoints] = {-1e20, 0.58, 0.0,  0.58, 0.5,  1.63, 2.0, 2.44,
                                          7.0,   3.6,  30.0, 5.7,  50.0, 6.4,  1e20, 10.0};

// Positions in params (0-based).
enum ParamPosition : int {
  kSelector = 0,
  // Fixed values by orientation: at a horizontal surface where dT and the
  // facing select the reduced natural correlation, or the enhanced one; at a
  // vertical surface; at a tilted surface, reduced or enhanced.
  kFixedHorizontalReduced = 1,
  kFixedHorizontalEnhanced = 2,
  kFixedVertical = 3,
  kFixedTiltedReduced = 4,
  kFixedTiltedEnhanced = 5,
  // Fixed values by tilt class.
  kFixedUpper = 6,
  kFixedLower = 7,
  kFixedWallLike = 8,
};

enum TiltClass { kWallLike, kUpper, kLower };

TiltClass tiltClassOf(double tilt) {
  if (std::fabs(tilt - 90.0) < 30.0) return kWallLike;
  return tilt < 90.0 ? kUpper : kLower;
}

// The forced-convection correlation a + b v^n of a tilt class.
struct ForcedCorrelation {
  double a, b, n;
};

ForcedCorrelation forcedOf(TiltClass tiltClass) {
  switch (tiltClass) {
    case kWallLike:
      return {1.208, 1.012, 0.604};
    case kUpper:
      return {3.873, 0.082, 0.98};
    case kLower:
    default:
      return {2.234, 4.099, 0.503};
  }
}

// max(v, 0), with a velocity that is not a number left as it is.
double positiveVelocity(double v) { return v < 0.0 ? 0.0 : v; }

// The larger of the two; not a number when either is not.
double largerOf(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return a + b;
  return a < b ? b : a;
}

double forced(TiltClass tiltClass, double v) {
  const ForcedCorrelation c = forcedOf(tiltClass);
  return c.a + c.b * em::pow(positiveVelocity(v), c.n);
}

// The forced part of the mixed form: its constant grows linearly with v up to
// 5 m/s.  The larger of the natural (or tabulated) value and this part.
double mixed(TiltClass tiltClass, double v, double natural) {
  const ForcedCorrelation c = forcedOf(tiltClass);
  const double capped = v > 5.0 ? 5.0 : v;
  const double forcedPart = c.b * em::pow(positiveVelocity(v), c.n) + c.a * capped / 5.0;
  return largerOf(natural, forcedPart);
}

// Walton's reduced-convection correlation when dT > 0 on a surface facing up
// (tilt below 90) or dT < 0 on one facing down, his enhanced-convection
// correlation otherwise.
double natural(double dT, double tilt) {
  const double cosTilt = std::fabs(em::cos(tilt * kPi / 180.0));
  const double cubeRoot = em::cbrt(std::fabs(dT));
  if ((dT > 0.0 && tilt < 90.0) || (dT < 0.0 && tilt > 90.0)) {
    return 1.81 * cubeRoot / (1.382 + cosTilt);
  }
  return 9.482 * cubeRoot / (7.238 - cosTilt);
}

// The host's table value: table B at |dT| for a wall-like surface, table A at
// -dT for an upper and at dT for a lower one.  0 when the host has no table
// service.
double tabulated(TiltClass tiltClass, double dT) {
  const double* table = tiltClass == kWallLike ? kTableB : kTableA;
  const double x = tiltClass == kWallLike ? std::fabs(dT) : (tiltClass == kUpper ? -dT : dT);
  double y = 0.0;
  double further = 0.0;
  hostTable(&kTablePoints, table, &kTableMode, &x, &y, &further);
  return y;
}

double fixedByOrientation(const double* params, double dT, double tilt) {
  const bool facingUp = std::fabs(tilt) < 10.0;
  const bool facingDown = std::fabs(tilt - 180.0) < 10.0;
  if ((facingUp && dT > 0.0) || (facingDown && dT < 0.0)) return params[kFixedHorizontalReduced];
  if ((facingUp && dT < 0.0) || (facingDown && dT > 0.0)) return params[kFixedHorizontalEnhanced];
  if (std::fabs(tilt - 90.0) < 10.0) return params[kFixedVertical];
  if ((dT > 0.0 && tilt < 90.0) || (dT < 0.0 && tilt > 90.0)) return params[kFixedTiltedReduced];
  if ((dT < 0.0 && tilt < 90.0) || (dT > 0.0 && tilt > 90.0)) return params[kFixedTiltedEnhanced];
  return 0.0;
}

double fixedByTiltClass(const double* params, TiltClass tiltClass) {
  switch (tiltClass) {
    case kWallLike:
      return params[kFixedWallLike];
    case kUpper:
      return params[kFixedUpper];
    case kLower:
    default:
      return params[kFixedLower];
  }
}

double coefficientAt(const double* params, double T1, double T2, double v, double tilt) {
  // The selector stays a double: one that is not a number or is infinite is
  // never converted to an integer.
  const double s = std::round(params[kSelector]);
  const double dT = T1 - T2;
  if (std::isnan(s)) return s;
  if (s < -1.0) return 0.0;
  if (s == -1.0) return tabulated(tiltClassOf(tilt), dT);
  if (s == 0.0) return fixedByOrientation(params, dT, tilt);
  if (s == 1.0) return natural(dT, tilt);
  if (s == 2.0) return forced(tiltClassOf(tilt), v);
  if (s == 3.0) return mixed(tiltClassOf(tilt), v, tabulated(tiltClassOf(tilt), dT));
  if (s == 4.0) return mixed(tiltClassOf(tilt), v, natural(dT, tilt));
  if (s == 5.0) return fixedByTiltClass(params, tiltClassOf(tilt));
  return mixed(tiltClassOf(tilt), v, 0.0);
}

}  // namespace

double convectionCoefficient(const double* params, const double*, const double* T1,
                             const double* T2, const double* v, const double* tilt) {
  return coefficientAt(params, *T1, *T2, *v, *tilt);
}

double convectionCoefficientDerivs(const double* params, const double*, const double* T1,
                                   const double* T2, const double* v, const double* tilt,
                                   double* d) {
  const double t1 = *T1;
  const double t2 = *T2;
  const double velocity = *v;
  const double angle = *tilt;
  const double hT1Up = coefficientAt(params, t1 + 0.01, t2, velocity, angle);
  const double hT1Down = coefficientAt(params, t1 - 0.01, t2, velocity, angle);
  d[0] = (hT1Up - hT1Down) / 0.02;
  const double hT2Up = coefficientAt(params, t1, t2 + 0.01, velocity, angle);
  const double hT2Down = coefficientAt(params, t1, t2 - 0.01, velocity, angle);
  d[1] = (hT2Up - hT2Down) / 0.02;
  const double hVUp = coefficientAt(params, t1, t2, velocity + 0.001, angle);
  const double h = coefficientAt(params, t1, t2, velocity, angle);
  d[2] = (hVUp - h) / 0.001;
  return h;
}

}  // namespace vdi
