// VDI2078SYNTCLIM's radiation: the clear-sky beam and diffuse irradiance and the
// overcast diffuse irradiance, their mix by the sunshine probability ssw, the
// VDI 2078 corrections of the diffuse irradiance for one window plane, and the
// sky and ground temperatures from the long-wave sky radiation.
#include <algorithm>
#include <cmath>

#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"
#include "procedures/elementary.h"
#include "procedures/integer_power.h"
#include "procedures/remembered.h"

namespace vdi {
namespace syntclim {

namespace {
constexpr double kSolarConstant = 1370.0;
// Long-wave radiation: the clear sky emits 5.61429e-13 T^6, the ground 0.93 of a
// black body and reflects the rest of the sky's radiation.
constexpr double kSkyEmission = 5.61429e-13;
constexpr double kStefanBoltzmann = 5.67e-8;
constexpr double kGroundEmission = 5.2740300000000004e-8;  // 0.93 times 5.671e-8
constexpr double kGroundReflectedSky = 0.06999999999999995;  // 1 - 0.93
// Terms that depend only on parameters (site height, window tilt), on the
// day (solar day number) or on the sunshine probability stay the same over
// many steps: their last values are kept, each under its argument's bits.
Remembered sinElevation, sinThirty, solarDistance, heightTerm, cloudTerm[2], cloudPower,
    cosTilt, sinTilt, cosTwiceTilt;
}  // namespace


double directNormal(double pdirHor, double s) {
  // With the sun on the horizon (s = 0) the horizontal beam is 0 as well.
  if (s == 0.0) return 0.0;
  const double quotient = pdirHor / s;
  return quotient > 0.0 ? quotient : 0.0;
}

void clearAndOvercastRadiation(const double* realPars, double* ownVars, double* localVars) {
  const double d = realPars[par::deg2rad];
  const double h = ownVars[own::ElevSun];
  const double s = remembered<em::sin>(sinElevation, h * d);
  const double ssw = ownVars[own::ssw];
  const double cc = 1.0 - ssw;
  const double tl = localVars[loc::TL];

  const double e0 =
      (1.0 + 0.033 * remembered<em::cos>(solarDistance, 360.0 * localVars[loc::JSol] / 365.0 * d)) *
      kSolarConstant;
  localVars[loc::E0] = e0;
  // Transmittance of the clear sky (Linke turbidity tl, site height); only
  // needed with the sun above the horizon, where 0.9 + 9.4 s stays positive.
  double tau = 0.0;
  if (h > 0.0) {
    tau = em::exp(remembered<em::exp>(heightTerm, realPars[par::Height] / -8000.0) * -tl /
                  (0.9 + 9.4 * s));
  }
  const double pdirNorm1 = h > 0.0 ? e0 * tau : 0.0;
  localVars[loc::PdirNorm1] = pdirNorm1;

  const double sin30 = remembered<em::sin>(sinThirty, 30.0 * d);
  double rs = 0.025 + remembered<em::cos>(cloudTerm[0], (cc - 0.125) * 90.0 * d) -
              0.4 * (1.0 - remembered<em::cos>(cloudTerm[1], cc * 8.0 / 6.0 * 90.0 * d)) +
              0.3 * ((cc - 0.25) * (s - sin30) + (cc + 0.125) * (s - sin30));
  rs = std::max(0.0, std::min(1.0, rs));
  localVars[loc::rs] = rs;
  const double pdirHorSsw = (ssw == 1.0 ? 1.0 : rs) * pdirNorm1 * s;
  localVars[loc::PdirHorSsw] = pdirHorSsw;

  const double qamatm = 1.294 + 0.024417 * h - 0.0003973 * vdi::integerPower(h, 2) +
                        3.8034e-6 * vdi::integerPower(h, 3) - 2.2145e-8 * vdi::integerPower(h, 4) +
                        5.8332e-11 * vdi::integerPower(h, 5);
  localVars[loc::qamatm] = qamatm;
  const double qam = (0.506 - 0.010788 * tl) * qamatm;
  localVars[loc::qam] = qam;
  const double pdiffHor1 = h > 0.0 ? (qam - tau) * e0 * 0.5 * s : 0.0;
  localVars[loc::PdiffHor1] = pdiffHor1;
  const double fb = (1.0 - 0.6 * remembered<em::pow>(cloudPower, cc, 2.2)) / 0.4;
  localVars[loc::fb] = fb;
  const double pdiffHor0 = (pdirNorm1 * s + pdiffHor1) * 0.28;
  localVars[loc::PdiffHor0] = pdiffHor0;
  double pdiffHorSsw;
  if (ssw == 0.0) {
    pdiffHorSsw = pdiffHor0;
  } else if (ssw == 1.0) {
    pdiffHorSsw = pdiffHor1;
  } else {
    pdiffHorSsw = cc * pdiffHor0 * fb + ssw * pdiffHor1;
  }
  localVars[loc::PdiffHorSsw] = pdiffHorSsw;

  windowPlaneCorrections(realPars, ownVars, s, ssw, cc, localVars);
  ownVars[own::IDirNorm] = directNormal(pdirHorSsw, s);
  ownVars[own::IDiffHor0] = pdiffHor0 > 0.0 ? pdiffHor0 : 0.0;
  ownVars[own::IDiffHor1] = pdiffHor1 > 0.0 ? pdiffHor1 : 0.0;
}

void windowPlaneCorrections(const double* realPars, const double* ownVars, double s, double ssw,
                            double cc, double* localVars) {
  const double d = realPars[par::deg2rad];
  const double h = ownVars[own::ElevSun];
  const double winIncl = realPars[par::WinIncl];
  const double b = winIncl * d;
  const double cosB = remembered<em::cos>(cosTilt, b);
  const double sinB = remembered<em::sin>(sinTilt, b);

  // Correction of the clear-sky diffuse irradiance on the window plane, in per
  // cent: sun elevation, tilt, and the angle between sun and window normal.
  const double ysr = std::min(21.5, h);
  localVars[loc::ysr] = ysr;
  const double r180 = -21.0 * (1.0 - 4.0 * ysr / 90.0);
  localVars[loc::R180] = r180;
  const double rwbl0 = h < 30.0 ? 6.0 * (1.0 - vdi::integerPower((h - 15.0) / 15.0, 2)) : 0.0;
  localVars[loc::Rwbl0] = rwbl0;
  const double rwbl1 = std::min(0.0, -6.5 * (1.0 - vdi::integerPower((winIncl - 40.0) / 45.0, 2)));
  localVars[loc::Rwbl1] = rwbl1;
  const double rwbl =
      (1.0 - winIncl / 180.0) * (rwbl0 - 64.5 * std::sqrt(remembered<em::sin>(sinElevation, std::fabs(h * d)))) + rwbl1;
  localVars[loc::Rwbl] = rwbl;
  const double rwbln = 13.0 * (1.0 - remembered<em::cos>(cosTwiceTilt, 2.0 * b));
  localVars[loc::Rwbln] = rwbln;
  const double cosX =
      s * cosB +
      remembered<em::cos>(cosElevation, h * d) * sinB *
          em::cos(std::fabs(realPars[par::WinAzim] - (ownVars[own::AzimutSun] + 180.0)) * d);
  localVars[loc::CosX] = cosX;
  const double rx = vdi::integerPower((cosX + 0.7) / 1.7, 2) * (126.5 - 60.0 * s);
  localVars[loc::Rx] = rx;
  const double rcorr = (r180 + rwbl + rwbln + rx) / 100.0;
  localVars[loc::Rcorr] = rcorr;

  // Diffuse irradiance of the overcast sky on the tilted plane.
  double rdiffBed =
      0.182 * ((kPi - winIncl * kPi / 180.0) * cosB + 1.178 * (cosB + 1.0) + sinB);
  rdiffBed = std::max(0.0, std::min(1.0, rdiffBed));
  localVars[loc::RdiffBed] = rdiffBed;
  const double rdiffKlar = std::max(0.0, rcorr + rdiffBed);
  localVars[loc::RdiffKlar] = rdiffKlar;

  const double groundRefl =
      (localVars[loc::PdirHorSsw] + localVars[loc::PdiffHorSsw]) * (1.0 - cosB) * 0.1;
  localVars[loc::GroundRefl] = groundRefl;
  const double pdiffHor1 = localVars[loc::PdiffHor1];
  const double pdiffHor0 = localVars[loc::PdiffHor0];
  const double pdiffKlaF1 = rdiffKlar * pdiffHor1;
  localVars[loc::PdiffKlaF1] = pdiffKlaF1;
  const double pdiffKlaF = ssw * pdiffKlaF1;
  localVars[loc::PdiffKlaF] = pdiffKlaF;
  localVars[loc::PdiffBedF0] = rdiffBed * pdiffHor0;
  const double pdiffBedF = localVars[loc::fb] * rdiffBed * pdiffHor0 * cc;
  localVars[loc::PdiffBedF] = pdiffBedF;
  const double pdiffFNoRefl = pdiffBedF + pdiffKlaF;
  localVars[loc::PdiffFNoRefl] = pdiffFNoRefl;
  localVars[loc::PdiffFTot] = pdiffFNoRefl + groundRefl;
}

void skyAndGround(const double* realPars, double* ownVars, double* localVars) {
  const double tAir = localVars[loc::TAirLoc];
  const double tCalc = realPars[par::TCalc];
  if (tCalc == 0.0) {
    ownVars[own::TSky] = tAir;
    ownVars[own::TGround] = tAir;
    return;
  }
  // A TCalc that is not a number counts as not 0.
  const double T = tAir + kKelvinOffset;
  const double cc = 1.0 - ownVars[own::ssw];
  localVars[loc::SkyCover] = cc;
  const double a1 = 2.3 - 0.00737 * T;
  const double a2 = 2.48 - 0.00823 * T;
  const double a3 = 2.89 - 0.01 * T;
  localVars[loc::a1] = a1;
  localVars[loc::a2] = a2;
  localVars[loc::a3] = a3;
  const double t6 = vdi::integerPower(T, 6);
  localVars[loc::Pc] = kSkyEmission * t6;
  const double n = cc / 300.0;
  // n^2.5 as n^2 sqrt(n): the same value for every n (NaN below 0, as pow
  // gives), within 1.5 ulp, in a term below 7e-7 that is added to 1.
  const double psky =
      (vdi::integerPower(n, 2) * std::sqrt(n) *
           (vdi::integerPower(1.0 - n, 2) * a3 + a2 * (1.0 - n) + a1) +
       1.0) *
      t6 * kSkyEmission;
  localVars[loc::Psky] = psky;
  const double pgrd = kGroundEmission * vdi::integerPower(T, 4) + kGroundReflectedSky * psky;
  localVars[loc::Pgrd] = pgrd;
  // Fourth roots as two square roots: x^0.25 for every x (NaN below 0, and
  // the -0 that sqrt keeps for -0 disappears in the offset), within 0.75 ulp,
  // closer than pow's 1 ulp.
  ownVars[own::TSky] = std::sqrt(std::sqrt(psky / kStefanBoltzmann)) - kKelvinOffset;
  ownVars[own::TGround] = std::sqrt(std::sqrt(pgrd / kStefanBoltzmann)) - kKelvinOffset;
}

}  // namespace syntclim
}  // namespace vdi
