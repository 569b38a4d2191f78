// Positions (0-based) of VDI2078SYNTCLIM's own variables, locals and real
// parameters in the host's arrays, in the order of the definition's names.
#pragma once

namespace vdi {
namespace syntclim {

// Own variables (ownVars).
namespace own {
enum : int {
  PAir2,
  TAir2,
  TAirpart1,
  TAirpart2,
  XAir2,
  HumAir,
  WindDir,
  WindVelRef,
  WindX,
  WindY,
  TGround,
  TSky,
  IDirNorm,
  IDiffHor1,
  IDiffHor0,
  ElevSun,
  ElevSunMax,
  WindDir2,
  ssw,
  SolarTime,
  AzimutSun,
  CosAzimutSun,
  kCount
};
}  // namespace own

// Locals (localVars; the model has no discrete variables).
namespace loc {
enum : int {
  SkyCover,
  PAirLoc,
  TAirLoc,
  XAirLoc,
  RelHumLoc,
  RelHumTry,
  a1,
  a2,
  a3,
  Pc,
  Psky,
  Pgrd,
  PSat,
  J,
  JPrime,
  JSol,
  MOZ,
  DayInYear,
  Year,
  MonthInYear,
  Declination,
  DaysSimulated,
  SimDayStart,
  DayInFourYears,
  DayFrom1901,
  rs,
  qamatm,
  qam,
  PdiffHor1,
  PdiffHor0,
  PdiffHorSsw,
  fb,
  TL,
  Hour,
  HourMinSum,
  RdiffKlar,
  RdiffBed,
  ysr,
  DeltaT,
  Seconds,
  TimeHr,
  R180,
  Rwbl0,
  Rwbl1,
  Rwbl,
  Rwbln,
  CosX,
  Rx,
  GroundRefl,
  Rcorr,
  PdiffKlaF,
  PdiffKlaF1,
  PdiffBedF,
  PdiffBedF0,
  PdiffFNoRefl,
  PdiffFTot,
  delta,
  tDryMaxUse,
  firstTerm,
  secondTerm,
  zgl,
  Omega,
  E0,
  PdirNorm1,
  PdirHorSsw,
  SolTime,
  SinElevSun,
  pVapMax,
  humRatio,
  kCount
};
}  // namespace loc

// Real parameters (realPars): CORE's scalars, then the months array.
namespace par {
enum : int {
  pAtm,
  CleartDryMean,
  CleartDryAmpl,
  ClearhrMaxTemp,
  ClearhrMinTemp,
  CloudtDryMean,
  CloudtDryAmpl,
  CloudhrMaxTemp,
  CloudhrMinTemp,
  nDaysStartup,
  nDaysRamp,
  tLinke,
  tLinke_std_dev,
  StartupdegreeCloudiness,
  degreeCloudiness,
  solPosDayInYear,
  xAirGiven,
  tWetBulb,
  dominDir,
  avgWindVel,
  HeightRef,
  a_exp,
  a0_coeff,
  WinIncl,
  WinAzim,
  Height,
  Lat,
  Long,
  LongTimezone,
  TCalc,
  deg2rad,
  rad2deg,
  avgWindX,
  avgWindY,
  kScalarCount,
  humratGiven = kScalarCount,  // first of the twelve monthly humidity ratios
};
}  // namespace par

// Size parameters (intPars).
namespace size {
enum : int { months, kCount };
}  // namespace size

constexpr int kMonths = 12;
constexpr int kRealParCount = par::kScalarCount + kMonths;

}  // namespace syntclim
}  // namespace vdi
