// The facade core that VDI2078FACECLIMATEFILE and VDI2078FACE share: pass-through,
// geometry, wind, local wind and film coefficient, direct irradiance, the ground
// reflection with the totals, and the wind pressures over the direction sectors.
// Each model maps its arrays onto the core through a FacadeLayout of its own
// positions; the core writes exactly those positions.
#pragma once

#include <cstdint>

#include "procedures/remembered.h"

namespace vdi {

// The last sine and cosine of the sun's elevation (radians), which the core
// and the facade's own sky both take.
extern Remembered facadeSinElevation, facadeCosElevation;

// Where a model keeps the quantities the core reads and writes (0-based).
struct FacadeLayout {
  struct Inputs {
    int PAir, TAir, TGround, TSky, XAir, HumAir, WindX, WindY, IDirNorm, ElevSun, AzimutSun;
  } in;
  struct Own {
    int TAirWal, TGroundWal, TSkyWal, TAirWdw, TGroundWdw, TSkyWdw, TAirArb, TGroundArb, TSkyArb,
        hOutside, PGround, TAirLeak, XAirLeak, HumAirLeak, WindVelLoc, IDiffRefl, IDirWal,
        IDifSkyWal, IDifGrdWal, IDirNormWind, IDirArb, AzSun2Face, AngleIncFace, ElevSunWdw,
        ElevSunArb, AzSun2Arb, AngleIncArb;
  } own;
  struct Locals {
    int WindDir, WindVel, IDirHor, IDiffSky, IDiffGrd, ITotWal, PressCoeff;
  } loc;
};

// The parameters the core reads.
struct FacadeSite {
  int64_t nWDir, nLeak;
  double azimutFace, slopeFace, refPCoef, givenHOutside, deg2rad, rad2deg;
  const double* pCoeff;      // nWDir coefficients
  const double* pLeakCoeff;  // nWDir rows of nLeak coefficients
};

// The host's arrays of one evaluation.
struct FacadeArrays {
  const double* inputs;
  double* ownVars;
  double* PGroundLeak;    // nLeak elements after CORE's own variables
  double* localVars;
  double* PressLnkCoeff;  // nLeak elements after CORE's locals
};

// Pass-through, geometry, wind, local wind and film coefficient, direct irradiance.
void facadeCoreSteps(const FacadeLayout& layout, const FacadeSite& site, const FacadeArrays& x);

// With IDiffSky written: IDiffRefl := (IDirHor + horizontalDiffuse) reflectance,
// the ground diffuse through the view factor, and the facade's totals.
void facadeGroundAndTotals(const FacadeLayout& layout, const FacadeSite& site,
                           const FacadeArrays& x, double horizontalDiffuse, double reflectance);

// The facade's wind pressure (nLeak <= 0) or each leak's (nLeak >= 1).
void facadeWindPressure(const FacadeLayout& layout, const FacadeSite& site, const FacadeArrays& x);

// Local wind speed at the facade from the wind speed and whether the facade is
// windward; the outside film coefficient from the local speed.
double localWindSpeed(double windVel, bool windward);
double filmCoefficient(double givenHOutside, double localSpeed);

// acos of a computed cosine, its argument held to -1..1.
double boundedAcos(double c);

}  // namespace vdi
