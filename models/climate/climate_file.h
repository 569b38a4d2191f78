// The two climate-file models (assignment form): NEWVDI2078CLIMATEFILE (model
// index 9) conditions a climate-file record with time, sun position, humidity
// ratio and sky temperature; VDI2078CLIMATEFILE (model index 2) passes the air
// temperature on and takes ground and sky temperatures from two long-wave
// fluxes.  The four routines of each that the model dispatch table calls, and
// their inner routines.
#pragma once

#include "frame/model_records.h"

namespace vdi {

extern const ModelDescription newClimateFileDescription;
extern const ModelDescription climateFileDescription;

// Preparation mode 2 of each description on its model's realPars.
namespace newclimfile {
void deriveRealPars(int64_t* intPars, double* realPars);
}  // namespace newclimfile
namespace climfile {
void deriveRealPars(int64_t* intPars, double* realPars);
}  // namespace climfile

// --- NEWVDI2078CLIMATEFILE ---
void NEWVDI2078CLIMATEFILE_DEF(VDI_DEF_PARAMS);
// Modes 0 and 3: the default attributes; 2: publishes PAtm to the host's
// global store, then the derived real parameters; any other mode does nothing.
void NEWVDI2078CLIMATEFILE_PREP(VDI_PREP_PARAMS);
// Conditions the record of the current simulation time.
void NEWVDI2078CLIMATEFILE_RES(VDI_RES_PARAMS);
// Assignment form: nothing to differentiate; returns at once.
void NEWVDI2078CLIMATEFILE_JAC(VDI_JAC_PARAMS);

// The equations: the seven parameters the evaluation reads, then the inputs,
// own variables and localVars (Dummy2 first) of the host.
void NEWVDI2078CLIMATEFILE_RES_WORK(const double* lat, const double* longitude,
                                    const double* longTimezone, const double* tSkyModel,
                                    const double* deg2rad, const double* rad2deg,
                                    const double* windCoeff, const double* inputs,
                                    double* ownVars, double* localVars);
// Preparation mode 2 on separate arguments.
void NEWVDI2078CLIMATEFILE_PREP_DERIVED(const double* heightRef, const double* height,
                                        const double* aExp, const double* a0Coeff,
                                        const double* pAtm, double* deg2rad, double* rad2deg,
                                        double* windCoeff);

// --- VDI2078CLIMATEFILE ---
void VDI2078CLIMATEFILE_DEF(VDI_DEF_PARAMS);
// Modes 0 and 3: the default attributes; 2: as NEWVDI2078CLIMATEFILE's mode 2
// with this model's positions; any other mode does nothing.
void VDI2078CLIMATEFILE_PREP(VDI_PREP_PARAMS);
// Air, ground and sky temperatures; every other output it writes is zero.
void VDI2078CLIMATEFILE_RES(VDI_RES_PARAMS);
// Assignment form: nothing to differentiate; returns at once.
void VDI2078CLIMATEFILE_JAC(VDI_JAC_PARAMS);

// The evaluation on TSkyFile, TAir, the two long-wave fluxes (the record's
// WindX and WindY places) and own variables PAir2 .. ssw.
void VDI2078CLIMATEFILE_RES_WORK(const double* tSkyFile, const double* tAir,
                                 const double* groundFlux, const double* skyFlux,
                                 double* ownVars);
void VDI2078CLIMATEFILE_PREP_DERIVED(const double* heightRef, const double* height,
                                     const double* aExp, const double* a0Coeff,
                                     const double* pAtm, double* deg2rad, double* rad2deg,
                                     double* windCoeff);

}  // namespace vdi
