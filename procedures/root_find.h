// One step of a derivative-free root finder for f(x) = 0 by reverse
// communication: the caller evaluates f at x and receives the next point.
#pragma once

#include <cstdint>

namespace vdi {

// x, f: the point just evaluated and its residual.  (x1, f1), (x2, f2): the two
// previous points, owned by the caller and rewritten by the step; they need no
// values before the first step, which does not read them (it sets x1, f1 to
// x, f and x2, f2 to 0 unless it is done).  k: 1 on the first step
// of a solve, then increased by the caller after each step that is not done.
// done: set to 1 on convergence (the returned point is then x), else 0.
// Returns the next point: a kick on the first step, then secant steps and
// quadratic interpolation through the last three points.
double rootFindStep(const double* x, const double* f, double* x1, double* f1, double* x2,
                    double* f2, const int64_t* k, int64_t* done);

}  // namespace vdi
