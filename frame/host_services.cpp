// The host service table and the forwarders through which the models reach it.
#include "frame/host_services.h"

namespace vdi {

// The table starts with every entry null. Each forwarder below reads its entry afresh on every
// call, so whatever binding later stores takes effect without any further setup.
HostServiceTable hostServices = {};

// Names follow the HostEntry order one for one, so position i names hostServices.entries[i]. An
// entry added to the enum needs its name inserted at the same place, because a shorter list still
// compiles and leaves null names at the end.
const char* const hostEntryNames[HOST_ENTRY_COUNT] = {
    "DLL_EVENT",       "allocBlock",        "DLL_INFOAPP",     "allocBlockSim",
    "freeBlocks",      "getString",         "setString",       "zep_fault",
    "throw0",          "DLL_GLOB_START",    "DLL_GLOB_STORE",  "DLL_GLOB_READ",
    "DLL_BATTER",      "DLL_GLOBPAR",       "DLL_GLOBVAR",     "DLL_LINEARIZE",
    "DLL_INFOBOOL",    "DLL_INFOINT",       "DLL_INFOFLOAT",   "DLL_INFOSTRING",
    "DLL_PHASEDAT",    "DLL_SAMPSTEPGROUP", "DLL_SET_DARRAY",  "DLL_SHOCK",
    "DLL_TIMEDATA",    "DLL_EVENTTIME",     "DLL_EVENTD",      "DLL_EVENTK",
    "DLL_EVENTN",      "DLL_JAC_LIMIT",     "DLL_EVENTP",      "DLL_SHOCKEVENTN",
    "DLL_SHOCKEVENTP", "DLL_MO_EVENT",      "DLL_TERMINATE",   "DLL_ZEP_ERROR",
    "DLL_ZEP_WARNING", "DLL_TABLE",         "DLL_PROBLEM",     "DLL_SEARCH_IM",
    "DLL_STEP_INFO",   "DLL_DELAY",         "DLL_DELAYJ",      "DLL_TRANS_DELAY",
    "DLL_TRANS_DELAYJ",
};

namespace {

using InfoBoolEntry = int64_t (*)(const int64_t*);
using InfoFloatEntry = double (*)(const int64_t*);
using EventNEntry = double (*)(const double*, const double*);
using ZepErrorEntry = void (*)(const char*, int64_t);
using SearchImEntry = int64_t (*)(int64_t*, const int64_t*, const int64_t*, const int64_t*,
                                  int64_t*, int64_t*);
using GlobStartEntry = void (*)(int64_t*, const int64_t*);
using GlobReadEntry = int64_t (*)(const int64_t*, void*, const int64_t*);
using GlobStoreEntry = void (*)(const int64_t*, const void*, const int64_t*);
using TableEntry = void (*)(const int64_t*, const double*, const int64_t*, const double*, double*,
                            void*);

// This turns the stored generic address back into a callable type. The caller must pick the Entry
// type that matches the routine actually stored at that position, since a call through a
// mismatched function type is undefined behaviour.
template <typename Entry>
Entry entry(HostEntry position) {
  return reinterpret_cast<Entry>(hostServices.entries[position]);
}

}  // namespace

bool hostInfoBool(const int64_t* itemCode) {
  InfoBoolEntry call = entry<InfoBoolEntry>(DLL_INFOBOOL_ENTRY);
  // If the entry is unbound, the answer is false without any call.
  if (call == nullptr) return false;
  // Only the lowest bit of the host's 64-bit answer counts, so 3 gives true and 2 gives false.
  return (call(itemCode) & 1) != 0;
}

double hostInfoFloat(const int64_t* itemCode) {
  InfoFloatEntry call = entry<InfoFloatEntry>(DLL_INFOFLOAT_ENTRY);
  // If the entry is unbound, the answer is 0.0.
  return call == nullptr ? 0.0 : call(itemCode);
}

double hostEventN(const double* eventVariable, const double* eventFunction) {
  EventNEntry call = entry<EventNEntry>(DLL_EVENTN_ENTRY);
  return call == nullptr ? 0.0 : call(eventVariable, eventFunction);
}

void hostZepError(const char* text, int64_t length) {
  ZepErrorEntry call = entry<ZepErrorEntry>(DLL_ZEP_ERROR_ENTRY);
  // Callers pass an explicit length, such as the 400 columns of a range message, which carries no
  // terminating NUL.
  if (call != nullptr) call(text, length);
}

int64_t hostSearchIm(int64_t* jacRowCol, const int64_t* jacCapacity, const int64_t* row,
                     const int64_t* column, int64_t* searchCount, int64_t* usedCount) {
  // jacRowCol, searchCount and usedCount stay non-const for the host. The unbound fallback below
  // only reads usedCount: 4 gives 5, and INT64_MAX stays INT64_MAX instead of overflowing.
  SearchImEntry call = entry<SearchImEntry>(DLL_SEARCH_IM_ENTRY);
  if (call != nullptr) return call(jacRowCol, jacCapacity, row, column, searchCount, usedCount);
  // No host search: the next free slot.
  return *usedCount < INT64_MAX ? *usedCount + 1 : INT64_MAX;
}

void hostGlobStart(int64_t* first, const int64_t* second) {
  GlobStartEntry call = entry<GlobStartEntry>(DLL_GLOB_START_ENTRY);
  // If the entry is unbound, neither pointer is touched.
  if (call != nullptr) call(first, second);
}

int64_t hostGlobRead(const int64_t* key, void* destination, const int64_t* byteCount) {
  GlobReadEntry call = entry<GlobReadEntry>(DLL_GLOB_READ_ENTRY);
  // If the entry is unbound, 0 is returned and destination is left untouched.
  return call == nullptr ? 0 : call(key, destination, byteCount);
}

void hostGlobStore(const int64_t* key, const void* value, const int64_t* byteCount) {
  GlobStoreEntry call = entry<GlobStoreEntry>(DLL_GLOB_STORE_ENTRY);
  // If the entry is unbound, nothing is stored and value is not read.
  if (call != nullptr) call(key, value, byteCount);
}

void hostTable(const int64_t* count, const double* pairs, const int64_t* mode, const double* x,
               double* y, void* extra) {
  TableEntry call = entry<TableEntry>(DLL_TABLE_ENTRY);
  // Only the host writes y, so when the entry is unbound y keeps whatever the caller put there.
  if (call != nullptr) call(count, pairs, mode, x, y, extra);
}

}  // namespace vdi
