/*
 * Opens the model library with dlopen and resolves its five entry points into a HostLibrary. It
 * also collects the error messages the host has received but not yet reported, joined into one
 * text for the caller to report.
 */
#include "tools/host_library.h"

#include <dlfcn.h>

#include "host_standin/standin_control.h"
#include "tools/driver_error.h"

namespace vdi_driver {

namespace {
// Resolves one exported symbol and casts it to the entry type; a missing export becomes a
// DriverError naming the library path.
template <typename Entry>
Entry lookUp(void* handle, const std::string& path, const char* name) {
  void* address = dlsym(handle, name);
  if (address == nullptr) throw DriverError(path + " does not export " + name);
  return reinterpret_cast<Entry>(address);
}

// Count of host messages already returned; each call reports only messages from this index on, so
// no message is reported twice.
int messagesSeen = 0;
}  // namespace

HostLibrary loadHostLibrary(const std::string& path) {
  // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here and not during
  // a later call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    throw DriverError("cannot load " + path + ": " + (why != nullptr ? why : "unknown reason"));
  }
  HostLibrary l;
  l.path = path;
  l.init = lookUp<vdi_host::InitEntry>(handle, path, "MOD_INIT");
  l.def = lookUp<vdi_host::DefEntry>(handle, path, "MOD_DEF");
  l.prep = lookUp<vdi_host::PrepEntry>(handle, path, "MOD_PREP");
  l.res = lookUp<vdi_host::ResEntry>(handle, path, "MOD_RES");
  l.jac = lookUp<vdi_host::JacEntry>(handle, path, "MOD_JAC");
  return l;
}

std::string takeHostMessages() {
  std::string all;
  const int count = standinErrorCount();
  if (count < messagesSeen) messagesSeen = 0;  // the stand-in was reset
  for (; messagesSeen < count; ++messagesSeen) {
    const int64_t length = standinErrorLength(messagesSeen);
    std::string text = standinErrorText(messagesSeen);
    if (length >= 0 && static_cast<size_t>(length) < text.size()) text.resize(static_cast<size_t>(length));
    // Trims trailing blanks; a text of only blanks gives npos, and npos + 1 wraps to 0, which
    // erases the whole text.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!all.empty()) all += "; ";
    all += "\"" + text + "\"";
  }
  return all;
}

}  // namespace vdi_driver
