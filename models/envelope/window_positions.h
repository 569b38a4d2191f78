// Positions (0-based) of VDIWIND6's size parameter, real parameters, own
// variables, inputs and locals in the host's arrays, in the order of the
// definition's names.  Each band array holds nSpec elements; the arrays of a
// kind follow each other after the kind's CORE scalars.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vdi {
namespace window {

// intPars: the size parameter nSpec, the number of spectral bands.
namespace size {
enum : int { nSpec, kCount };
}  // namespace size

// realPars: the 30 given parameters, then the 43 derived ones.
namespace par {
enum : int {
  multF,
  multB,
  G_0,
  Tv_0,
  h_0,
  aConv_0,
  G_dir,
  G_diff,
  Tv_dir,
  Tv_diff,
  h_1,
  aConv_1,
  aOutside,
  a,
  frameRat,
  h_frame,
  reflAFrame,
  reflBFrame,
  slopeWind,
  azimutWind,
  ShadePos,
  nPanes,
  solarCtrl,
  SensorSide,
  wShadLimit,
  tShadLimit,
  ctrlAngle,
  ctrlLevel,
  lumeffdr,
  lumeffdf,
  kGivenCount,
  A0 = kGivenCount,
  A1,
  A2,
  A3,
  A4,
  A5,
  A6,
  Ts_gr,
  Ts_op,
  Ti_Diff,
  T_0,
  T_Dir,
  T_Diff,
  aFrame,
  aGlass,
  deg2rad,
  rad2deg,
  RelShadePos,
  bOutside,
  rA,
  rB,
  reflMin_0,
  reflMin_1,
  U_0,
  U_1,
  hp_0,
  hp_1,
  fFrA_0,
  fFrA_1,
  fFrB_0,
  fFrB_1,
  xFrA_0,
  xFrA_1,
  xFrB_0,
  xFrB_1,
  absInFrA_0,
  absInFrA_1,
  absOtFrB_0,
  absOtFrB_1,
  reflFrA_0,
  reflFrA_1,
  reflFrB_0,
  reflFrB_1,
  kCount
};
}  // namespace par

// Own variables: the four CORE scalars, then four band arrays.
namespace own {
enum : int { QA, QB, QABackCv, QBBackCv, kScalarCount };
enum Band : int { RADirOut, RBDirOut, RADiffOut, RBDiffOut, kBandArrays };
}  // namespace own

// Inputs: the ten CORE scalars, then four band arrays.
namespace in {
enum : int {
  AzimutSun,
  ElevSun,
  WindVel,
  GPart,
  CPart,
  schedShading,
  TASurf,
  TBSurf,
  TAAir,
  TBAir,
  kScalarCount
};
enum Band : int { RADirIn, RBDirIn, RADiffIn, RBDiffIn, kBandArrays };
}  // namespace in

// localVars: the discrete variable On, the 43 CORE locals, then nine band arrays.
namespace loc {
enum : int {
  On,
  G,
  f_diff,
  hPanes,
  aConv,
  T_normA,
  T_normB,
  Ts_dirA,
  Ts_dirB,
  Ts_cl,
  Ti_Dir,
  xA,
  xB,
  AzSun2Wind,
  AngleInc,
  AIA,
  AIB,
  FThruADir,
  FThruBDir,
  FDiffClear,
  FDiffOpaque,
  FDiffGround,
  FThruADiff,
  FThruBDiff,
  QSolar,
  QSolar1,
  QGlassTransm,
  QFrameTransm,
  QTransm,
  QAbsFrA,
  QAbsFrB,
  QAbsBFrB,
  QAbsAFrA,
  QAAbsorb,
  QBAbsorb,
  QAbsAFrame,
  QAbsBFrame,
  QAtot,
  QBtot,
  RThruARef,
  RThruBRef,
  RThruCurrA,
  ShadingOn,
  reflFractA,
  kScalarCount
};
enum Band : int {
  T,
  IAMDA,
  IAMDB,
  ReflADiff,
  ReflBDiff,
  RA2BDir,
  RB2ADir,
  RA2BDiff,
  RB2ADiff,
  kBandArrays
};
}  // namespace loc

// Element i (0-based) of band array k of a kind whose CORE scalars number
// scalarCount, for n bands (n >= 1 and i < n).
inline size_t bandElement(int scalarCount, int64_t n, int k, int64_t i) {
  return static_cast<size_t>(scalarCount) +
         static_cast<size_t>(n) * static_cast<size_t>(k) + static_cast<size_t>(i);
}

// 1-based number of a host-array position, as residual rows, Jacobian columns
// and link members count.
constexpr int64_t oneBased(int position) { return position + 1; }

}  // namespace window
}  // namespace vdi
