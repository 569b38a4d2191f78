// VDIWIND6 (model index 6, residual form): a window of one to three panes in a
// frame, with an optional shading device among the panes, switched by a
// schedule or by solar control with hysteresis, in one or two spectral bands.
// Side A is the outer side, side B the inner side.
#pragma once

#include <cstdint>

#include "frame/model_records.h"

namespace vdi {

// Routines the dispatch table calls.
void VDIWIND6_DEF(VDI_DEF_PARAMS);
// Modes 0 and 3: the default attributes; other modes check nSpec (1 or 2);
// mode 2 then derives the real parameters.
void VDIWIND6_PREP(VDI_PREP_PARAMS);
void VDIWIND6_RES(VDI_RES_PARAMS);
// The sparse Jacobian in the host's modes (through VDIWIND6_JAC_WORK).
void VDIWIND6_JAC(VDI_JAC_PARAMS);

// Preparation mode 2 on the host's realPars: reads the given parameters
// (elements 1 to 30) and writes the derived ones (31 to 73).  nPanes < 1 is
// reported; then only deg2rad and rad2deg are written.
void VDIWIND6_PREP_DERIVED(double* realPars);

// The frame-fraction step for one side and one shading state: rX the film
// resistance of the side, rY that of the other side, U, G and T of the state,
// reflMin the least reflection assumed.
void windowFrameFraction(const double* rX, const double* rY, const double* U, const double* G,
                         const double* T, const double* reflMin, double* fFr, double* xFr,
                         double* absFr, double* reflFr);

// Total solar energy transmittance of one (nPanes <= 1.5), two (<= 2.5) or
// three clear panes relative to a reference glazing of as many panes; A is the
// transmittance of a pane's two surfaces, B the internal transmittance.
double glazingGRatio(const double* A, const double* B, const double* nPanes);

// The equations on the host's arrays: every residual row, every CORE local but
// On, the nine band arrays, and On when solarCtrl > 0.5.  nSpec < 1 writes
// nothing (there is no band to read).
void VDIWIND6_RES_WORK(const int64_t* nSpec, double* residuals, const double* realPars,
                       const double* inputs, const double* ownVars, double* localVars);

// The sparse Jacobian on the host's arrays.  First, in every mode, the check
// that the derivative work area holds 25 + 9 nSpec doubles (the fatal path
// when it does not); then the recomputed locals are written back (On is read
// only) and the entries listed.  nSpec < 1 gives a count of 0 and writes
// nothing else.
void VDIWIND6_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const int64_t* jacMode,
                       const int64_t* jacCapacity, int64_t* jacCount, int64_t* jacRowCol,
                       const int64_t* nSpec, const double* realPars, const double* inputs,
                       double* localVars);

// Doubles of the derivative work area that the Jacobian needs for nSpec bands,
// 25 + 9 nSpec, held to the range of a 64-bit integer.
int64_t windowDerivativeNeed(int64_t nSpec);

}  // namespace vdi
