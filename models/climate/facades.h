// The two facade models (assignment form): VDI2078FACECLIMATEFILE (index 12),
// fed by the cloud-cover weather record, with the isotropic or the Perez sky;
// and VDI2078FACE (index 3), fed by the clear/overcast weather record, with the
// VDI 2078 sky.  Both share the facade core (facade_core.h).
#pragma once

#include <cstdint>

#include "frame/model_records.h"

namespace vdi {

// Routines the dispatch table calls.
void VDI2078FACECLIMATEFILE_DEF(VDI_DEF_PARAMS);
void VDI2078FACECLIMATEFILE_PREP(VDI_PREP_PARAMS);
void VDI2078FACECLIMATEFILE_RES(VDI_RES_PARAMS);
void VDI2078FACECLIMATEFILE_JAC(VDI_JAC_PARAMS);

void VDI2078FACE_DEF(VDI_DEF_PARAMS);
void VDI2078FACE_PREP(VDI_PREP_PARAMS);
void VDI2078FACE_RES(VDI_RES_PARAMS);
void VDI2078FACE_JAC(VDI_JAC_PARAMS);

extern const ModelDescription faceClimateFileDescription;
extern const ModelDescription faceDescription;

// The equations of index 12: the sizes, the eight CORE real parameters one by
// one, the two coefficient tables, the 14 inputs, the 30 CORE own variables,
// PGroundLeak, the 7 CORE locals and PressLnkCoeff.
void VDI2078FACECLIMATEFILE_RES_WORK(const int64_t* nWDir, const int64_t* nLeak,
                                     const double* diffuseModel, const double* azimutFace,
                                     const double* slopeFace, const double* HeightAboveSea,
                                     const double* refPCoef, const double* givenHOutside,
                                     const double* deg2rad, const double* rad2deg,
                                     const double* pCoeff, const double* pLeakCoeff,
                                     const double* inputs, double* ownVars, double* PGroundLeak,
                                     double* localVars, double* PressLnkCoeff);

// The equations of index 3: as above with the seven real parameters this model
// reads (diffuseModel and HeightAboveSea have no effect here), 31 own variables
// and 24 locals.
void VDI2078FACE_RES_WORK(const int64_t* nWDir, const int64_t* nLeak, const double* azimutFace,
                          const double* slopeFace, const double* refPCoef,
                          const double* groundReflCoeff, const double* givenHOutside,
                          const double* deg2rad, const double* rad2deg, const double* pCoeff,
                          const double* pLeakCoeff, const double* inputs, double* ownVars,
                          double* PGroundLeak, double* localVars, double* PressLnkCoeff);

namespace facade {

// The angle conversions of the facade models, with pi taken as 3.1415927:
// deg2rad := 0.01745329277777778, rad2deg := 57.29577866666166.  The first two
// arguments are not read.
void setAngleConstants(const void* unused1, const void* unused2, double* deg2rad,
                       double* rad2deg);

// Mode 1: nLeak_nWDir := nWDir nLeak.
void deriveFacadeSizes(int64_t* intPars);

// Mode 2 of each model: the angle constants into its deg2rad and rad2deg.
void deriveFaceClimateFileRealPars(int64_t* intPars, double* realPars);
void deriveFaceRealPars(int64_t* intPars, double* realPars);

// The block names of both facade models: CORE, the direction table, the leaks
// and the derived leak-by-direction table.
extern const char* const facadeBlockNames[4];

// The two size checks, in the order they run.
extern const SizeCheck facadeSizeChecks[2];

}  // namespace facade

}  // namespace vdi
