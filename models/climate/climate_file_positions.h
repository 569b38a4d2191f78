// Positions (0-based) of the two climate-file models' variables and real
// parameters in the host's arrays, in the order of their definitions' names:
// newclimfile:: for NEWVDI2078CLIMATEFILE (index 9), climfile:: for
// VDI2078CLIMATEFILE (index 2).
#pragma once

namespace vdi {

// Inputs (inputs) of both models: the climate-file record of DataIn, then
// dTAirSky (TempDiff).
namespace climate_file {
namespace in {
enum : int {
  PAir,
  TAir,
  XAir,
  RelHum,
  WindDir,
  WindVelRef,
  WindX,
  WindY,
  IDirNorm,
  IDiffHor,
  SkyCover,
  dTAirSky,
  kCount
};
}  // namespace in
}  // namespace climate_file

namespace newclimfile {

// Own variables (ownVars).
namespace own {
enum : int {
  PAir2,
  TAir2,
  XAir2,
  HumAir,
  TGround,
  TSky,
  WindX2,
  WindY2,
  WindDir2,
  WindVel2,
  WindVRef2,
  IDirNorm2,
  IDiffHor2,
  SkyCover2,
  ElevSun,
  AzimutSun,
  SolarTime,
  ElevSunMax,
  kCount
};
}  // namespace own

// Both models take the same input record.
namespace in = climate_file::in;

// localVars: the discrete variable Dummy2 first, then the locals.
namespace loc {
enum : int {
  Dummy2,
  PSat,
  PVap,
  DayNr,
  DayInYear,
  DayInFourYears,
  DayFrom1901,
  Hour,
  Seconds,
  TimeHr,
  Declination,
  B,
  E,
  Omega,
  SolTime,
  Dummy1,
  SinElevSun,
  CosAzimSun,
  kCount
};
constexpr int kDiscreteCount = 1;
}  // namespace loc

// Real parameters (realPars): nine given, three derived.
namespace par {
enum : int {
  Lat,
  Long,
  LongTimezone,
  HeightRef,
  Height,
  a_exp,
  a0_coeff,
  PAtm,
  TSkyModel,
  deg2rad,
  rad2deg,
  WindCoeff,
  kCount
};
constexpr int kGivenCount = deg2rad;
}  // namespace par

}  // namespace newclimfile

namespace climfile {

// Own variables (ownVars).
namespace own {
enum : int {
  PAir2,
  TAir2,
  XAir2,
  HumAir,
  TGround,
  TSky,
  WindX2,
  WindY2,
  WindDir2,
  WindVel2,
  WindVRef2,
  IDirNorm2,
  IDiffHor2,
  IDiffHor1,
  ElevSun,
  AzimutSun,
  ssw,
  SolarTime,
  ElevSunMax,
  kCount
};
// The evaluation writes own variables PAir2 .. ssw; SolarTime and ElevSunMax
// keep what the host holds.
constexpr int kWrittenCount = SolarTime;
}  // namespace own

// The input record of NEWVDI2078CLIMATEFILE.  With TSkyFile above 0.5 the
// WindX and WindY places carry the ground's and the sky's long-wave fluxes.
namespace in = climate_file::in;

// Real parameters (realPars): ten given, three derived.
namespace par {
enum : int {
  Lat,
  Long,
  LongTimezone,
  HeightRef,
  Height,
  a_exp,
  a0_coeff,
  PAtm,
  TSkyModel,
  TSkyFile,
  deg2rad,
  rad2deg,
  WindCoeff,
  kCount
};
constexpr int kGivenCount = deg2rad;
}  // namespace par

}  // namespace climfile

}  // namespace vdi
