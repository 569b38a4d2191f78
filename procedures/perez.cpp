// Perez 1990 anisotropic sky: circumsolar and horizon-brightening terms on top
// of the isotropic sky diffuse.
#include "procedures/perez.h"

#include <cmath>

#include "procedures/elementary.h"
#include "procedures/remembered.h"

namespace vdi {

namespace {

// Terms that depend only on the site height, on constants or on the slope:
// their last values are kept under their arguments' bits.
Remembered pressureTerm, horizonAirMass, cosSlope, sinSlope;

constexpr int kBins = 8;

// Upper clearness bounds of the first seven bins; the eighth is unbounded.
constexpr double kClearnessBounds[kBins - 1] = {1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};

// All-sites composite coefficients, from the overcast to the clear bin:
// f11, f12, f13 (circumsolar) and f21, f22, f23 (horizon).
constexpr double kCoefficients[kBins][6] = {
    {-0.008, 0.588, -0.062, -0.060, 0.072, -0.022},
    {0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.330, 0.487, -0.221, 0.055, -0.064, -0.026},
    {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.060, -1.600, -0.359, 0.264, -1.127, 0.131},
    {0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
};

constexpr double kSolarConstant = 1370.0;  // W/m2, extraterrestrial
// pi as acos(-1): the double nearest pi, which the library's acos gives for -1.
constexpr double kPiAsAcos = 3.141592653589793;

int clearnessBin(double epsilon) {
  int bin = 0;
  while (bin < kBins - 1 && epsilon >= kClearnessBounds[bin]) ++bin;
  return bin;
}

// A quantity that must not be negative: 0 when not positive or not a number.
double positivePart(double v) { return v > 0.0 ? v : 0.0; }

}  // namespace

void perezCoefficients(const double* epsilon, const double* delta, const double* zenith,
                       double* F1, double* F2) {
  const double* f = kCoefficients[clearnessBin(*epsilon)];
  *F1 = f[0] + f[1] * *delta + f[2] * *zenith;
  *F2 = f[3] + f[4] * *delta + f[5] * *zenith;
}

double perezDiffuseTilted(const double* height, const double* slope, const double* elevation,
                          const double* incidence, const double* diffuseHorizontal,
                          const double* directNormal) {
  const double pi = kPiAsAcos;
  const double h = *elevation;
  const double Dh = *diffuseHorizontal;
  const double H = *height;

  const double Z = (90.0 - h) * pi / 180.0;
  const double epsilon =
      1.0 + *directNormal / ((1.0 + 1.041 * (Z * Z * Z)) * std::fmax(Dh, 1e-6));
  // Ratio of the site pressure to sea-level pressure.
  const double pressureRatio = remembered<em::exp>(pressureTerm, (-0.0017 * H / 1000.0 - 0.1174) * H / 1000.0);
  // Inverse relative air mass (Kasten-Young); the sun below the horizon is
  // taken at the horizon.
  const double inverseAirMass =
      h < 1e-6 ? 0.50572 * remembered<em::pow>(horizonAirMass, 6.07995, -1.6364)
               : em::sin(h * pi / 180.0) + 0.50572 * em::pow(h + 6.07995, -1.6364);
  const double delta = pressureRatio / inverseAirMass * Dh / kSolarConstant;

  double F1, F2;
  perezCoefficients(&epsilon, &delta, &Z, &F1, &F2);
  F1 = positivePart(F1);

  const double a = positivePart(em::cos(*incidence * pi / 180.0));
  const double b = std::fmax(0.087, em::cos(Z));
  const double beta = *slope * pi / 180.0;
  const double result =
      Dh * ((1.0 - F1) * (1.0 + remembered<em::cos>(cosSlope, beta)) / 2.0 + F1 * a / b + F2 * remembered<em::sin>(sinSlope, beta));
  return positivePart(result);
}

}  // namespace vdi
