// NEWVDI2078CLIMATEFILE's preparation and evaluation: the steps of one call in
// their order, and the Jacobian routine of an assignment-form model (which has
// nothing to do).
#include "frame/host_services.h"
#include "models/climate/climate_file.h"
#include "models/climate/climate_file_positions.h"
#include "models/climate/climate_file_shared.h"
#include "models/climate/newclimfile_steps.h"
#include "models/climate/syntclim_steps.h"

namespace vdi {

using namespace newclimfile;

namespace {
// The host information item queried for the simulation time t at every evaluation.
constexpr int64_t kSimulationTimeItem = 3;
const char kNegativeTimeMessage[] = "Integration time must be non-negative";
}  // namespace

// Fills deg2rad, rad2deg and WindCoeff from HeightRef, Height, a_exp, a0_coeff and PAtm through
// the routine the climate-file models share.
void NEWVDI2078CLIMATEFILE_PREP_DERIVED(const double* heightRef, const double* height,
                                        const double* aExp, const double* a0Coeff,
                                        const double* pAtm, double* deg2rad, double* rad2deg,
                                        double* windCoeff) {
  climate_file::publishPressureAndDerive(heightRef, height, aExp, a0Coeff, pAtm, deg2rad,
                                         rad2deg, windCoeff);
}

namespace newclimfile {
// The integer parameters are not read, since the model has no derived sizes.
void deriveRealPars(int64_t*, double* realPars) {
  NEWVDI2078CLIMATEFILE_PREP_DERIVED(&realPars[par::HeightRef], &realPars[par::Height],
                                     &realPars[par::a_exp], &realPars[par::a0_coeff],
                                     &realPars[par::PAtm], &realPars[par::deg2rad],
                                     &realPars[par::rad2deg], &realPars[par::WindCoeff]);
}
}  // namespace newclimfile

void NEWVDI2078CLIMATEFILE_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(newClimateFileDescription, prepMode, intPars, realPars);
}

// The steps depend on their order: humidity writes PVap before skyTemperature reads it,
// calendarOfDay needs DayInYear from calendarDay, sunPosition needs DayNr and Hour, and the event
// function needs SolarTime.
void NEWVDI2078CLIMATEFILE_RES_WORK(const double* lat, const double* longitude,
                                    const double* longTimezone, const double* tSkyModel,
                                    const double* deg2rad, const double* rad2deg,
                                    const double* windCoeff, const double* inputs,
                                    double* ownVars, double* localVars) {
  const double t = hostInfoFloat(&kSimulationTimeItem);
  passThrough(inputs, ownVars);
  humidity(inputs, ownVars, localVars);
  // The ground temperature is taken as the record's air temperature.
  ownVars[own::TGround] = inputs[in::TAir];
  ownVars[own::TSky] = skyTemperature(*tSkyModel, inputs[in::TAir], inputs[in::SkyCover],
                                      localVars[loc::PVap], inputs[in::dTAirSky]);
  siteWind(*windCoeff, *deg2rad, *rad2deg, inputs, ownVars);
  // Runs before the time check, so Seconds and DayFrom1901 are written even for a time the
  // evaluation refuses.
  calendarDay(t, localVars);
  if (!syntclim::isEvaluableTime(t)) {
    // Negative or not finite: the time-dependent outputs stay in place and
    // the host is handed no event function.
    reportFixedMessage(kNegativeTimeMessage);
    return;
  }
  calendarOfDay(localVars);
  sunPosition(*lat, *longitude, *longTimezone, *deg2rad, *rad2deg, ownVars, localVars);
  // Solar time 9 gives (9 - 12) * 9 = -27, 15 gives 3 * 9 = 27, and 12 or 0 give 0, so the sign
  // changes mark solar noon and midnight for the host's event handling.
  const double g = solarEventFunction(ownVars[own::SolarTime]);
  localVars[loc::Dummy1] = hostEventN(&localVars[loc::Dummy2], &g);
}

// Only the real parameters this model reads are handed on; the residuals, integer parameters and
// state derivatives are not touched.
void NEWVDI2078CLIMATEFILE_RES(VDI_RES_PARAMS) {
  (void)resUnused1;
  (void)resUnused2;
  (void)resUnused3;
  (void)resUnused4;
  (void)resUnused5;
  (void)resUnused6;
  (void)residuals;
  (void)intPars;
  (void)stateDerivs;
  NEWVDI2078CLIMATEFILE_RES_WORK(&realPars[par::Lat], &realPars[par::Long],
                                 &realPars[par::LongTimezone], &realPars[par::TSkyModel],
                                 &realPars[par::deg2rad], &realPars[par::rad2deg],
                                 &realPars[par::WindCoeff], inputs, ownVars, localVars);
}

void NEWVDI2078CLIMATEFILE_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
