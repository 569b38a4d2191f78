// The built model library loaded by path, as a host loads it, with its five
// exported entry points.
#pragma once

#include <string>

#include "host_standin/model_library.h"

namespace vdi_driver {

struct HostLibrary {
  std::string path;
  vdi_host::InitEntry init = nullptr;
  vdi_host::DefEntry def = nullptr;
  vdi_host::PrepEntry prep = nullptr;
  vdi_host::ResEntry res = nullptr;
  vdi_host::JacEntry jac = nullptr;
};

// Loads the library (never released, as a host keeps it) and looks up the five
// entries; throws DriverError when it cannot.  Does not call MOD_INIT.
HostLibrary loadHostLibrary(const std::string& path);

// The messages the host received through DLL_ZEP_ERROR since the last call,
// blanks trimmed.
std::string takeHostMessages();

}  // namespace vdi_driver
