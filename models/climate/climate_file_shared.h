// What the two climate-file models share: the kelvin offset, and preparation
// mode 2 (the site pressure published to the host's global store, then
// deg2rad, rad2deg and the wind-profile coefficient), one procedure that each
// model calls with the addresses of its own parameters.
#pragma once

#include <cstdint>

namespace vdi {
namespace climate_file {

// The kelvin offset of the climate-file models.
constexpr double kKelvinOffset = 273.15;

// Key and size of the site pressure in the host's global store.
constexpr int64_t kSitePressureKey = 101325;
constexpr int64_t kSitePressureBytes = 8;

// a0Coeff (height / heightRef)^aExp; a0Coeff itself (the value of equal
// heights) where heightRef is 0 or the power is not finite, so that the site
// wind stays finite.
double windProfileCoefficient(double heightRef, double height, double aExp, double a0Coeff);

// Preparation mode 2: stores *pAtm under the site-pressure key (8 bytes), then
// writes deg2rad, rad2deg and the wind-profile coefficient.
void publishPressureAndDerive(const double* heightRef, const double* height, const double* aExp,
                              const double* a0Coeff, const double* pAtm, double* deg2rad,
                              double* rad2deg, double* windCoeff);

}  // namespace climate_file
}  // namespace vdi
