// Periodic (harmonic) response of a multilayer wall by complex 2 x 2 transfer
// matrices, without surface resistances.  A complex number is a pair of
// doubles, real part first.  Layer arrays hold one element per layer, layer 1
// first: thickness (m), conductivity (W/(m K)) and two arrays whose product is
// the volumetric heat capacity (density and heat capacity per kilogram, in either order).
// Every argument by address.
#pragma once

#include <cstdint>

namespace vdi {

// The wall's transfer matrix Z = Zn ... Z2 Z1 at angular frequency omega
// (rad/s), each layer's matrix multiplying the product from the left.  A
// layer's matrix has Z11 = Z22 = cosh((1 + i) xi), Z12 = -(delta / (2 lambda))
// (1 - i) sinh((1 + i) xi) and Z21 = -(lambda / delta) (1 + i) sinh((1 + i) xi),
// as in the periodic method of ISO 13786.  Nothing is written for n < 1.
void wallLayerMatrixChain(const double* omega, const int64_t* n, const double* thickness,
                          const double* conductivity, const double* third, const double* fourth,
                          double* Z11, double* Z12, double* Z21, double* Z22);

// The wall's two areal heat capacities (J/(m2 K)) for the period P in hours:
// kappa1 = |(Z11 - 1) / Z12| / omega at the surface of layer 1 and
// kappa2 = |(Z22 - 1) / Z12| / omega at the surface of layer n.  Any number of
// layers; both are 0 for n < 1.
void wallPeriodicResponse(const int64_t* n, const double* thickness, const double* conductivity,
                          const double* third, const double* fourth, const double* P,
                          double* kappa1, double* kappa2);

// Does nothing.
void emptyRoutine();

}  // namespace vdi
