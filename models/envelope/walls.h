// The two wall models: VDIWALLSYM (one-sided, index 8) and VDIWALL (two-sided,
// index 7).  A capacity node T joined to side a by R1 (and, in VDIWALL, to side b
// by R2 + R3); capacity and resistances are derived from the layer stack.
#pragma once

#include <cstdint>

#include "frame/model_records.h"

namespace vdi {

// Routines the dispatch table calls.
void VDIWALLSYM_DEF(VDI_DEF_PARAMS);
void VDIWALLSYM_PREP(VDI_PREP_PARAMS);
void VDIWALLSYM_RES(VDI_RES_PARAMS);
void VDIWALLSYM_JAC(VDI_JAC_PARAMS);

void VDIWALL_DEF(VDI_DEF_PARAMS);
void VDIWALL_PREP(VDI_PREP_PARAMS);
void VDIWALL_RES(VDI_RES_PARAMS);
void VDIWALL_JAC(VDI_JAC_PARAMS);

// The Jacobian walk on the derived parameters, called by the _JAC routines.
void VDIWALLSYM_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const double* C1,
                         const double* R1, const int64_t* jacMode, const int64_t* jacCapacity,
                         int64_t* jacCount, int64_t* jacRowCol);
void VDIWALL_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const double* C1korr,
                      const double* R1, const double* R2, const double* R3, const int64_t* jacMode,
                      const int64_t* jacCapacity, int64_t* jacCount, int64_t* jacRowCol);

// The mode-2 step of preparation (derivation from the layer stack, then the
// checks of the derived values) on the parameters one by one, in the order of
// their names.  Nothing is derived or checked for n < 1.
void VDIWALLSYM_PREP_DERIVED(const int64_t* n, const double* A, double* C1, double* R1,
                             const double* l, const double* lambda, const double* rho,
                             const double* cp);
void VDIWALL_PREP_DERIVED(const int64_t* n, const double* A, double* C1korr, double* R1, double* R2,
                          double* R3, const double* l, const double* lambda, const double* rho,
                          const double* cp);

// The residuals from values passed one by one; the first argument is not read.
void VDIWALLSYM_RES_WORK(const void* unused, double* residuals, const double* C1, const double* R1,
                         const double* Tpa, const double* T, const double* Qa, const double* dTdt);
void VDIWALL_RES_WORK(const void* unused, double* residuals, const double* C1korr, const double* R1,
                      const double* R2, const double* R3, const double* Tpa, const double* Tpb,
                      const double* T, const double* Qa, const double* Qb, const double* dTdt);

}  // namespace vdi
