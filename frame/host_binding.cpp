// MOD_INIT's binding of the host service table by name from the two host
// libraries.  A library is loaded by its plain file name; the libraries are never
// released.  Each library is bound only while its guard entry is empty.
#include <dlfcn.h>

#include "frame/host_services.h"

namespace vdi {

namespace {

const char kSupportLibrary[] = "uvralibN.dll";
const char kKernelLibrary[] = "uvrakrn.dll";

// Lookup order of the support library.
const HostEntry kSupportLookups[] = {
    ALLOC_BLOCK_ENTRY, ALLOC_BLOCK_SIM_ENTRY, FREE_BLOCKS_ENTRY,    GET_STRING_ENTRY,
    SET_STRING_ENTRY,  ZEP_FAULT_ENTRY,       DLL_INFOAPP_ENTRY,    THROW0_ENTRY,
    DLL_GLOB_START_ENTRY, DLL_GLOB_STORE_ENTRY, DLL_GLOB_READ_ENTRY,
};

// Lookup order of the kernel library.
const HostEntry kKernelLookups[] = {
    DLL_BATTER_ENTRY,      DLL_GLOBPAR_ENTRY,     DLL_GLOBVAR_ENTRY,       DLL_JAC_LIMIT_ENTRY,
    DLL_LINEARIZE_ENTRY,   DLL_INFOBOOL_ENTRY,    DLL_INFOINT_ENTRY,       DLL_INFOFLOAT_ENTRY,
    DLL_INFOSTRING_ENTRY,  DLL_PHASEDAT_ENTRY,    DLL_SAMPSTEPGROUP_ENTRY, DLL_SET_DARRAY_ENTRY,
    DLL_SHOCK_ENTRY,       DLL_TIMEDATA_ENTRY,    DLL_EVENTTIME_ENTRY,     DLL_EVENT_ENTRY,
    DLL_EVENTD_ENTRY,      DLL_EVENTK_ENTRY,      DLL_EVENTN_ENTRY,        DLL_EVENTP_ENTRY,
    DLL_SHOCKEVENTN_ENTRY, DLL_SHOCKEVENTP_ENTRY, DLL_MO_EVENT_ENTRY,      DLL_TERMINATE_ENTRY,
    DLL_ZEP_ERROR_ENTRY,   DLL_ZEP_WARNING_ENTRY, DLL_TABLE_ENTRY,         DLL_PROBLEM_ENTRY,
    DLL_SEARCH_IM_ENTRY,   DLL_STEP_INFO_ENTRY,   DLL_DELAY_ENTRY,         DLL_DELAYJ_ENTRY,
    DLL_TRANS_DELAY_ENTRY, DLL_TRANS_DELAYJ_ENTRY,
};

// Loads a library by plain file name and stores every listed entry (empty where
// the name is missing).  Returns false when the library does not load.
template <int N>
bool bindLibrary(const char* fileName, const HostEntry (&lookups)[N]) {
  void* library = dlopen(fileName, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return false;
  for (HostEntry position : lookups) {
    hostServices.entries[position] =
        reinterpret_cast<HostEntryAddress>(dlsym(library, hostEntryNames[position]));
  }
  return true;
}

}  // namespace

void bindHostServices() {
  if (hostServices.entries[ALLOC_BLOCK_ENTRY] == nullptr) {
    bindLibrary(kSupportLibrary, kSupportLookups);
  }
  if (hostServices.entries[DLL_EVENT_ENTRY] == nullptr) {
    bindLibrary(kKernelLibrary, kKernelLookups);
  }
}

}  // namespace vdi
