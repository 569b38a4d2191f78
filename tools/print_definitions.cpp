// The library's main job through the host stand-in: load the built library as a
// host does, bind it to the stand-in host with MOD_INIT, and print the definition
// of every model that MOD_DEF knows, readable for a person.
#include <dlfcn.h>

#include <cstdio>

#include "host_standin/model_library.h"
#include "tools/definition_listing.h"

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : VDI_LIBRARY_PATH;
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
    return 1;
  }
  auto modInit = reinterpret_cast<vdi_host::InitEntry>(dlsym(library, "MOD_INIT"));
  auto modDef = reinterpret_cast<vdi_host::DefEntry>(dlsym(library, "MOD_DEF"));
  if (modInit == nullptr || modDef == nullptr) {
    std::fprintf(stderr, "%s lacks MOD_INIT or MOD_DEF\n", path);
    return 1;
  }
  modInit();
  vdi_driver::printDefinitions(modDef, path);
  return 0;
}
