// VDI2078CLIMATEFILE's preparation and evaluation.  The evaluation passes the
// air temperature on, takes the ground and sky temperatures from the two
// long-wave fluxes (TSkyFile above 0.5) or from the air temperature, and sets
// every other output it writes to zero; SolarTime and ElevSunMax keep what
// the host holds.  It calls no host service.
#include "models/climate/climate_file.h"
#include "models/climate/climate_file_positions.h"
#include "models/climate/climate_file_shared.h"
#include "procedures/elementary.h"

namespace vdi {

namespace {

using namespace climfile;

// Above this TSkyFile the fluxes give the temperatures.
constexpr double kFluxesFrom = 0.5;
// Emissivity times the Stefan-Boltzmann constant, W/(m2 K4), for both fluxes.
constexpr double kRadiationConstant = 0.93 * 5.67e-8;

// The outputs that this reduced record sets to zero.
constexpr int kZeroOutputs[] = {own::PAir2,     own::XAir2,     own::HumAir,    own::WindX2,
                                own::WindY2,    own::WindDir2,  own::WindVel2,  own::WindVRef2,
                                own::IDirNorm2, own::IDiffHor2, own::IDiffHor1, own::ElevSun,
                                own::AzimutSun, own::ssw};

// The temperature (degC) of a surface radiating the given flux; the fallback
// where the flux has no real fourth root (zero, the wrong sign, not a number).
double radiationTemperature(double flux, double fallback) {
  const double ratio = flux / kRadiationConstant;
  if (!(ratio > 0.0)) return fallback;
  return em::pow(ratio, 0.25) - climate_file::kKelvinOffset;
}

}  // namespace

void VDI2078CLIMATEFILE_PREP_DERIVED(const double* heightRef, const double* height,
                                     const double* aExp, const double* a0Coeff,
                                     const double* pAtm, double* deg2rad, double* rad2deg,
                                     double* windCoeff) {
  climate_file::publishPressureAndDerive(heightRef, height, aExp, a0Coeff, pAtm, deg2rad,
                                         rad2deg, windCoeff);
}

namespace climfile {
void deriveRealPars(int64_t*, double* realPars) {
  VDI2078CLIMATEFILE_PREP_DERIVED(&realPars[par::HeightRef], &realPars[par::Height],
                                  &realPars[par::a_exp], &realPars[par::a0_coeff],
                                  &realPars[par::PAtm], &realPars[par::deg2rad],
                                  &realPars[par::rad2deg], &realPars[par::WindCoeff]);
}
}  // namespace climfile

void VDI2078CLIMATEFILE_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(climateFileDescription, prepMode, intPars, realPars);
}

void VDI2078CLIMATEFILE_RES_WORK(const double* tSkyFile, const double* tAir,
                                 const double* groundFlux, const double* skyFlux,
                                 double* ownVars) {
  ownVars[own::TAir2] = *tAir;
  if (*tSkyFile > kFluxesFrom) {
    // The ground's flux is counted negative, the sky's positive.
    ownVars[own::TGround] = radiationTemperature(-*groundFlux, *tAir);
    ownVars[own::TSky] = radiationTemperature(*skyFlux, *tAir);
  } else {
    ownVars[own::TGround] = *tAir;
    ownVars[own::TSky] = *tAir;
  }
  for (const int zero : kZeroOutputs) ownVars[zero] = 0.0;
}

void VDI2078CLIMATEFILE_RES(VDI_RES_PARAMS) {
  (void)resUnused1;
  (void)resUnused2;
  (void)resUnused3;
  (void)resUnused4;
  (void)resUnused5;
  (void)resUnused6;
  (void)residuals;
  (void)intPars;
  (void)localVars;
  (void)stateDerivs;
  VDI2078CLIMATEFILE_RES_WORK(&realPars[par::TSkyFile], &inputs[in::TAir], &inputs[in::WindX],
                              &inputs[in::WindY], ownVars);
}

void VDI2078CLIMATEFILE_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
