// Each shading model's own variable order mapped onto the evaluation core:
// reading its inputs, writing its locals (and, in assignment form, its own
// variables).
#pragma once

#include "models/shading/shading_core.h"

namespace vdi {

extern const ShadingVariant kCfaVariant, kCfcVariant, kShaVariant, kShcVariant;

ShadingInputs cfInputs(const double *inputs);   // VDISHADECF_A and _C
ShadingInputs shaInputs(const double *inputs);  // VDI2078SHADE_A
ShadingInputs shcInputs(const double *inputs);  // VDI2078SHADE_C

// Locals; those formed only on some paths are written only when formed.
void writeCfaLocals(const ShadingState &s, double *localVars);
void writeCfcLocals(const ShadingState &s, double *localVars);
void writeShaLocals(const ShadingState &s, double *localVars);
// withReportedSum: PdiffHorSsw too (the evaluation; the Jacobian leaves it).
void writeShcLocals(const ShadingState &s, bool withReportedSum, double *localVars);

// CORE's own variables of the assignment forms.
void writeCfaOwn(const ShadingState &s, double TAmb_in, double *ownVars);
void writeShaOwn(const ShadingState &s, double TAmb_in, double *ownVars);

}  // namespace vdi
