// The four shading models' evaluations: the _RES routines hand the host's
// arrays to the _RES_WORK routines, which run the shared core and write each
// model's own variables (assignment form) or residuals (residual form) and
// locals.  The _A models' Jacobian routines have nothing to do.
#include "frame/model_records.h"
#include "models/shading/shading.h"
#include "models/shading/shading_core.h"
#include "models/shading/shading_maps.h"
#include "models/shading/shading_positions.h"

namespace vdi {

using namespace shading;

namespace {

// The unknowns of a residual-form model: CORE's five, then the band arrays.
ShadingUnknowns residualUnknowns(const double *ownVars) {
  // Both residual-form routines below read their unknowns through this one layout: the five core
  // values at the cfc::own positions, then the band arrays starting right after cfc::own::kCount.
  return {ownVars[cfc::own::TAmb_out], ownVars[cfc::own::ITotOut], ownVars[cfc::own::IFixOut],
          ownVars[cfc::own::GPart],    ownVars[cfc::own::CPart],   ownVars + cfc::own::kCount};
}

}  // namespace

// Assignment form: the core's results are written straight into ownVars, with the band arrays
// placed after the cfa::own::kCount scalar entries.
void VDISHADECF_A_RES_WORK(const int64_t *intPars, const double *realPars, const double *inputs,
                           double *ownVars, double *localVars) {
  // Sizes come first because shadingArrays needs them to split realPars into its arrays.
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  const ShadingInputs x = cfInputs(inputs);
  // The state starts zeroed and is filled only by evaluateShading, so every write routine must run
  // after that call.
  ShadingState s{};
  evaluateShading(kCfaVariant, sizes, realPars, arrays, x, true, s);
  // The incoming ambient temperature is passed beside the state because the own-variable writer
  // needs it too.
  writeCfaOwn(s, x.TAmb_in, ownVars);
  writeShadingBands(sizes, arrays, s, ownVars + cfa::own::kCount);
  writeCfaLocals(s, localVars);
}

// Residual form: ownVars is read-only here, and the routine writes residuals rather than the
// variables themselves.
void VDISHADECF_C_RES_WORK(double *residuals, const int64_t *intPars, const double *realPars,
                           const double *inputs, const double *ownVars, double *localVars) {
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  const ShadingInputs x = cfInputs(inputs);
  ShadingState s{};
  evaluateShading(kCfcVariant, sizes, realPars, arrays, x, true, s);
  // Each residual compares the values the core computed with the host's current unknowns, read
  // through residualUnknowns.
  writeShadingResiduals(sizes, arrays, s, x.TAmb_in, residualUnknowns(ownVars), residuals);
  writeCfcLocals(s, localVars);
}

void VDI2078SHADE_A_RES_WORK(const int64_t *intPars, const double *realPars, const double *inputs,
                             double *ownVars, double *localVars) {
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  // This model unpacks its inputs with shaInputs; the residual-form 2078 model uses shcInputs
  // instead.
  const ShadingInputs x = shaInputs(inputs);
  ShadingState s{};
  evaluateShading(kShaVariant, sizes, realPars, arrays, x, true, s);
  writeShaOwn(s, x.TAmb_in, ownVars);
  writeShadingBands(sizes, arrays, s, ownVars + sha::own::kCount);
  writeShaLocals(s, localVars);
}

void VDI2078SHADE_C_RES_WORK(double *residuals, const int64_t *intPars, const double *realPars,
                             const double *inputs, const double *ownVars, double *localVars) {
  const ShadingSizes sizes = shadingSizes(intPars);
  const ShadingArrays arrays = shadingArrays(realPars, sizes);
  // The inputs are unpacked by shcInputs, not shaInputs, so this input layout can differ from the
  // assignment-form model's.
  const ShadingInputs x = shcInputs(inputs);
  ShadingState s{};
  evaluateShading(kShcVariant, sizes, realPars, arrays, x, true, s);
  writeShadingResiduals(sizes, arrays, s, x.TAmb_in, residualUnknowns(ownVars), residuals);
  writeShcLocals(s, true, localVars);
}

// Casts the VDI_RES_PARAMS arguments these models never read to void. It is a comma expression, so
// a caller can append further casts, as the assignment forms do with residuals.
#define VDI_SHADING_RES_UNUSED                                                              \
  (void)resUnused1, (void)resUnused2, (void)resUnused3, (void)resUnused4, (void)resUnused5, \
      (void)resUnused6, (void)stateDerivs

void VDISHADECF_A_RES(VDI_RES_PARAMS) {
  // The assignment form writes own variables, not residuals, so residuals is ignored as well.
  VDI_SHADING_RES_UNUSED, (void)residuals;
  VDISHADECF_A_RES_WORK(intPars, realPars, inputs, ownVars, localVars);
}

void VDISHADECF_C_RES(VDI_RES_PARAMS) {
  VDI_SHADING_RES_UNUSED;
  VDISHADECF_C_RES_WORK(residuals, intPars, realPars, inputs, ownVars, localVars);
}

void VDI2078SHADE_A_RES(VDI_RES_PARAMS) {
  VDI_SHADING_RES_UNUSED, (void)residuals;
  VDI2078SHADE_A_RES_WORK(intPars, realPars, inputs, ownVars, localVars);
}

void VDI2078SHADE_C_RES(VDI_RES_PARAMS) {
  VDI_SHADING_RES_UNUSED;
  VDI2078SHADE_C_RES_WORK(residuals, intPars, realPars, inputs, ownVars, localVars);
}

#undef VDI_SHADING_RES_UNUSED

// Assignment form: no Jacobian.
void VDISHADECF_A_JAC(VDI_JAC_UNNAMED_PARAMS) {}
// An assignment-form model has no unknowns of its own, so there is no Jacobian to fill.
void VDI2078SHADE_A_JAC(VDI_JAC_UNNAMED_PARAMS) {}

}  // namespace vdi
