/*
 * Opens the built library once with dlopen, resolves its five entry points by name, and calls
 * MOD_INIT before any caller gets the table. A library or symbol that cannot be found prints a
 * message and aborts the process, so callers never see a partial table.
 */
#include "tests/library/library_host.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace vdi_host {

namespace {
template <typename Entry>
Entry entry(void* handle, const char* name) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    std::fprintf(stderr, "%s missing\n", name);
    std::abort();
  }
  return reinterpret_cast<Entry>(address);
}
}  // namespace

const Library& library() {
  // A function-local static is initialised once, even with concurrent callers; RTLD_NOW resolves
  // every symbol at load time instead of on first call.
  static Library loaded = [] {
    void* handle = dlopen(VDI_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", VDI_LIBRARY_PATH, dlerror());
      std::abort();
    }
    Library l{entry<InitEntry>(handle, "MOD_INIT"), entry<DefEntry>(handle, "MOD_DEF"),
              entry<PrepEntry>(handle, "MOD_PREP"), entry<ResEntry>(handle, "MOD_RES"),
              entry<JacEntry>(handle, "MOD_JAC")};
    // MOD_INIT therefore runs exactly once per process, before any other entry point is used.
    l.init();
    return l;
  }();
  return loaded;
}

}  // namespace vdi_host
