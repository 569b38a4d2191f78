// VDI2078FACECLIMATEFILE's evaluation: the facade core on this model's
// positions, the isotropic or Perez sky, and the cloud cover passed on.
#include <cmath>

#include "models/climate/facade_core.h"
#include "models/climate/facade_positions.h"
#include "models/climate/facades.h"
#include "procedures/elementary.h"
#include "procedures/perez.h"

namespace vdi {

namespace {

using namespace facecf;

// Maps the core's quantities onto this model's positions; IDifWind, IDifArb and SkyCoverOut are
// left out and written below.
constexpr FacadeLayout kLayout = {
    {in::PAir, in::TAir, in::TGround, in::TSky, in::XAir, in::HumAir, in::WindX, in::WindY,
     in::IDirNorm, in::ElevSun, in::AzimutSun},
    {own::TAirWal, own::TGroundWal, own::TSkyWal, own::TAirWdw, own::TGroundWdw, own::TSkyWdw,
     own::TAirArb, own::TGroundArb, own::TSkyArb, own::hOutside, own::PGround, own::TAirLeak,
     own::XAirLeak, own::HumAirLeak, own::WindVelLoc, own::IDiffRefl, own::IDirWal,
     own::IDifSkyWal, own::IDifGrdWal, own::IDirNormWind, own::IDirArb, own::AzSun2Face,
     own::AngleIncFace, own::ElevSunWdw, own::ElevSunArb, own::AzSun2Arb, own::AngleIncArb},
    {loc::WindDir, loc::WindVel, loc::IDirHor, loc::IDiffSky, loc::IDiffGrd, loc::ITotWal,
     loc::PressCoeff},
};

// diffuseModel below this takes the isotropic sky, from it on the Perez sky.
constexpr double kPerezFrom = 1.5;

}  // namespace

// Evaluates in a fixed order: the core steps write AngleIncFace, IDirHor, WindVel and WindDir,
// which the sky diffuse, the ground totals and the wind pressure then read.
void VDI2078FACECLIMATEFILE_RES_WORK(const int64_t* nWDir, const int64_t* nLeak,
                                     const double* diffuseModel, const double* azimutFace,
                                     const double* slopeFace, const double* HeightAboveSea,
                                     const double* refPCoef, const double* givenHOutside,
                                     const double* deg2rad, const double* rad2deg,
                                     const double* pCoeff, const double* pLeakCoeff,
                                     const double* inputs, double* ownVars, double* PGroundLeak,
                                     double* localVars, double* PressLnkCoeff) {
  const FacadeSite site = {*nWDir,          *nLeak,   *azimutFace, *slopeFace, *refPCoef,
                           *givenHOutside, *deg2rad, *rad2deg,    pCoeff,     pLeakCoeff};
  const FacadeArrays x = {inputs, ownVars, PGroundLeak, localVars, PressLnkCoeff};
  facadeCoreSteps(kLayout, site, x);

  // Sky diffuse on the facade.
  const double iDiffHor = inputs[in::IDiffHor];
  // A diffuseModel of 1 takes the isotropic sky; 2 takes the Perez sky.
  if (*diffuseModel < kPerezFrom) {
    const double cosBeta = em::cos(*deg2rad * *slopeFace);
    // Isotropic view factor: a slope of 0 gives the full horizontal diffuse, and a slope of 90
    // gives (0 + 1) * 0.5, half of it.
    localVars[loc::IDiffSky] = (cosBeta + 1.0) * iDiffHor * 0.5;
  } else {
    // Needs AngleIncFace, so it must follow facadeCoreSteps.
    localVars[loc::IDiffSky] =
        perezDiffuseTilted(HeightAboveSea, slopeFace, &inputs[in::ElevSun],
                           &ownVars[own::AngleIncFace], &inputs[in::IDiffHor],
                           &inputs[in::IDirNorm]);
  }
  // The reflectance comes from the ReflGround input here, not from a parameter. Example: IDirHor
  // 300, diffuse 100 and reflectance 0.2 give IDiffRefl 80; at a slope of 90 IDiffGrd is 40.
  facadeGroundAndTotals(kLayout, site, x, iDiffHor, inputs[in::ReflGround]);
  ownVars[own::IDifWind] = iDiffHor;
  ownVars[own::IDifArb] = iDiffHor;

  // Writes PGround when nLeak <= 0; otherwise it writes one pressure per leak into PGroundLeak.
  facadeWindPressure(kLayout, site, x);
  ownVars[own::SkyCoverOut] = inputs[in::SkyCoverIn];
}

void VDI2078FACECLIMATEFILE_RES(VDI_RES_PARAMS) {
  (void)resUnused1;
  (void)resUnused2;
  (void)resUnused3;
  (void)resUnused4;
  (void)resUnused5;
  (void)resUnused6;
  (void)residuals;
  (void)stateDerivs;
  // Copied into locals so that their addresses can go to the pointer-taking WORK function.
  const int64_t nWDir = intPars[facade_size::nWDir];
  const int64_t nLeak = intPars[facade_size::nLeak];
  // With nWDir 4, pCoeff is realPars[8..11] and pLeakCoeff starts at realPars[12].
  const double* pCoeff = realPars + par::pCoeff;
  // pLeakCoeff follows the nWDir coefficients (none when nWDir < 1).
  const double* pLeakCoeff = pCoeff + (nWDir > 0 ? nWDir : 0);
  const double* p = realPars;
  // The nLeak block's PGroundLeak and PressLnkCoeff start right after the model's own variables
  // and locals.
  VDI2078FACECLIMATEFILE_RES_WORK(
      &nWDir, &nLeak, &p[par::diffuseModel], &p[par::azimutFace], &p[par::slopeFace],
      &p[par::HeightAboveSea], &p[par::refPCoef], &p[par::givenHOutside], &p[par::deg2rad],
      &p[par::rad2deg], pCoeff, pLeakCoeff, inputs, ownVars, ownVars + own::kCount, localVars,
      localVars + loc::kCount);
}

// Writes no Jacobian entries.
void VDI2078FACECLIMATEFILE_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
