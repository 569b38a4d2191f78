// Convective heat-transfer coefficient of a surface, in W/(m2 K), chosen by a
// selector among fixed values, natural- and forced-convection correlations,
// tabulated values (through the host's table service) and a mixed form.
// Every argument by address.
#pragma once

namespace vdi {

// params(1): the selector, rounded half away from zero; params(2..6): fixed
// coefficients by orientation and direction of heat flow (selector 0);
// params(7..9): fixed coefficients for upper, lower and wall-like surfaces
// (selector 5).  T1 - T2 drives natural convection (K); v: air velocity (m/s);
// tilt: 0 to 180 degrees, 0 and 180 horizontal, 90 vertical.  unused is not
// read.  A selector that is not a number gives a result that is not a number.
double convectionCoefficient(const double* params, const double* unused, const double* T1,
                             const double* T2, const double* v, const double* tilt);

// The same coefficient, returned, with its derivatives by T1, T2 and v written
// into d(1..3): central differences of 0.01 K in T1 and T2, a forward
// difference of 0.001 m/s in v.
double convectionCoefficientDerivs(const double* params, const double* unused, const double* T1,
                                   const double* T2, const double* v, const double* tilt,
                                   double* d);

}  // namespace vdi
