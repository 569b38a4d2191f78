// VDI2078SYNTCLIM's preparation: default attributes, the derived size and the
// derived real parameters.  The model has no size checks.
#include <cmath>

#include "models/climate/syntclim.h"
#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"
#include "procedures/elementary.h"

namespace vdi {

using namespace syntclim;

void VDI2078SYNTCLIM_PREP_DERIVED(const double* dominDir, const double* avgWindVel,
                                  double* deg2rad, double* rad2deg, double* avgWindX,
                                  double* avgWindY) {
  angles::writeAngleConstants(deg2rad, rad2deg);
  // The wind blows from dominDir: its velocity points the other way.
  const double a = *dominDir * angles::kDegToRad;
  *avgWindX = -*avgWindVel * em::sin(a);
  *avgWindY = -*avgWindVel * em::cos(a);
}

void deriveSyntclimSizes(int64_t* intPars) { intPars[size::months] = kMonths; }

void deriveSyntclimRealPars(int64_t*, double* realPars) {
  VDI2078SYNTCLIM_PREP_DERIVED(&realPars[par::dominDir], &realPars[par::avgWindVel],
                               &realPars[par::deg2rad], &realPars[par::rad2deg],
                               &realPars[par::avgWindX], &realPars[par::avgWindY]);
}

void VDI2078SYNTCLIM_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(syntclimDescription, prepMode, intPars, realPars);
}

}  // namespace vdi
