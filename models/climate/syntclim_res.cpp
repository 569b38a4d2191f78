// VDI2078SYNTCLIM's evaluation: the steps of one call in their order, and the
// Jacobian routine of an assignment-form model (which has nothing to do).
#include "frame/host_services.h"
#include "models/climate/syntclim.h"
#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"

namespace vdi {

using namespace syntclim;

namespace {
constexpr int64_t kSimulationTimeItem = 3;
const char kNegativeTimeMessage[] = "Integration time must be non-negative";
}  // namespace

void VDI2078SYNTCLIM_RES_WORK(const double* realPars, double* ownVars, double* localVars) {
  const double t = hostInfoFloat(&kSimulationTimeItem);
  calendarDay(t, localVars);
  if (!isEvaluableTime(t)) {
    // Negative or not finite: the previous outputs stay in place and the start
    // flags are not asked.
    reportFixedMessage(kNegativeTimeMessage);
    return;
  }
  const int64_t month = calendarOfDay(realPars, localVars);
  startFlags(t, localVars);
  sunPosition(realPars, ownVars, localVars);
  dryBulbCourse(t, realPars, ownVars, localVars);
  humidityAndWind(realPars, month, ownVars, localVars);
  clearAndOvercastRadiation(realPars, ownVars, localVars);

  ownVars[own::TAir2] = localVars[loc::TAirLoc];
  ownVars[own::PAir2] = localVars[loc::PAirLoc];
  ownVars[own::XAir2] = localVars[loc::XAirLoc];
  ownVars[own::HumAir] = localVars[loc::humRatio];
  skyAndGround(realPars, ownVars, localVars);
}

void VDI2078SYNTCLIM_RES(VDI_RES_PARAMS) {
  (void)resUnused1;
  (void)resUnused2;
  (void)resUnused3;
  (void)resUnused4;
  (void)resUnused5;
  (void)resUnused6;
  (void)residuals;
  (void)intPars;
  (void)inputs;
  (void)stateDerivs;
  VDI2078SYNTCLIM_RES_WORK(realPars, ownVars, localVars);
}

void VDI2078SYNTCLIM_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
