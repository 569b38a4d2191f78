// The listing of every model definition the library offers, as the host reads
// them through MOD_DEF.
#pragma once

#include "host_standin/model_library.h"

namespace vdi_driver {

// Prints, after the library's path, each model index 1 to 12: its type name,
// blocks and counts, variable and parameter names and link layout, or that the
// library does not offer it.
void printDefinitions(vdi_host::DefEntry modDef, const char* path);

}  // namespace vdi_driver
