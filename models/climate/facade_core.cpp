// The facade core: the equations both facade models evaluate identically, on
// the positions each model's layout names.
#include "models/climate/facade_core.h"

#include <cmath>

#include "procedures/direction_sector.h"
#include "procedures/elementary.h"
#include "procedures/moist_air.h"

namespace vdi {

namespace {

// A correlation written in foot-based units: v / 0.3048 is the speed in ft/s,
// 4.88 m/s is 16 ft/s, and 5.67 converts to W/(m2 K).
constexpr double kFootPerMetre = 0.3048;
constexpr double kFilmSwitchSpeed = 4.88;

// The tilt's sine and cosine depend only on parameters: their last values are
// kept under their arguments' bits.
Remembered sinTilt, cosTilt, groundCosTilt;

}  // namespace

Remembered facadeSinElevation, facadeCosElevation;

double boundedAcos(double c) {
  // Rounding can carry a cosine a step beyond 1 near normal incidence; NaN
  // stays NaN.
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  return em::acos(c);
}

double localWindSpeed(double windVel, bool windward) {
  if (windward) return windVel < 2.0 ? 0.5 : 0.25 * windVel;
  return 0.3 + 0.05 * windVel;
}

double filmCoefficient(double givenHOutside, double localSpeed) {
  if (givenHOutside >= 0.0) return givenHOutside;
  const double v = localSpeed;
  if (v < kFilmSwitchSpeed) return 5.67 * (1.09 + 0.23 * v / kFootPerMetre);
  return 5.67 * 0.53 * em::pow(v / kFootPerMetre, 0.78);
}

void facadeCoreSteps(const FacadeLayout& layout, const FacadeSite& site, const FacadeArrays& x) {
  const FacadeLayout::Inputs& in = layout.in;
  const FacadeLayout::Own& own = layout.own;
  const FacadeLayout::Locals& loc = layout.loc;
  const double* u = x.inputs;
  double* y = x.ownVars;
  double* l = x.localVars;

  // Pass-through of the air, ground and sky for each kind of partner.
  const double TAir = u[in.TAir], TGround = u[in.TGround], TSky = u[in.TSky];
  y[own.TAirWal] = TAir;
  y[own.TAirWdw] = TAir;
  y[own.TAirArb] = TAir;
  y[own.TAirLeak] = TAir;
  y[own.TGroundWal] = TGround;
  y[own.TGroundWdw] = TGround;
  y[own.TGroundArb] = TGround;
  y[own.TSkyWal] = TSky;
  y[own.TSkyWdw] = TSky;
  y[own.TSkyArb] = TSky;
  const double elevSun = u[in.ElevSun];
  y[own.ElevSunWdw] = elevSun;
  y[own.ElevSunArb] = elevSun;
  y[own.XAirLeak] = u[in.XAir];
  y[own.HumAirLeak] = u[in.HumAir];

  // Geometry: the sun's bearing less the facade normal's, and the incidence.
  const double h = site.deg2rad * elevSun;
  const double beta = site.deg2rad * site.slopeFace;
  const double azSun2Face = (u[in.AzimutSun] + 180.0) - site.azimutFace;
  y[own.AzSun2Face] = azSun2Face;
  // Each sine and cosine of the elevation and the tilt is formed once.
  const double sinH = remembered<em::sin>(facadeSinElevation, h);
  const double cosH = remembered<em::cos>(facadeCosElevation, h);
  const double cosIncidence = sinH * remembered<em::cos>(cosTilt, beta) +
                              remembered<em::sin>(sinTilt, beta) *
                                  em::cos(site.deg2rad * azSun2Face) * cosH;
  const double angleIncFace = site.rad2deg * boundedAcos(cosIncidence);
  y[own.AngleIncFace] = angleIncFace;
  y[own.AzSun2Arb] = azSun2Face;
  y[own.AngleIncArb] = 90.0 - elevSun;

  // Wind: speed and the bearing it comes from (the velocity points away from it).
  const double windX = u[in.WindX], windY = u[in.WindY];
  const double windVel = std::sqrt(windX * windX + windY * windY);
  const double windDir = windVel > 0.0 ? site.rad2deg * em::atan2(-windX, -windY) : 0.0;
  l[loc.WindVel] = windVel;
  l[loc.WindDir] = windDir;

  // Local wind and film coefficient; a cosine of exactly 0 counts as leeward.
  const bool windward = em::cos(site.deg2rad * (windDir - site.azimutFace)) > 0.0;
  const double windVelLoc = localWindSpeed(windVel, windward);
  y[own.WindVelLoc] = windVelLoc;
  y[own.hOutside] = filmCoefficient(site.givenHOutside, windVelLoc);

  // Direct irradiance on the facade and on the horizontal.
  const double iDirNorm = u[in.IDirNorm];
  y[own.IDirWal] = angleIncFace < 90.0 ? iDirNorm * em::cos(site.deg2rad * angleIncFace) : 0.0;
  y[own.IDirNormWind] = iDirNorm;
  y[own.IDirArb] = iDirNorm;
  l[loc.IDirHor] = iDirNorm * sinH;
}

void facadeGroundAndTotals(const FacadeLayout& layout, const FacadeSite& site,
                           const FacadeArrays& x, double horizontalDiffuse, double reflectance) {
  const FacadeLayout::Own& own = layout.own;
  const FacadeLayout::Locals& loc = layout.loc;
  double* y = x.ownVars;
  double* l = x.localVars;
  const double cosBeta = remembered<em::cos>(groundCosTilt, site.deg2rad * site.slopeFace);
  const double iDiffRefl = (l[loc.IDirHor] + horizontalDiffuse) * reflectance;
  y[own.IDiffRefl] = iDiffRefl;
  const double iDiffGrd = (1.0 - cosBeta) * iDiffRefl * 0.5;
  l[loc.IDiffGrd] = iDiffGrd;
  const double iDiffSky = l[loc.IDiffSky];
  y[own.IDifSkyWal] = iDiffSky;
  y[own.IDifGrdWal] = iDiffGrd;
  l[loc.ITotWal] = y[own.IDirWal] + iDiffSky + iDiffGrd;
}

void facadeWindPressure(const FacadeLayout& layout, const FacadeSite& site, const FacadeArrays& x) {
  const FacadeLayout::Inputs& in = layout.in;
  const double* u = x.inputs;
  double* l = x.localVars;
  const double windVel = l[layout.loc.WindVel];
  const double pAir = u[in.PAir];
  // The sectors start at refPCoef.  Without a sector (nWDir < 1, reported by
  // preparation) there is no coefficient to read: the pressure is the air's.
  const double angle = l[layout.loc.WindDir] - site.refPCoef;
  const bool sectors = site.nWDir >= 1;
  if (site.nLeak <= 0) {
    const double pressCoeff = sectors ? interpByDirection(&site.nWDir, site.pCoeff, &angle) : 0.0;
    l[layout.loc.PressCoeff] = pressCoeff;
    const double rho = moistAirDensity(&u[in.TAir], &u[in.HumAir]);
    x.ownVars[layout.own.PGround] = windVel * windVel * rho * pressCoeff * 0.5 + pAir;
    return;
  }
  if (sectors) {
    interpVectorByDirection(&site.nLeak, &site.nWDir, site.pLeakCoeff, &angle, x.PressLnkCoeff);
  } else {
    for (int64_t j = 0; j < site.nLeak; ++j) x.PressLnkCoeff[j] = 0.0;
  }
  for (int64_t j = 0; j < site.nLeak; ++j) {
    // One density, and so one look at the site pressure, per leak.
    const double rho = moistAirDensity(&u[in.TAir], &u[in.HumAir]);
    x.PGroundLeak[j] = rho * x.PressLnkCoeff[j] * windVel * windVel * 0.5 + pAir;
  }
}

}  // namespace vdi
