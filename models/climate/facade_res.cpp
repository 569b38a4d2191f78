// VDI2078FACE's evaluation: the facade core on this model's positions and the
// VDI 2078 sky, which blends a clear and an overcast diffuse irradiance by the
// sunshine probability ssw and tilts each by its own factor.
#include <cmath>

#include "models/climate/facade_core.h"
#include "models/climate/facade_positions.h"
#include "models/climate/facades.h"
#include "procedures/elementary.h"

namespace vdi {

namespace {

using namespace face;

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

// pi as this sky's tilt factor takes it.
constexpr double kPi = 3.1415927;

// Terms of the tilt (parameters) and of the overcast part: their last values
// are kept under their arguments' bits.
Remembered sinTilt, cosTilt, cosTwiceTilt, overcastPower;

double squared(double v) { return v * v; }

// The VDI 2078 sky on the facade: writes the sky's locals and IDiffSky, and
// returns the blended horizontal diffuse PdiffHorSsw.
double vdiSkyDiffuse(double azimutFace, double slopeFace, double deg2rad, const double* u,
                     double* l) {
  const double ssw = u[in::ssw];
  const double iDiffHor0 = u[in::IDiffHor0], iDiffHor1 = u[in::IDiffHor1];
  const double elevSun = u[in::ElevSun];
  const double h = deg2rad * elevSun;
  const double beta = deg2rad * slopeFace;
  const double sinH = remembered<em::sin>(facadeSinElevation, h);
  const double cosH = remembered<em::cos>(facadeCosElevation, h);
  const double sinBeta = remembered<em::sin>(sinTilt, beta);
  const double cosBeta = remembered<em::cos>(cosTilt, beta);

  // Brightening of the overcast part; a sunshine probability a rounding step
  // above 1 leaves no overcast part instead of a power of a negative base.
  double overcast = 1.0 - ssw;
  if (overcast < 0.0) overcast = 0.0;
  const double fb = (remembered<em::pow>(overcastPower, overcast, 2.2) * (-0.6) + 1.0) / 0.4;
  l[loc::fb] = fb;
  double pdiffHorSsw;
  if (ssw == 0.0) {
    pdiffHorSsw = iDiffHor0;
  } else if (ssw == 1.0) {
    pdiffHorSsw = iDiffHor1;
  } else {
    pdiffHorSsw = iDiffHor1 * ssw + iDiffHor0 * (1.0 - ssw) * fb;
  }
  l[loc::PdiffHorSsw] = pdiffHorSsw;

  // Corrections of the clear-sky tilt factor, in percent.
  const double ysr = elevSun <= 21.5 ? elevSun : 21.5;
  l[loc::ysr] = ysr;
  const double r180 = (ysr * (-4.0) / 90.0 + 1.0) * (-21.0);
  l[loc::R180] = r180;
  const double rwbl0 = elevSun < 30.0 ? 6.0 * (1.0 - squared((elevSun - 15.0) / 15.0)) : 0.0;
  l[loc::Rwbl0] = rwbl0;
  const double slopeTerm = -6.5 * (1.0 - squared((slopeFace - 40.0) / 45.0));
  const double rwbl1 = slopeTerm < 0.0 ? slopeTerm : 0.0;
  l[loc::Rwbl1] = rwbl1;
  const double rwbl =
      (1.0 - slopeFace / 180.0) * (rwbl0 - 64.5 * std::sqrt(remembered<em::sin>(facadeSinElevation, std::fabs(h)))) + rwbl1;
  l[loc::Rwbl] = rwbl;
  const double rwbln = 13.0 * (1.0 - remembered<em::cos>(cosTwiceTilt, 2.0 * deg2rad * slopeFace));
  l[loc::Rwbln] = rwbln;
  const double azimuthGap = std::fabs(azimutFace - (u[in::AzimutSun] + 180.0));
  const double cosX = sinH * cosBeta + em::cos(deg2rad * azimuthGap) * cosH * sinBeta;
  l[loc::CosX] = cosX;
  const double rx = squared((cosX + 0.7) / 1.7) * (126.5 - 60.0 * sinH);
  l[loc::Rx] = rx;
  const double rcorr = (r180 + rwbl + rwbln + rx) / 100.0;
  l[loc::Rcorr] = rcorr;

  // Tilt factors: the overcast one without limit, the clear one not negative.
  const double rdiffBed = 0.182 * ((kPi - slopeFace * kPi / 180.0) * cosBeta +
                                   1.178 * (1.0 + cosBeta) + sinBeta);
  l[loc::RdiffBed] = rdiffBed;
  const double clear = rcorr + rdiffBed;
  const double rdiffKlar = clear > 0.0 ? clear : 0.0;
  l[loc::RdiffKlar] = rdiffKlar;

  const double pdiff1KlarF = rdiffKlar * iDiffHor1;
  l[loc::Pdiff1KlarF] = pdiff1KlarF;
  const double pdiffKlarF = pdiff1KlarF * ssw;
  l[loc::PdiffKlarF] = pdiffKlarF;
  const double pdiffBedF0 = rdiffBed * iDiffHor0;
  l[loc::PdiffBedF0] = pdiffBedF0;
  const double pdiffBedF = fb * ((1.0 - ssw) * pdiffBedF0);
  l[loc::PdiffBedF] = pdiffBedF;
  l[loc::IDiffSky] = pdiffBedF + pdiffKlarF;
  return pdiffHorSsw;
}

}  // namespace

void VDI2078FACE_RES_WORK(const int64_t* nWDir, const int64_t* nLeak, const double* azimutFace,
                          const double* slopeFace, const double* refPCoef,
                          const double* groundReflCoeff, const double* givenHOutside,
                          const double* deg2rad, const double* rad2deg, const double* pCoeff,
                          const double* pLeakCoeff, const double* inputs, double* ownVars,
                          double* PGroundLeak, double* localVars, double* PressLnkCoeff) {
  const FacadeSite site = {*nWDir,          *nLeak,   *azimutFace, *slopeFace, *refPCoef,
                           *givenHOutside, *deg2rad, *rad2deg,    pCoeff,     pLeakCoeff};
  const FacadeArrays x = {inputs, ownVars, PGroundLeak, localVars, PressLnkCoeff};
  facadeCoreSteps(kLayout, site, x);

  const double pdiffHorSsw = vdiSkyDiffuse(*azimutFace, *slopeFace, *deg2rad, inputs, localVars);
  facadeGroundAndTotals(kLayout, site, x, pdiffHorSsw, *groundReflCoeff);
  ownVars[own::IDifWind0] = inputs[in::IDiffHor0];
  ownVars[own::IDifWind1] = inputs[in::IDiffHor1];
  ownVars[own::ssw_out] = inputs[in::ssw];
  ownVars[own::IDifArb] = pdiffHorSsw;

  facadeWindPressure(kLayout, site, x);
}

void VDI2078FACE_RES(VDI_RES_PARAMS) {
  (void)resUnused1;
  (void)resUnused2;
  (void)resUnused3;
  (void)resUnused4;
  (void)resUnused5;
  (void)resUnused6;
  (void)residuals;
  (void)stateDerivs;
  const int64_t nWDir = intPars[facade_size::nWDir];
  const int64_t nLeak = intPars[facade_size::nLeak];
  const double* pCoeff = realPars + par::pCoeff;
  // pLeakCoeff follows the nWDir coefficients (none when nWDir < 1).
  const double* pLeakCoeff = pCoeff + (nWDir > 0 ? nWDir : 0);
  const double* p = realPars;
  VDI2078FACE_RES_WORK(&nWDir, &nLeak, &p[par::azimutFace], &p[par::slopeFace], &p[par::refPCoef],
                       &p[par::groundReflCoeff], &p[par::givenHOutside], &p[par::deg2rad],
                       &p[par::rad2deg], pCoeff, pLeakCoeff, inputs, ownVars,
                       ownVars + own::kCount, localVars, localVars + loc::kCount);
}

void VDI2078FACE_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
