// Test-side control of the host stand-in: the two host libraries of our own that
// take the place of the simulation host's support and kernel libraries.  The
// control library holds their state; tests and tools set the host's answers and
// read back what the library under test asked of the host.
#pragma once

#include <csetjmp>
#include <cstdint>

#define STANDIN_API extern "C" __attribute__((visibility("default")))

// What throw0 throws when it leaves by exception.
struct __attribute__((visibility("default"))) StandinThrow0 {
  int serial;  // 1 for the first throw0 since the last reset, 2 for the next, ...
};

// Back to the state of a fresh host: no records, time 0, both start flags off,
// empty global store, allocBlock working, throw0 throwing StandinThrow0, the
// search answering from the list.
STANDIN_API void standinReset();

// DLL_INFOFLOAT(3) and DLL_INFOBOOL(2) / DLL_INFOBOOL(3).
STANDIN_API void standinSetTime(double seconds);
STANDIN_API void standinSetStartFlags(int64_t flag2, int64_t flag3);

// Every host call in order, as "NAME" or "NAME arg": DLL_INFOFLOAT 3,
// DLL_INFOBOOL 2, DLL_GLOB_START 10 4, DLL_GLOB_READ 101325 8,
// DLL_GLOB_STORE 101325 8, DLL_SEARCH_IM row col searchCount usedCount,
// DLL_ZEP_ERROR length, allocBlock size, throw0, DLL_TERMINATE, DLL_EVENTN,
// DLL_TABLE count mode.
STANDIN_API int standinCallCount();
STANDIN_API const char* standinCall(int i);
// Number of calls whose text starts with the given entry name.
STANDIN_API int standinCallsOf(const char* entryName);

// DLL_ZEP_ERROR records: the text as passed (its length included).
STANDIN_API int standinErrorCount();
STANDIN_API const char* standinErrorText(int i);  // NUL-terminated copy
STANDIN_API int64_t standinErrorLength(int i);

// Global store.  The next n reads fail even when a value is stored.
STANDIN_API void standinGlobPut(int64_t key, double value);
STANDIN_API void standinGlobFailNextReads(int n);

// DLL_SEARCH_IM.  By default it answers the slot of the pair among slots
// 1..usedCount, or usedCount + 1.  An override answers a fixed slot instead.
STANDIN_API void standinSearchOverride(int64_t slot);
STANDIN_API void standinSearchFromList();

// DLL_EVENTN: the value it returns, and the recorded arguments.
STANDIN_API void standinSetEventResult(double value);
STANDIN_API int standinEventCount();
STANDIN_API double standinEventVariable(int i);
STANDIN_API double standinEventFunction(int i);

// DLL_TABLE: the arguments of each call in order, as the stand-in received
// them: the point count, the interleaved (x, y) pairs (kept for counts 1 to
// 64), the mode, the abscissa, and whether the result cell and the further cell
// are two distinct non-null addresses.  The stand-in interpolates linearly
// between the points, holds the end values beyond them, and writes the result
// cell only.
STANDIN_API int standinTableCallCount();
STANDIN_API int64_t standinTablePointCount(int i);
STANDIN_API double standinTablePairValue(int i, int k);  // k = 0 .. 2 count - 1
STANDIN_API int64_t standinTableMode(int i);
STANDIN_API double standinTableAbscissa(int i);
STANDIN_API int standinTableCellsDistinct(int i);

// allocBlock gives no block while failing is set.
STANDIN_API void standinAllocFails(int fails);

// throw0 leaves by longjmp to the given buffer instead of by exception; null
// restores the exception.
STANDIN_API void standinThrowByLongjmp(jmp_buf* target);
