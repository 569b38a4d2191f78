// Model index table.  Indices are part of the host interface and never change.
#include "frame/model_table.h"

#include "models/climate/climate_file.h"
#include "models/climate/facades.h"
#include "models/climate/syntclim.h"
#include "models/envelope/walls.h"
#include "models/envelope/window.h"
#include "models/shading/shading.h"

namespace vdi {

// Array positions count from 0 and model indices from 1, so model index k's routines sit at
// position k - 1, as the trailing index comments show. The row order fixes the host-visible
// indices: a new model goes at the end, and no row may move or disappear. Each row lists its
// model's routines in the field order def, prep, res, jac. kModelCount must match the row count,
// since fewer rows would compile with null routines.
const ModelRoutines modelTable[kModelCount] = {
    {VDI2078SYNTCLIM_DEF, VDI2078SYNTCLIM_PREP, VDI2078SYNTCLIM_RES, VDI2078SYNTCLIM_JAC},  // 1
    {VDI2078CLIMATEFILE_DEF, VDI2078CLIMATEFILE_PREP, VDI2078CLIMATEFILE_RES,
     VDI2078CLIMATEFILE_JAC},  // 2
    {VDI2078FACE_DEF, VDI2078FACE_PREP, VDI2078FACE_RES, VDI2078FACE_JAC},                  // 3
    {VDI2078SHADE_A_DEF, VDI2078SHADE_A_PREP, VDI2078SHADE_A_RES, VDI2078SHADE_A_JAC},      // 4
    {VDI2078SHADE_C_DEF, VDI2078SHADE_C_PREP, VDI2078SHADE_C_RES, VDI2078SHADE_C_JAC},      // 5
    {VDIWIND6_DEF, VDIWIND6_PREP, VDIWIND6_RES, VDIWIND6_JAC},                              // 6
    {VDIWALL_DEF, VDIWALL_PREP, VDIWALL_RES, VDIWALL_JAC},                                  // 7
    {VDIWALLSYM_DEF, VDIWALLSYM_PREP, VDIWALLSYM_RES, VDIWALLSYM_JAC},                      // 8
    {NEWVDI2078CLIMATEFILE_DEF, NEWVDI2078CLIMATEFILE_PREP, NEWVDI2078CLIMATEFILE_RES,
     NEWVDI2078CLIMATEFILE_JAC},  // 9
    {VDISHADECF_A_DEF, VDISHADECF_A_PREP, VDISHADECF_A_RES, VDISHADECF_A_JAC},              // 10
    {VDISHADECF_C_DEF, VDISHADECF_C_PREP, VDISHADECF_C_RES, VDISHADECF_C_JAC},              // 11
    {VDI2078FACECLIMATEFILE_DEF, VDI2078FACECLIMATEFILE_PREP, VDI2078FACECLIMATEFILE_RES,
     VDI2078FACECLIMATEFILE_JAC},  // 12
};

}  // namespace vdi
