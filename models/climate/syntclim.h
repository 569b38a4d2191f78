// VDI2078SYNTCLIM, the synthetic design-day climate (model index 1, assignment
// form): the four routines that the model dispatch table calls.
#pragma once

#include "frame/model_records.h"

namespace vdi {

// Writes the model's definition record.
void VDI2078SYNTCLIM_DEF(VDI_DEF_PARAMS);
// Modes 0 and 3: the default attributes; 1: months := 12; 2: the derived
// real parameters; any other mode does nothing.
void VDI2078SYNTCLIM_PREP(VDI_PREP_PARAMS);
// Evaluates the weather of the current simulation time into the own variables
// and locals.
void VDI2078SYNTCLIM_RES(VDI_RES_PARAMS);
// Assignment form: nothing to differentiate; returns at once.
void VDI2078SYNTCLIM_JAC(VDI_JAC_PARAMS);

}  // namespace vdi
