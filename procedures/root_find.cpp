// Reverse-communication root-finding step: kick, secant and inverse parabola.
#include "procedures/root_find.h"

#include <cmath>

namespace vdi {

namespace {

constexpr double kTolerance = 1e-5;
constexpr double kMagnitudeFloor = 1e-9;
constexpr double kKickFactor = 1.1;
constexpr double kKickValue = 0.1;
constexpr double kCurvatureFloor = 1e-10;
constexpr double kFitTolerance = 1e-4;

// First move away from the start point: 10 % of it, or 0.1 next to zero.
double kick(double x) { return std::fabs(x) > kMagnitudeFloor ? kKickFactor * x : kKickValue; }

// Root of the line through (x, f) and a partner; a flat line kicks instead.
double secant(double x, double f, double xp, double fp) {
  const double slope = (fp - f) / (xp - x);
  if (slope == 0.0) return kick(x);
  return x - f / slope;
}

}  // namespace

double rootFindStep(const double* x, const double* f, double* x1, double* f1, double* x2,
                    double* f2, const int64_t* k, int64_t* done) {
  const double xc = *x;
  const double fc = *f;
  // Converged when the step from the previous point has become negligible.
  if (*k != 1 && std::fabs(xc - *x1) < kTolerance * std::fmax(std::fabs(xc), kMagnitudeFloor)) {
    *done = 1;
    return xc;
  }
  if (fc == 0.0) {
    *done = 1;
    return xc;
  }
  *done = 0;

  if (*k == 1) {
    // The history is not read on the first step: whatever it held is
    // replaced, the older point by zeros that are overwritten before use.
    *x2 = 0.0;
    *f2 = 0.0;
    *x1 = xc;
    *f1 = fc;
    return kick(xc);
  }

  double next;
  if (*k == 2 || xc == *x2) {
    next = secant(xc, fc, *x1, *f1);
  } else {
    // Parabola p(t) = a t^2 + b t + c through the current and the two previous
    // points.
    const double s1 = (*f1 - fc) / (*x1 - xc);
    const double a = ((*f2 - fc) / (*x2 - xc) - s1) / (*x2 - *x1);
    const double b = s1 - (xc + *x1) * a;
    const double c = fc - (a * xc + b) * xc;
    const double d = b * b - 4.0 * a * c;
    const bool unreliable = std::fabs(a) < kCurvatureFloor ||
                            std::fabs(((a * *x1 + b) * *x1 + c - *f1) / *f1) > kFitTolerance ||
                            d < 0.0;
    if (!unreliable) {
      if (d > 0.0) {
        // The root of the parabola nearer to the current point.
        const double r1 = 0.5 * (std::sqrt(d) - b) / a;
        const double r2 = -r1 - b / a;
        next = std::fabs(r2 - xc) < std::fabs(r1 - xc) ? r2 : r1;
      } else {
        next = -0.5 * (b / a);
      }
      // Keep a point whose residual has the other sign wherever there is one, so
      // that a bracket once found is kept.
      const double oldX1 = *x1, oldF1 = *f1;
      const bool sameSign1 = fc * oldF1 > 0.0;
      const bool sameSign2 = fc * *f2 > 0.0;
      const bool keepOld1 = sameSign1 ? (sameSign2 && std::fabs(*f2) > std::fabs(oldF1))
                                      : sameSign2;
      if (keepOld1) {
        *x2 = oldX1;
        *f2 = oldF1;
      }
      *x1 = xc;
      *f1 = fc;
      return next;
    }
    next = secant(xc, fc, *x1, *f1);
  }
  // Secant: plain shift of the history.
  *x2 = *x1;
  *f2 = *f1;
  *x1 = xc;
  *f1 = fc;
  return next;
}

}  // namespace vdi
