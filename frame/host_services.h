// The host's entry points as the library sees them: the process-wide table that
// MOD_INIT fills by name, the thin forwarders through which the models call the
// host, and the fatal error path.
#pragma once

#include <cstdint>

namespace vdi {

// Positions in the host service table, in the table's order.
enum HostEntry : int {
  DLL_EVENT_ENTRY,
  ALLOC_BLOCK_ENTRY,
  DLL_INFOAPP_ENTRY,
  ALLOC_BLOCK_SIM_ENTRY,
  FREE_BLOCKS_ENTRY,
  GET_STRING_ENTRY,
  SET_STRING_ENTRY,
  ZEP_FAULT_ENTRY,
  THROW0_ENTRY,
  DLL_GLOB_START_ENTRY,
  DLL_GLOB_STORE_ENTRY,
  DLL_GLOB_READ_ENTRY,
  DLL_BATTER_ENTRY,
  DLL_GLOBPAR_ENTRY,
  DLL_GLOBVAR_ENTRY,
  DLL_LINEARIZE_ENTRY,
  DLL_INFOBOOL_ENTRY,
  DLL_INFOINT_ENTRY,
  DLL_INFOFLOAT_ENTRY,
  DLL_INFOSTRING_ENTRY,
  DLL_PHASEDAT_ENTRY,
  DLL_SAMPSTEPGROUP_ENTRY,
  DLL_SET_DARRAY_ENTRY,
  DLL_SHOCK_ENTRY,
  DLL_TIMEDATA_ENTRY,
  DLL_EVENTTIME_ENTRY,
  DLL_EVENTD_ENTRY,
  DLL_EVENTK_ENTRY,
  DLL_EVENTN_ENTRY,
  DLL_JAC_LIMIT_ENTRY,
  DLL_EVENTP_ENTRY,
  DLL_SHOCKEVENTN_ENTRY,
  DLL_SHOCKEVENTP_ENTRY,
  DLL_MO_EVENT_ENTRY,
  DLL_TERMINATE_ENTRY,
  DLL_ZEP_ERROR_ENTRY,
  DLL_ZEP_WARNING_ENTRY,
  DLL_TABLE_ENTRY,
  DLL_PROBLEM_ENTRY,
  DLL_SEARCH_IM_ENTRY,
  DLL_STEP_INFO_ENTRY,
  DLL_DELAY_ENTRY,
  DLL_DELAYJ_ENTRY,
  DLL_TRANS_DELAY_ENTRY,
  DLL_TRANS_DELAYJ_ENTRY,
  HOST_ENTRY_COUNT
};

using HostEntryAddress = void (*)();

// The 45 host entry addresses; empty (null) until MOD_INIT binds them.
struct HostServiceTable {
  HostEntryAddress entries[HOST_ENTRY_COUNT];
};
extern HostServiceTable hostServices;

// Exported name of each entry, indexed by its table position.
extern const char* const hostEntryNames[HOST_ENTRY_COUNT];

// Binds the table from the support and the kernel library (the work of MOD_INIT).
void bindHostServices();

// Forwarders.  Each passes its arguments on unchanged.  An entry the host has not
// bound is never called: the forwarder then does nothing and returns a neutral
// value (false, 0.0, 0); a read of the global store counts as failed, and the
// sparse-list search answers the next free slot (usedCount + 1).
bool hostInfoBool(const int64_t* itemCode);
double hostInfoFloat(const int64_t* itemCode);
double hostEventN(const double* eventVariable, const double* eventFunction);
void hostZepError(const char* text, int64_t length);
int64_t hostSearchIm(int64_t* jacRowCol, const int64_t* jacCapacity, const int64_t* row,
                     const int64_t* column, int64_t* searchCount, int64_t* usedCount);
void hostGlobStart(int64_t* first, const int64_t* second);
int64_t hostGlobRead(const int64_t* key, void* destination, const int64_t* byteCount);
void hostGlobStore(const int64_t* key, const void* value, const int64_t* byteCount);
void hostTable(const int64_t* count, const double* pairs, const int64_t* mode, const double* x,
               double* y, void* extra);

// Fatal path.  Each reports to the host and leaves through throw0; none returns.
// When the host gave no throw0 the process ends with std::abort().
[[noreturn]] void raiseHostError(const char* text);
// Replaces each "%d" of the format by the next of the count integers.
[[noreturn]] void raiseFormattedError(const char* format, const int64_t* integers, int count);
// Returns only when required <= provided.
void checkDerivativeHeap(const int64_t* provided, const int64_t* required);

// The library's terminate routine: asks the host to terminate, then throw0.
[[noreturn]] void hostTerminate();
// Puts hostTerminate in place of the run-time's terminate routine (idempotent).
void installTerminateRoutine();

// Decimal form of a 64-bit integer (minus sign only for negatives, no padding);
// writes at most 20 characters, no NUL, and returns the count.
int formatDecimal(int64_t value, char* out);

}  // namespace vdi
