// Host-side calls of the window VDIWIND6: the arrays a host hands to _PREP,
// _RES and _JAC, sentinel-filled with a guard region behind each, so that a
// test sees what a call writes and what it leaves alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace window_test {

constexpr double kSentinel = -1234.5;
constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;
constexpr size_t kGuard = 8;  // sentinel elements behind every array

constexpr int kGivenPars = 30;
constexpr int kRealPars = 73;
constexpr int kAttributeEntries = 148;
// Entry of the first real parameter among the attribute triples.
constexpr int kFirstParameterEntry = 75;

// 0-based positions used by the tests (the order of the definition's names).
namespace par {
enum : int {
  multF, multB, G_0, Tv_0, h_0, aConv_0, G_dir, G_diff, Tv_dir, Tv_diff, h_1, aConv_1,
  aOutside, a, frameRat, h_frame, reflAFrame, reflBFrame, slopeWind, azimutWind, ShadePos,
  nPanes, solarCtrl, SensorSide, wShadLimit, tShadLimit, ctrlAngle, ctrlLevel, lumeffdr,
  lumeffdf,
  A0, A1, A2, A3, A4, A5, A6, Ts_gr, Ts_op, Ti_Diff, T_0, T_Dir, T_Diff, aFrame, aGlass,
  deg2rad, rad2deg, RelShadePos, bOutside, rA, rB, reflMin_0, reflMin_1, U_0, U_1, hp_0, hp_1,
  fFrA_0, fFrA_1, fFrB_0, fFrB_1, xFrA_0, xFrA_1, xFrB_0, xFrB_1, absInFrA_0, absInFrA_1,
  absOtFrB_0, absOtFrB_1, reflFrA_0, reflFrA_1, reflFrB_0, reflFrB_1
};
}  // namespace par
namespace in {
enum : int { AzimutSun, ElevSun, WindVel, GPart, CPart, schedShading, TASurf, TBSurf, TAAir, TBAir };
enum Band : int { RADirIn, RBDirIn, RADiffIn, RBDiffIn };
}  // namespace in
namespace own {
enum : int { QA, QB, QABackCv, QBBackCv };
enum Band : int { RADirOut, RBDirOut, RADiffOut, RBDiffOut };
}  // namespace own
namespace loc {
enum : int {
  On, G, f_diff, hPanes, aConv, T_normA, T_normB, Ts_dirA, Ts_dirB, Ts_cl, Ti_Dir, xA, xB,
  AzSun2Wind, AngleInc, AIA, AIB, FThruADir, FThruBDir, FDiffClear, FDiffOpaque, FDiffGround,
  FThruADiff, FThruBDiff, QSolar, QSolar1, QGlassTransm, QFrameTransm, QTransm, QAbsFrA,
  QAbsFrB, QAbsBFrB, QAbsAFrA, QAAbsorb, QBAbsorb, QAbsAFrame, QAbsBFrame, QAtot, QBtot,
  RThruARef, RThruBRef, RThruCurrA, ShadingOn, reflFractA
};
enum Band : int { T, IAMDA, IAMDB, ReflADiff, ReflBDiff, RA2BDir, RB2ADir, RA2BDiff, RB2ADiff };
constexpr int kScalars = 44;
}  // namespace loc

// One prepared window instance and its host arrays for n bands.
struct Window {
  explicit Window(int64_t n);

  int64_t n;
  std::vector<int64_t> intPars;
  std::vector<double> realPars, ownVars, inputs, localVars, residuals;

  // Element i (0-based) of a band array.
  double& ownBand(int k, int64_t i) { return ownVars[4 + static_cast<size_t>(k * n + i)]; }
  double& inBand(int k, int64_t i) { return inputs[10 + static_cast<size_t>(k * n + i)]; }
  double& locBand(int k, int64_t i) {
    return localVars[loc::kScalars + static_cast<size_t>(k * n + i)];
  }
  double residual(int64_t row) const { return residuals[static_cast<size_t>(row - 1)]; }
  size_t ownCount() const { return static_cast<size_t>(4 + 4 * n); }
  size_t inputCount() const { return static_cast<size_t>(10 + 4 * n); }
  size_t localCount() const { return static_cast<size_t>(44 + 9 * n); }

  // Fills the residuals with sentinels and evaluates.
  void evaluate();
  // Runs preparation mode 2 again after a change of given parameters.
  void derive();
  // Own variables that zero every residual (the model is linear in them).
  void solveOwnVariables();
  // True when the guard regions behind every array still hold sentinels.
  bool guardsIntact() const;
};

// The defaults of the attribute table for parameters and inputs, derived by
// preparation mode 2, with band inputs and own variables at 0 and On = 1.
Window defaultWindow(int64_t n);

// A window with every path of the equations in use: two panes with the device
// between them (RelShadePos 0.5), the schedule shading at 0.4, a frame,
// multipliers 2 (side B) and 3 (side A), distinct radiation in every band and
// different surface temperatures.
Window activeWindow(int64_t n);

// One Jacobian call with lists of the given capacity, sentinel-filled, and a
// guard region behind the 2 x capacity words of each.
struct JacobianCall {
  int64_t capacity = 0;
  int64_t count = kSentinelWord;
  std::vector<int64_t> rowCol;
  std::vector<double> values;
  int64_t row(int64_t i) const { return rowCol[static_cast<size_t>(i - 1)]; }
  int64_t column(int64_t i) const { return rowCol[static_cast<size_t>(capacity + i - 1)]; }
  double value(int64_t i) const { return values[static_cast<size_t>(i - 1)]; }
  double byTimeDerivative(int64_t i) const {
    return values[static_cast<size_t>(capacity + i - 1)];
  }
  bool guardIntact() const;
};

JacobianCall jacobian(Window& w, int64_t mode, int64_t capacity, int64_t ownVarCount = -1);

// Runs a call that may leave through throw0; true when it did.
template <typename Call>
bool leavesThroughThrow0(Call call);

// Preparation of a host's arrays in the given mode; the untouched positions get
// addresses of sentinels.
void prepare(int64_t mode, int64_t* intPars, double* realPars);

}  // namespace window_test

#include "host_standin/standin_control.h"

template <typename Call>
bool window_test::leavesThroughThrow0(Call call) {
  try {
    call();
  } catch (const StandinThrow0&) {
    return true;
  }
  return false;
}
