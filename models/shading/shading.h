// The four shading-device models: VDI2078SHADE_A (index 4), VDI2078SHADE_C (5),
// VDISHADECF_A (10) and VDISHADECF_C (11).  Fixed plus movable shading in front
// of a window, from two shading-factor tables, switched by wind, temperature
// and irradiation limits; the _A models in assignment form, the _C models in
// residual form with a sparse Jacobian.
#pragma once

#include <cstdint>

#include "frame/model_records.h"

namespace vdi {

// Routines the dispatch table calls.
void VDISHADECF_A_DEF(VDI_DEF_PARAMS);
void VDISHADECF_A_PREP(VDI_PREP_PARAMS);
void VDISHADECF_A_RES(VDI_RES_PARAMS);
void VDISHADECF_A_JAC(VDI_JAC_PARAMS);

void VDISHADECF_C_DEF(VDI_DEF_PARAMS);
void VDISHADECF_C_PREP(VDI_PREP_PARAMS);
void VDISHADECF_C_RES(VDI_RES_PARAMS);
void VDISHADECF_C_JAC(VDI_JAC_PARAMS);

void VDI2078SHADE_A_DEF(VDI_DEF_PARAMS);
void VDI2078SHADE_A_PREP(VDI_PREP_PARAMS);
void VDI2078SHADE_A_RES(VDI_RES_PARAMS);
void VDI2078SHADE_A_JAC(VDI_JAC_PARAMS);

void VDI2078SHADE_C_DEF(VDI_DEF_PARAMS);
void VDI2078SHADE_C_PREP(VDI_PREP_PARAMS);
void VDI2078SHADE_C_RES(VDI_RES_PARAMS);
void VDI2078SHADE_C_JAC(VDI_JAC_PARAMS);

// The evaluations on the host's arrays: intPars (the sizes), realPars (the
// CORE scalars followed by splitDir, splitDiff, transFix and transTot), the
// inputs, the own variables with their band arrays, and the locals, each in its
// model's name order.  The residual forms also write residuals and only read
// their own variables.
void VDISHADECF_A_RES_WORK(const int64_t *intPars, const double *realPars, const double *inputs,
                           double *ownVars, double *localVars);
void VDISHADECF_C_RES_WORK(double *residuals, const int64_t *intPars, const double *realPars,
                           const double *inputs, const double *ownVars, double *localVars);
void VDI2078SHADE_A_RES_WORK(const int64_t *intPars, const double *realPars, const double *inputs,
                             double *ownVars, double *localVars);
void VDI2078SHADE_C_RES_WORK(double *residuals, const int64_t *intPars, const double *realPars,
                             const double *inputs, const double *ownVars, double *localVars);

// The Jacobians of the residual forms: the locals recomputed and written back,
// then the entries counted (mode 0), listed (1) or listed with values (2).
// scratch is the start of the derivative work area (10 and 12 doubles).
void VDISHADECF_C_JAC_WORK(const int64_t *ownVarCount, double *jacValues, const int64_t *jacMode,
                           const int64_t *jacCapacity, int64_t *jacCount, int64_t *jacRowCol,
                           const int64_t *intPars, const double *realPars, const double *inputs,
                           double *localVars, double *scratch);
void VDI2078SHADE_C_JAC_WORK(const int64_t *ownVarCount, double *jacValues, const int64_t *jacMode,
                             const int64_t *jacCapacity, int64_t *jacCount, int64_t *jacRowCol,
                             const int64_t *intPars, const double *realPars, const double *inputs,
                             double *localVars, double *scratch);

// Writes the two angle constants of preparation mode 2.
void setAngleConstants(double *deg2rad, double *rad2deg);

}  // namespace vdi
