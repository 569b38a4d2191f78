// Sparse Jacobians of the two residual-form shading models.  Each call first
// recomputes the locals exactly as the evaluation does and writes them back,
// then walks one list: the constant entries by the own variables, then the
// derivatives by the few inputs the models differentiate, one input column at a
// time, along the path the call takes.
#include <cstddef>

#include "frame/model_records.h"
#include "models/shading/shading.h"
#include "models/shading/shading_core.h"
#include "models/shading/shading_maps.h"
#include "models/shading/shading_positions.h"
#include "procedures/array_fill.h"
#include "procedures/elementary.h"

namespace vdi {

using namespace shading;

namespace {

// Derivative slots of the scratch (0-based; slot k of the work area is k + 1).
namespace cfslot {
enum : int {
  unused1,
  dctrl,
  dIDirOutTot,
  dDirectShad,
  dIDifSkyOut,
  dQDirOutTot,
  dQDifOutTot,
  dIDifOutTot,
  dIDirSurfOut,
  unused10,
  kCount
};
}  // namespace cfslot
namespace shslot {
enum : int {
  unused1,
  dPdiffBedF0,
  dPdiffKlarF1,
  dfb,
  dPdiffBedF,
  dIDifSkyOut,
  dQDifOutTot,
  dPdiffKlarF,
  dIDifSkyIn,
  dIDifOutTot,
  dIFix,
  unused12,
  kCount
};
}  // namespace shslot

const double kZero = 0.0;

void clearScratch(double *scratch, int64_t n) { fillReal8(scratch, &kZero, &n); }

// A derivative entry: left out in mode 2 when its condition fails (or, by the
// emitter, when its value is exactly zero); listed in modes 0 and 1 always.
void emitDerivative(SparseJacobian &jac, int64_t row, int64_t column, bool condition,
                    double value) {
  if (wantsValues(jac) && !condition) return;
  emitJacobianEntry(jac, row, column, value);
}

// Column of input j (0-based position), in unsigned arithmetic so that a
// nonsensical count wraps rather than overflows.
int64_t inputColumn(int64_t ownVarCount, int input) {
  return static_cast<int64_t>(static_cast<uint64_t>(ownVarCount) +
                              static_cast<uint64_t>(numberOf(input)));
}

// Residual rows of band i (1-based) and the two closing rows.
int64_t qDirRow(int64_t i) { return 4 * i; }
int64_t qDifRow(int64_t i) { return 4 * i + 1; }
int64_t iDirRow(int64_t i) { return 4 * i + 2; }
int64_t iDifRow(int64_t i) { return 4 * i + 3; }
int64_t totalRow(int64_t n) { return 4 * n + 4; }
int64_t fixRow(int64_t n) { return 4 * n + 5; }
constexpr int64_t kTAmbRow = 1, kGPartRow = 2, kCPartRow = 3;

// The constant entries by the own variables (both models).
void constantEntries(SparseJacobian &jac, const ShadingSizes &sizes) {
  const int64_t n = sizes.bands;
  const int64_t firstBandColumn = cfc::own::kCount;  // QDifOut(1) is column 6
  emitJacobianEntry(jac, kTAmbRow, numberOf(cfc::own::TAmb_out), -1.0);
  emitJacobianEntry(jac, totalRow(n), numberOf(cfc::own::ITotOut), -1.0);
  // With no control the residual of IFixOut is ITotOut - IFixOut.
  if (sizes.nCtrl == 0) emitJacobianEntry(jac, fixRow(n), numberOf(cfc::own::ITotOut), 1.0);
  emitJacobianEntry(jac, fixRow(n), numberOf(cfc::own::IFixOut), -1.0);
  emitJacobianEntry(jac, kGPartRow, numberOf(cfc::own::GPart), -1.0);
  emitJacobianEntry(jac, kCPartRow, numberOf(cfc::own::CPart), -1.0);
  for (int64_t i = 1; i <= n; ++i) {
    emitJacobianEntry(jac, qDifRow(i), firstBandColumn + band::QDifOut * n + i, -1.0);
  }
  for (int64_t i = 1; i <= n; ++i) {
    emitJacobianEntry(jac, qDirRow(i), firstBandColumn + band::QDir_out * n + i, -1.0);
  }
  for (int64_t i = 1; i <= n; ++i) {
    emitJacobianEntry(jac, iDifRow(i), firstBandColumn + band::IDifOut * n + i, -1.0);
  }
  for (int64_t i = 1; i <= n; ++i) {
    emitJacobianEntry(jac, iDirRow(i), firstBandColumn + band::IDirOut * n + i, -1.0);
  }
}

// The GPart entry of a column: d(IDifGrdIn / IDifOutTot).
void gPartEntry(SparseJacobian &jac, int64_t column, const ShadingState &s, double dIDifOutTot) {
  const bool formed = s.IDifOutTot != 0.0;
  const double value = formed ? -s.IDifGrdIn * dIDifOutTot / (s.IDifOutTot * s.IDifOutTot) : 0.0;
  emitDerivative(jac, kGPartRow, column, formed, value);
}

}  // namespace

void VDISHADECF_C_JAC_WORK(const int64_t *ownVarCount, double *jacValues, const int64_t *jacMode,
                           const int64_t *jacCapacity, int64_t *jacCount, int64_t *jacRowCol,
                           const int64_t *intPars, const double *realPars, const double *inputs,
                           double *localVars, double *scratch) {
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  const ShadingInputs x = cfInputs(inputs);
  ShadingState s{};
  evaluateShading(kCfcVariant, sizes, realPars, arrays, x, true, s);
  writeCfcLocals(s, localVars);

  SparseJacobian jac = beginJacobian(jacMode, jacCapacity, jacRowCol, jacValues);
  if (!sizes.valid) {
    finishJacobian(jac, jacCount);
    return;
  }
  constantEntries(jac, sizes);

  const double *p = realPars;
  double *d = scratch;
  clearScratch(d, cfslot::kCount);
  // ctrl follows ctrl_in exactly when the control is on and nothing retracts
  // it.
  const bool retract = x.WindVel >= p[par::wLimit] || x.TAmb_in <= p[par::tLimit];
  d[cfslot::dctrl] = sizes.nCtrl > 0 && !retract && !(s.IFix <= p[par::rLimit]) ? 1.0 : 0.0;
  if (s.ctrl > 0.0) {
    d[cfslot::dDirectShad] = (s.DirShadAll - s.fixedFactor) * d[cfslot::dctrl];
    d[cfslot::dIDifSkyOut] =
        s.IDifSkyIn * (p[par::DifShSky] - p[par::DifShSkyFx]) * d[cfslot::dctrl];
  }
  d[cfslot::dIDirSurfOut] = s.IDir_in * d[cfslot::dDirectShad];
  d[cfslot::dIDirOutTot] = d[cfslot::dDirectShad] * x.IDirNorm;
  d[cfslot::dIDifOutTot] = d[cfslot::dIDifSkyOut];
  d[cfslot::dQDirOutTot] = p[par::aWind] * d[cfslot::dIDirSurfOut];
  d[cfslot::dQDifOutTot] = p[par::aWind] * d[cfslot::dIDifOutTot];

  const int64_t n = sizes.bands;
  const int64_t ctrlColumn = inputColumn(*ownVarCount, cfc::in::ctrl_in);
  gPartEntry(jac, ctrlColumn, s, d[cfslot::dIDifOutTot]);
  for (int64_t i = 1; i <= n; ++i) {
    const double splitDir = arrays.splitDir[i - 1], splitDiff = arrays.splitDiff[i - 1];
    emitJacobianEntry(jac, qDirRow(i), ctrlColumn, d[cfslot::dQDirOutTot] * splitDir);
    emitJacobianEntry(jac, qDifRow(i), ctrlColumn, d[cfslot::dQDifOutTot] * splitDiff);
    emitJacobianEntry(jac, iDirRow(i), ctrlColumn, splitDir * d[cfslot::dIDirOutTot]);
    emitJacobianEntry(jac, iDifRow(i), ctrlColumn, splitDiff * d[cfslot::dIDifOutTot]);
  }
  emitJacobianEntry(jac, totalRow(n), ctrlColumn, d[cfslot::dIDirSurfOut] + d[cfslot::dIDifOutTot]);

  // CPart = SkyCover (-0.01) + 1 wherever the cloud cover is known.
  emitDerivative(jac, kCPartRow, inputColumn(*ownVarCount, cfc::in::SkyCover), !(x.SkyCover < 0.0),
                 -0.01);
  finishJacobian(jac, jacCount);
}

void VDI2078SHADE_C_JAC_WORK(const int64_t *ownVarCount, double *jacValues, const int64_t *jacMode,
                             const int64_t *jacCapacity, int64_t *jacCount, int64_t *jacRowCol,
                             const int64_t *intPars, const double *realPars, const double *inputs,
                             double *localVars, double *scratch) {
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  const ShadingInputs x = shcInputs(inputs);
  ShadingState s{};
  evaluateShading(kShcVariant, sizes, realPars, arrays, x, false, s);
  writeShcLocals(s, false, localVars);

  SparseJacobian jac = beginJacobian(jacMode, jacCapacity, jacRowCol, jacValues);
  if (!sizes.valid) {
    finishJacobian(jac, jacCount);
    return;
  }
  constantEntries(jac, sizes);

  const double *p = realPars;
  const int64_t n = sizes.bands;
  const int inputsByColumn[kThree] = {shc::in::IDifHor0, shc::in::IDifHor1, shc::in::ssw};
  double *d = scratch;
  for (int input : inputsByColumn) {
    clearScratch(d, shslot::kCount);
    if (input == shc::in::IDifHor0) {
      d[shslot::dPdiffBedF0] = s.RdiffBed;
      d[shslot::dPdiffBedF] = (1.0 - x.ssw) * s.fb * s.RdiffBed;
    } else if (input == shc::in::IDifHor1) {
      d[shslot::dPdiffKlarF1] = s.RdiffKlar;
      d[shslot::dPdiffKlarF] = x.ssw * s.RdiffKlar;
    } else {
      // d fb / d ssw = 0.6 * 2.2 / 0.4 (1 - ssw)^1.2.
      d[shslot::dfb] = 3.3 * em::pow(1.0 - x.ssw, 1.2);
      d[shslot::dPdiffBedF] = d[shslot::dfb] * (1.0 - x.ssw) * s.PdiffBedF0 - s.fb * s.PdiffBedF0;
      d[shslot::dPdiffKlarF] = s.PdiffKlarF1;
    }
    d[shslot::dIDifSkyIn] = d[shslot::dPdiffBedF] + d[shslot::dPdiffKlarF];
    d[shslot::dIDifSkyOut] = s.skyFactor * d[shslot::dIDifSkyIn];
    d[shslot::dIDifOutTot] = d[shslot::dIDifSkyOut];
    d[shslot::dQDifOutTot] = p[par::aWind] * d[shslot::dIDifOutTot];
    d[shslot::dIFix] = sizes.nCtrl > 0 ? p[par::DifShSkyFx] * d[shslot::dIDifSkyIn] : 0.0;

    const int64_t column = inputColumn(*ownVarCount, input);
    gPartEntry(jac, column, s, d[shslot::dIDifOutTot]);
    // CPart = PdiffKlarF / IDifSkyIn.
    const bool sharedSky = s.IDifSkyIn != 0.0;
    double cPart = 0.0;
    if (sharedSky) {
      const double bySky = s.PdiffKlarF * d[shslot::dIDifSkyIn] / (s.IDifSkyIn * s.IDifSkyIn);
      cPart = input == shc::in::IDifHor0 ? -bySky : d[shslot::dPdiffKlarF] / s.IDifSkyIn - bySky;
    }
    emitDerivative(jac, kCPartRow, column, sharedSky, cPart);
    for (int64_t i = 1; i <= n; ++i) {
      const double splitDiff = arrays.splitDiff[i - 1];
      emitJacobianEntry(jac, qDifRow(i), column, d[shslot::dQDifOutTot] * splitDiff);
      emitJacobianEntry(jac, iDifRow(i), column, splitDiff * d[shslot::dIDifOutTot]);
    }
    emitJacobianEntry(jac, totalRow(n), column, d[shslot::dIDifOutTot]);
    emitDerivative(jac, fixRow(n), column, sizes.nCtrl != 0, d[shslot::dIFix]);
  }
  finishJacobian(jac, jacCount);
}

void VDISHADECF_C_JAC(VDI_JAC_PARAMS) {
  (void)jacUnused1, (void)jacUnused3, (void)jacUnused4, (void)jacUnused5, (void)jacUnused6,
      (void)jacUnused7, (void)jacUnused9, (void)jacUnused12, (void)jacUnused14;
  VDISHADECF_C_JAC_WORK(ownVarCount, jacValues, jacMode, jacCapacity, jacCount, jacRowCol, intPars,
                        realPars, inputs, localVars, derivativeWorkArea);
}

void VDI2078SHADE_C_JAC(VDI_JAC_PARAMS) {
  (void)jacUnused1, (void)jacUnused3, (void)jacUnused4, (void)jacUnused5, (void)jacUnused6,
      (void)jacUnused7, (void)jacUnused9, (void)jacUnused12, (void)jacUnused14;
  VDI2078SHADE_C_JAC_WORK(ownVarCount, jacValues, jacMode, jacCapacity, jacCount, jacRowCol,
                          intPars, realPars, inputs, localVars, derivativeWorkArea);
}

}  // namespace vdi
