// Positions (0-based) of the two facade models' variables and parameters in
// the host's arrays, in the order of their definitions' names:
// VDI2078FACECLIMATEFILE (index 12, namespace facecf) and VDI2078FACE
// (index 3, namespace face).  The two number the same quantities differently
// from the sixteenth own variable on.
#pragma once

namespace vdi {

// Size parameters (intPars), the same in both models.
namespace facade_size {
enum : int { nWDir, nLeak, nLeak_nWDir, kCount };
}  // namespace facade_size

namespace facecf {

namespace own {
enum : int {
  TAirWal, TGroundWal, TSkyWal, TAirWdw, TGroundWdw, TSkyWdw, TAirArb, TGroundArb, TSkyArb,
  hOutside, PGround, TAirLeak, XAirLeak, HumAirLeak, WindVelLoc, SkyCoverOut, IDiffRefl,
  IDirWal, IDifSkyWal, IDifGrdWal, IDirNormWind, IDifWind, IDirArb, IDifArb, AzSun2Face,
  AngleIncFace, ElevSunWdw, ElevSunArb, AzSun2Arb, AngleIncArb,
  kCount
};
}  // namespace own

namespace in {
enum : int {
  PAir, TAir, TGround, TSky, XAir, HumAir, WindX, WindY, SkyCoverIn, IDirNorm, IDiffHor,
  ElevSun, AzimutSun, ReflGround,
  kCount
};
}  // namespace in

namespace loc {
enum : int { WindDir, WindVel, IDirHor, IDiffSky, IDiffGrd, ITotWal, PressCoeff, kCount };
}  // namespace loc

// realPars: CORE's scalars, then pCoeff (nWDir) and pLeakCoeff (nLeak nWDir).
namespace par {
enum : int {
  diffuseModel, azimutFace, slopeFace, HeightAboveSea, refPCoef, givenHOutside, deg2rad,
  rad2deg,
  kScalarCount,
  pCoeff = kScalarCount,
};
}  // namespace par

constexpr int kGivenScalarPars = 6;

}  // namespace facecf

namespace face {

namespace own {
enum : int {
  TAirWal, TGroundWal, TSkyWal, TAirWdw, TGroundWdw, TSkyWdw, TAirArb, TGroundArb, TSkyArb,
  hOutside, PGround, TAirLeak, XAirLeak, HumAirLeak, WindVelLoc, IDiffRefl, IDirWal,
  IDifSkyWal, IDifGrdWal, IDirNormWind, IDifWind0, IDifWind1, IDirArb, IDifArb, AzSun2Face,
  AngleIncFace, ElevSunWdw, ElevSunArb, AzSun2Arb, AngleIncArb, ssw_out,
  kCount
};
}  // namespace own

namespace in {
enum : int {
  PAir, TAir, TGround, TSky, XAir, HumAir, WindX, WindY, IDirNorm, IDiffHor0, IDiffHor1,
  ElevSun, AzimutSun, ssw,
  kCount
};
}  // namespace in

namespace loc {
enum : int {
  WindDir, WindVel, IDirHor, IDiffSky, IDiffGrd, ITotWal, RdiffKlar, RdiffBed, ysr, R180,
  Rwbl0, Rwbl1, Rwbl, Rwbln, CosX, Rx, Rcorr, PdiffKlarF, Pdiff1KlarF, PdiffBedF, PdiffBedF0,
  PdiffHorSsw, fb, PressCoeff,
  kCount
};
}  // namespace loc

namespace par {
enum : int {
  diffuseModel, azimutFace, slopeFace, HeightAboveSea, refPCoef, groundReflCoeff,
  givenHOutside, deg2rad, rad2deg,
  kScalarCount,
  pCoeff = kScalarCount,
};
}  // namespace par

constexpr int kGivenScalarPars = 7;

}  // namespace face

// The nLeak block of both models: own PGroundLeak and local PressLnkCoeff
// follow CORE's own variables and locals.
constexpr int kLeakBlock = 3;  // 1-based block number of nLeak

}  // namespace vdi
