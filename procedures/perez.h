// Sky-diffuse irradiance on a tilted surface by the anisotropic sky model of
// Perez et al. (1990).  Angles in degrees, irradiances in W/m2, height in m;
// every argument by address.
#pragma once

namespace vdi {

// height: above sea level; slope: tilt from the horizontal; elevation: of the
// sun; incidence: of the direct beam on the surface; diffuseHorizontal and
// directNormal: the irradiances.  The result is never negative.
double perezDiffuseTilted(const double* height, const double* slope, const double* elevation,
                          const double* incidence, const double* diffuseHorizontal,
                          const double* directNormal);

// The brightness coefficients of the clearness bin of epsilon, for the
// brightness delta and the zenith angle in radians: F1 (not clipped) and F2.
void perezCoefficients(const double* epsilon, const double* delta, const double* zenith,
                       double* F1, double* F2);

}  // namespace vdi
