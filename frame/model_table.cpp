// Model index table.  Indices are part of the host interface and never change.
#include "frame/model_table.h"

#include "models/climate/climate_file.h"
#include "models/climate/syntclim.h"
#include "models/envelope/walls.h"

namespace vdi {

const ModelRoutines modelTable[kModelCount] = {
    {VDI2078SYNTCLIM_DEF, VDI2078SYNTCLIM_PREP, VDI2078SYNTCLIM_RES, VDI2078SYNTCLIM_JAC},  // 1
    {VDI2078CLIMATEFILE_DEF, VDI2078CLIMATEFILE_PREP, VDI2078CLIMATEFILE_RES,
     VDI2078CLIMATEFILE_JAC},  // 2
    {},  // 3 VDI2078FACE
    {},  // 4 VDI2078SHADE_A
    {},  // 5 VDI2078SHADE_C
    {},  // 6 VDIWIND6
    {VDIWALL_DEF, VDIWALL_PREP, VDIWALL_RES, VDIWALL_JAC},              // 7
    {VDIWALLSYM_DEF, VDIWALLSYM_PREP, VDIWALLSYM_RES, VDIWALLSYM_JAC},  // 8
    {NEWVDI2078CLIMATEFILE_DEF, NEWVDI2078CLIMATEFILE_PREP, NEWVDI2078CLIMATEFILE_RES,
     NEWVDI2078CLIMATEFILE_JAC},  // 9
    {},  // 10 VDISHADECF_A
    {},  // 11 VDISHADECF_C
    {},  // 12 VDI2078FACECLIMATEFILE
};

}  // namespace vdi
