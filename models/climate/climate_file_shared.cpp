// Preparation mode 2 of the two climate-file models.
#include "models/climate/climate_file_shared.h"

#include <cmath>

#include "frame/host_services.h"
#include "models/angle_constants.h"
#include "procedures/elementary.h"

namespace vdi {
namespace climate_file {

double windProfileCoefficient(double heightRef, double height, double aExp, double a0Coeff) {
  // A reference height of 0 (allowed by its bound) leaves no profile to scale
  // by: the wind is taken as it is measured, as for equal heights.
  if (heightRef == 0.0) return a0Coeff;
  const double coeff = a0Coeff * em::pow(height / heightRef, aExp);
  return std::isfinite(coeff) ? coeff : a0Coeff;
}

void publishPressureAndDerive(const double* heightRef, const double* height, const double* aExp,
                              const double* a0Coeff, const double* pAtm, double* deg2rad,
                              double* rad2deg, double* windCoeff) {
  // The moist-air procedures read the site pressure from the store.
  hostGlobStore(&kSitePressureKey, pAtm, &kSitePressureBytes);
  angles::writeAngleConstants(deg2rad, rad2deg);
  *windCoeff = windProfileCoefficient(*heightRef, *height, *aExp, *a0Coeff);
}

}  // namespace climate_file
}  // namespace vdi
