// The built library loaded by path, as a host loads it, with its five entries.
#pragma once

#include <cstdint>

#include "host_standin/model_library.h"

namespace vdi_host {

struct Library {
  InitEntry init;
  DefEntry def;
  PrepEntry prep;
  ResEntry res;
  JacEntry jac;
};

// Loads the library once and calls MOD_INIT.
const Library& library();

}  // namespace vdi_host
