// Model index table.  Indices are part of the host interface and never change.
#include "frame/model_table.h"

#include "models/climate/syntclim.h"
#include "models/envelope/walls.h"
#include "models/envelope/window.h"

namespace vdi {

const ModelRoutines modelTable[kModelCount] = {
    {VDI2078SYNTCLIM_DEF, VDI2078SYNTCLIM_PREP, VDI2078SYNTCLIM_RES, VDI2078SYNTCLIM_JAC},  // 1
    {},  // 2 VDI2078CLIMATEFILE
    {},  // 3 VDI2078FACE
    {},  // 4 VDI2078SHADE_A
    {},  // 5 VDI2078SHADE_C
    {VDIWIND6_DEF, VDIWIND6_PREP, VDIWIND6_RES, VDIWIND6_JAC},          // 6
    {VDIWALL_DEF, VDIWALL_PREP, VDIWALL_RES, VDIWALL_JAC},              // 7
    {VDIWALLSYM_DEF, VDIWALLSYM_PREP, VDIWALLSYM_RES, VDIWALLSYM_JAC},  // 8
    {},  // 9 NEWVDI2078CLIMATEFILE
    {},  // 10 VDISHADECF_A
    {},  // 11 VDISHADECF_C
    {},  // 12 VDI2078FACECLIMATEFILE
};

}  // namespace vdi
