// VDIWIND6's sparse Jacobian.  The locals are recomputed by the evaluation's own
// pass and written back; then come the constant entries of the own variables
// and, one input column at a time, the derivatives of the residuals by GPart,
// CPart, schedShading, TASurf, TBSurf and each band radiation input, propagated
// forward through the equations in the derivative work area.  The sun position
// and everything computed from it alone are held fixed; WindVel and TAAir only
// select the branch of the shading, and TBAir enters no equation.
#include <cstdint>

#include "frame/host_services.h"
#include "frame/model_records.h"
#include "models/envelope/window.h"
#include "models/envelope/window_model.h"
#include "models/envelope/window_positions.h"
#include "procedures/array_fill.h"

namespace vdi {

namespace {

using namespace window;

// Derivatives, by the input of the current column, of the scalar quantities in
// the work area; the nine band arrays (in the order of the band locals) follow.
namespace dv {
enum : int {
  ShadingOn,
  shadeShareA,
  shadeShareB,
  hPanes,
  T_normA,
  T_normB,
  FThruADir,
  FThruBDir,
  FDiffClear,
  FDiffOpaque,
  FDiffGround,
  FThruADiff,
  FThruBDiff,
  QGlassTransm,
  QFrameTransm,
  QAbsFrA,
  QAbsFrB,
  QAbsBFrB,
  QAbsAFrA,
  QAAbsorb,
  QBAbsorb,
  QAbsAFrame,
  QAbsBFrame,
  RThruARef,
  RThruBRef,
  kScalarCount
};
}  // namespace dv
static_assert(dv::kScalarCount == 25, "work-area scalars");

constexpr int64_t kNeedBase = dv::kScalarCount;
constexpr int64_t kNeedPerBand = loc::kBandArrays;

// The recomputed scalar locals that are written back (G, aConv, xA, xB, the
// output locals, RThruCurrA and reflFractA keep what the host holds).
const int kWrittenBack[] = {
    loc::f_diff,       loc::hPanes,      loc::T_normA,     loc::T_normB,    loc::Ts_dirA,
    loc::Ts_dirB,      loc::Ts_cl,       loc::Ti_Dir,      loc::AzSun2Wind, loc::AngleInc,
    loc::AIA,          loc::AIB,         loc::FThruADir,   loc::FThruBDir,  loc::FDiffClear,
    loc::FDiffOpaque,  loc::FDiffGround, loc::FThruADiff,  loc::FThruBDiff, loc::QGlassTransm,
    loc::QFrameTransm, loc::QAbsFrA,     loc::QAbsFrB,     loc::QAbsBFrB,   loc::QAbsAFrA,
    loc::QAAbsorb,     loc::QBAbsorb,    loc::QAbsAFrame,  loc::QAbsBFrame, loc::RThruARef,
    loc::RThruBRef,    loc::ShadingOn};
static_assert(countOf(kWrittenBack) == 32, "written-back scalars");

// One input column: a CORE input, or element `band` of band input array
// `bandArray` (-1 for a CORE input).
struct Column {
  int input;
  int bandArray;
  int64_t band;
};

// Which band rows a column lists; the two side rows follow in every column.
struct RowSet {
  bool directB, directA, diffuse;
};

RowSet rowsOf(const Column& col) {
  if (col.bandArray == in::RADirIn) return {true, false, true};
  if (col.bandArray == in::RBDirIn) return {false, true, true};
  if (col.bandArray >= 0) return {false, false, true};
  if (col.input == in::schedShading) return {true, true, true};
  if (col.input == in::GPart || col.input == in::CPart) return {false, false, true};
  return {false, false, false};  // TASurf, TBSurf
}

// Everything one column's propagation reads.
struct PassView {
  int64_t n;
  const double* p;       // realPars
  const double* x;       // inputs
  const double* c;       // the recomputed CORE locals
  const double* bands;   // localVars, for the band arrays
  const WindowTerms* w;
};

double inBand(const PassView& v, int k, int64_t i) {
  return v.x[bandElement(in::kScalarCount, v.n, k, i)];
}
double locBand(const PassView& v, int k, int64_t i) {
  return v.bands[bandElement(loc::kScalarCount, v.n, k, i)];
}
double& dBand(double* d, int64_t n, int k, int64_t i) {
  return d[bandElement(dv::kScalarCount, n, k, i)];
}
double dBand(const double* d, int64_t n, int k, int64_t i) {
  return d[bandElement(dv::kScalarCount, n, k, i)];
}

// Derivatives of every intermediate by the column's input, in the order of the
// equations, into the cleared work area d.
void propagate(const PassView& v, const Column& col, double* d) {
  const double* p = v.p;
  const double* x = v.x;
  const double* c = v.c;
  const WindowTerms& w = *v.w;
  const int64_t n = v.n;
  auto seed = [&col](int input) { return col.bandArray < 0 && col.input == input ? 1.0 : 0.0; };
  auto bandSeed = [&col](int k, int64_t i) {
    return col.bandArray == k && col.band == i ? 1.0 : 0.0;
  };
  const double dG = seed(in::GPart), dC = seed(in::CPart);
  const double dTA = seed(in::TASurf), dTB = seed(in::TBSurf);
  // The schedule drives the shading only on its branch.
  const double dS = w.scheduleBranch ? seed(in::schedShading) : 0.0;
  const double s = w.s;
  const double multF = p[par::multF], multB = p[par::multB];
  const double fr = w.fr;

  d[dv::ShadingOn] = dS;
  d[dv::shadeShareA] = p[par::RelShadePos] * dS;
  d[dv::shadeShareB] = (1.0 - p[par::RelShadePos]) * dS;
  d[dv::T_normA] = (w.gShaded - w.gUnshaded) * d[dv::shadeShareA];
  d[dv::T_normB] = (w.gShaded - w.gUnshaded) * d[dv::shadeShareB];
  const double TnA = c[loc::T_normA], TnB = c[loc::T_normB];
  d[dv::FThruADir] =
      ((w.gOpaque - w.gDirA) * d[dv::shadeShareA] - c[loc::FThruADir] * d[dv::T_normA]) / TnA;
  d[dv::FThruBDir] =
      ((w.gOpaque - w.gDirB) * d[dv::shadeShareB] - c[loc::FThruBDir] * d[dv::T_normB]) / TnB;
  d[dv::FDiffGround] = -(c[loc::FDiffGround] * d[dv::T_normA]) / TnA;
  d[dv::FDiffClear] = -(c[loc::FDiffClear] * d[dv::T_normA]) / TnA;
  d[dv::FDiffOpaque] = -(c[loc::FDiffOpaque] * d[dv::T_normA]) / TnA;

  const double GPart = x[in::GPart], CPart = x[in::CPart];
  const double opaqueShare = (1.0 - CPart) * (1.0 - GPart);
  const double clearShare = (1.0 - GPart) * CPart;
  const double dOpaqueShare = -(dC * (1.0 - GPart)) - (1.0 - CPart) * dG;
  const double dClearShare = (1.0 - GPart) * dC - dG * CPart;
  d[dv::FThruADiff] = (opaqueShare * d[dv::FDiffOpaque] + clearShare * d[dv::FDiffClear] +
                       GPart * d[dv::FDiffGround]) +
                      (dOpaqueShare * c[loc::FDiffOpaque] + dClearShare * c[loc::FDiffClear] +
                       dG * c[loc::FDiffGround]);
  d[dv::FThruBDiff] =
      d[dv::FDiffOpaque] / TnB - c[loc::FDiffOpaque] * d[dv::T_normB] / (TnB * TnB);
  d[dv::hPanes] = (p[par::hp_1] - p[par::hp_0]) * dS;

  // Bands: transmittance and diffuse factors.
  const double dRatio1 = p[par::T_Dir] > 0.0 ? (p[par::T_Diff] / p[par::T_Dir]) * dS : 0.0;
  const double dRatioV = p[par::Tv_dir] > 0.0 ? (p[par::Tv_diff] / p[par::Tv_dir]) * dS : 0.0;
  for (int64_t i = 0; i < n; ++i) {
    dBand(d, n, loc::T, i) =
        i == 0 ? (p[par::T_Dir] - p[par::T_0]) * dS
               : (p[par::lumeffdr] / p[par::lumeffdf]) * ((p[par::Tv_dir] - p[par::Tv_0]) * dS);
    const double dRatio = i == 0 ? dRatio1 : dRatioV;
    dBand(d, n, loc::IAMDA, i) =
        ((1.0 - s) * d[dv::FThruADiff] - c[loc::FThruADiff] * dS) + dRatio;
    dBand(d, n, loc::IAMDB, i) =
        ((1.0 - s) * d[dv::FThruBDiff] - c[loc::FThruBDiff] * dS) + dRatio;
  }

  // Band-1 flows through the glass, heat through frame and glass, frame absorption.
  const double RADirIn1 = inBand(v, in::RADirIn, 0), RADiffIn1 = inBand(v, in::RADiffIn, 0);
  const double RBDirIn1 = inBand(v, in::RBDirIn, 0), RBDiffIn1 = inBand(v, in::RBDiffIn, 0);
  const double dRADirIn1 = bandSeed(in::RADirIn, 0), dRADiffIn1 = bandSeed(in::RADiffIn, 0);
  const double dRBDirIn1 = bandSeed(in::RBDirIn, 0), dRBDiffIn1 = bandSeed(in::RBDiffIn, 0);
  d[dv::RThruARef] = ((d[dv::FThruADiff] * RADiffIn1 + c[loc::FThruADiff] * dRADiffIn1 +
                       d[dv::FThruADir] * RADirIn1 + c[loc::FThruADir] * dRADirIn1) *
                      fr) /
                     multB;
  d[dv::RThruBRef] = ((d[dv::FThruBDiff] * RBDiffIn1 + c[loc::FThruBDiff] * dRBDiffIn1 +
                       d[dv::FThruBDir] * RBDirIn1 + c[loc::FThruBDir] * dRBDirIn1) *
                      fr) /
                     multF;
  const double dT = x[in::TASurf] - x[in::TBSurf];
  const double dDT = dTA - dTB;
  d[dv::QGlassTransm] = p[par::aGlass] * (d[dv::hPanes] * dT + c[loc::hPanes] * dDT);
  d[dv::QFrameTransm] = p[par::aFrame] * (d[dv::hPanes] * dT + c[loc::hPanes] * dDT);
  d[dv::QAbsAFrame] =
      ((1.0 - p[par::reflAFrame]) * p[par::frameRat] * (dRADirIn1 + dRADiffIn1)) / multB;
  d[dv::QAbsBFrame] =
      ((1.0 - p[par::reflBFrame]) * p[par::frameRat] * (dRBDirIn1 + dRBDiffIn1)) / multF;

  // Absorbed in the glazing, with the shading's share in the blended fractions.
  d[dv::QAbsFrA] = (p[par::absInFrA_1] - p[par::absInFrA_0]) * dS * c[loc::RThruARef] +
                   w.absInFrA * d[dv::RThruARef];
  d[dv::QAbsAFrA] =
      (p[par::fFrA_1] - p[par::fFrA_0]) * dS * c[loc::QAbsFrA] + w.fFrA * d[dv::QAbsFrA];
  d[dv::QAbsFrB] = (p[par::absOtFrB_1] - p[par::absOtFrB_0]) * dS * c[loc::RThruBRef] +
                   w.absOtFrB * d[dv::RThruBRef];
  d[dv::QAbsBFrB] =
      (p[par::fFrB_1] - p[par::fFrB_0]) * dS * c[loc::QAbsFrB] + w.fFrB * d[dv::QAbsFrB];
  d[dv::QBAbsorb] = d[dv::QAbsFrA] + d[dv::QAbsBFrB];
  d[dv::QAAbsorb] = d[dv::QAbsAFrA] + d[dv::QAbsFrB];

  // Radiation transmitted in every band: the product rule on factor, T and input.
  for (int64_t i = 0; i < n; ++i) {
    const double T = locBand(v, loc::T, i);
    const double dTi = dBand(d, n, loc::T, i);
    auto transmitted = [T, dTi, fr](double f, double df, double r, double dr, double mult) {
      return ((df * T * r + f * dTi * r + f * T * dr) * fr) / mult;
    };
    dBand(d, n, loc::RA2BDir, i) =
        transmitted(c[loc::FThruADir], d[dv::FThruADir], inBand(v, in::RADirIn, i),
                    bandSeed(in::RADirIn, i), multB);
    dBand(d, n, loc::RB2ADir, i) =
        transmitted(c[loc::FThruBDir], d[dv::FThruBDir], inBand(v, in::RBDirIn, i),
                    bandSeed(in::RBDirIn, i), multF);
    dBand(d, n, loc::RA2BDiff, i) =
        transmitted(locBand(v, loc::IAMDA, i), dBand(d, n, loc::IAMDA, i),
                    inBand(v, in::RADiffIn, i), bandSeed(in::RADiffIn, i), multB);
    dBand(d, n, loc::RB2ADiff, i) =
        transmitted(locBand(v, loc::IAMDB, i), dBand(d, n, loc::IAMDB, i),
                    inBand(v, in::RBDiffIn, i), bandSeed(in::RBDiffIn, i), multF);
  }

  // Reflected diffuse radiation, one value for every band.
  const double dReflA = (dRADirIn1 + dRADiffIn1) / multB -
                        (d[dv::QAbsAFrame] + d[dv::QAbsAFrA] + dBand(d, n, loc::RA2BDir, 0) +
                         dBand(d, n, loc::RA2BDiff, 0) + d[dv::QAbsFrA]);
  const double dReflB = (dRBDirIn1 + dRBDiffIn1) / multF -
                        (d[dv::QAbsBFrame] + d[dv::QAbsBFrB] + dBand(d, n, loc::RB2ADir, 0) +
                         dBand(d, n, loc::RB2ADiff, 0) + d[dv::QAbsFrB]);
  for (int64_t i = 0; i < n; ++i) {
    dBand(d, n, loc::ReflADiff, i) = dReflA;
    dBand(d, n, loc::ReflBDiff, i) = dReflB;
  }
}

// Sum that wraps instead of overflowing (a column for a nonsensical own count).
int64_t wrappingSum(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// Row numbers of the residuals (1-based; i is the 0-based band).
int64_t directBRow(int64_t i) { return 4 * i + 3; }
int64_t directARow(int64_t i) { return 4 * i + 4; }
int64_t diffuseBRow(int64_t i) { return 4 * i + 5; }
int64_t diffuseARow(int64_t i) { return 4 * i + 6; }
int64_t sideARow(int64_t n) { return 4 * n + 3; }
int64_t sideBRow(int64_t n) { return 4 * n + 4; }

// The entries of one input column, in the listed order; an entry of a row
// that carries a zero multiplier does not exist (a NaN multiplier counts as
// non-zero).
void emitColumn(SparseJacobian& jac, int64_t column, const RowSet& rows, int64_t n,
                double multF, double multB, const double* d) {
  const bool hasF = multF != 0.0, hasB = multB != 0.0;
  const bool values = wantsValues(jac);
  for (int64_t i = 0; i < n; ++i) {
    if (rows.directB && hasF) {
      emitJacobianEntry(jac, directBRow(i), column,
                        values ? 0.0 * multF * dBand(d, n, loc::RA2BDir, i)
                               : 0.0);
    }
    if (rows.directA && hasB) {
      emitJacobianEntry(jac, directARow(i), column,
                        values ? 0.0 * multB * dBand(d, n, loc::RB2ADir, i)
                               : 0.0);
    }
    if (rows.diffuse) {
      if (hasF) {
        const double value = values ? multF * (dBand(d, n, loc::RA2BDiff, i) +
                                               dBand(d, n, loc::RA2BDir, i) +
                                               dBand(d, n, loc::ReflBDiff, i))
                                    : 0.0;
        emitJacobianEntry(jac, diffuseBRow(i), column, value);
      }
      if (hasB) {
        const double value = values ? multB * (dBand(d, n, loc::RB2ADiff, i) +
                                               dBand(d, n, loc::RB2ADir, i) +
                                               dBand(d, n, loc::ReflADiff, i))
                                    : 0.0;
        emitJacobianEntry(jac, diffuseARow(i), column, value);
      }
    }
  }
  if (hasB) {
    const double value = values ? multB * (d[dv::QAbsAFrame] + d[dv::QAbsAFrA] + d[dv::QAbsFrB] -
                                           d[dv::QFrameTransm] - d[dv::QGlassTransm])
                                : 0.0;
    emitJacobianEntry(jac, sideARow(n), column, value);
  }
  if (hasF) {
    const double value = values ? multF * (d[dv::QFrameTransm] + d[dv::QAbsBFrame] +
                                           d[dv::QAbsFrA] + d[dv::QAbsBFrB] + d[dv::QGlassTransm])
                                : 0.0;
    emitJacobianEntry(jac, sideBRow(n), column, value);
  }
}

}  // namespace

int64_t windowDerivativeNeed(int64_t nSpec) {
  constexpr int64_t kLargest = (INT64_MAX - kNeedBase) / kNeedPerBand;
  constexpr int64_t kSmallest = INT64_MIN / kNeedPerBand;
  if (nSpec > kLargest) return INT64_MAX;
  if (nSpec < kSmallest) return INT64_MIN;
  return kNeedBase + kNeedPerBand * nSpec;
}

void VDIWIND6_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const int64_t* jacMode,
                       const int64_t* jacCapacity, int64_t* jacCount, int64_t* jacRowCol,
                       const int64_t* nSpec, const double* realPars, const double* inputs,
                       double* localVars) {
  const int64_t n = *nSpec;
  // In every mode: no band count may take the propagation past the work area.
  const int64_t provided = kDerivativeWorkAreaSize;
  const int64_t required = windowDerivativeNeed(n);
  checkDerivativeHeap(&provided, &required);

  SparseJacobian jac = beginJacobian(jacMode, jacCapacity, jacRowCol, jacValues);
  if (n < 1) {
    // No band to read: nothing is recomputed and nothing listed.
    finishJacobian(jac, jacCount);
    return;
  }

  // The evaluation's pass, from the On the host passes; the chosen scalars and
  // all band arrays go back into localVars.
  double core[loc::kScalarCount];
  WindowTerms w;
  windowPass(n, realPars, inputs, localVars[loc::On], core, localVars, &w);
  for (int k : kWrittenBack) localVars[k] = core[k];

  // Own variables: the coefficients 1 of QA, QB and the back flows, then the
  // diagonal -1 of the band unknowns.
  emitJacobianEntry(jac, sideARow(n), oneBased(own::QA), 1.0);
  emitJacobianEntry(jac, sideBRow(n), oneBased(own::QB), 1.0);
  emitJacobianEntry(jac, 1, oneBased(own::QABackCv), 1.0);
  emitJacobianEntry(jac, 2, oneBased(own::QBBackCv), 1.0);
  const int ownOrder[] = {own::RADirOut, own::RBDirOut, own::RADiffOut, own::RBDiffOut};
  for (int k : ownOrder) {
    for (int64_t i = 0; i < n; ++i) {
      const int64_t row = k == own::RADirOut    ? directARow(i)
                          : k == own::RBDirOut  ? directBRow(i)
                          : k == own::RADiffOut ? diffuseARow(i)
                                                : diffuseBRow(i);
      const int64_t column = static_cast<int64_t>(bandElement(own::kScalarCount, n, k, i)) + 1;
      emitJacobianEntry(jac, row, column, -1.0);
    }
  }

  // Input columns, each propagated through the cleared work area.
  const PassView view = {n, realPars, inputs, core, localVars, &w};
  const double multF = realPars[par::multF], multB = realPars[par::multB];
  double* d = derivativeWorkArea;
  const double zero = 0.0;
  auto inputColumn = [&](const Column& col, int64_t number) {
    if (wantsValues(jac)) {
      fillReal8(d, &zero, &required);
      propagate(view, col, d);
    }
    emitColumn(jac, wrappingSum(*ownVarCount, number), rowsOf(col), n, multF, multB, d);
  };
  const int scalarColumns[] = {in::GPart, in::CPart, in::schedShading, in::TASurf, in::TBSurf};
  for (int input : scalarColumns) inputColumn({input, -1, 0}, oneBased(input));
  const int bandColumns[] = {in::RADirIn, in::RBDirIn, in::RADiffIn, in::RBDiffIn};
  for (int k : bandColumns) {
    for (int64_t i = 0; i < n; ++i) {
      const int64_t number = static_cast<int64_t>(bandElement(in::kScalarCount, n, k, i)) + 1;
      inputColumn({-1, k, i}, number);
    }
  }
  finishJacobian(jac, jacCount);
}

void VDIWIND6_JAC(VDI_JAC_PARAMS) {
  (void)jacUnused1, (void)jacUnused3, (void)jacUnused4, (void)jacUnused5, (void)jacUnused6,
      (void)jacUnused7, (void)jacUnused9, (void)jacUnused12, (void)jacUnused14;
  const int64_t nSpec = intPars[size::nSpec];
  VDIWIND6_JAC_WORK(ownVarCount, jacValues, jacMode, jacCapacity, jacCount, jacRowCol, &nSpec,
                    realPars, inputs, localVars);
}

}  // namespace vdi
