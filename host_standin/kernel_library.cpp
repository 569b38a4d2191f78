// Stand-in for the host's kernel library: error reports, simulation time and
// start flags, events, the sparse-list search and the entries the library binds
// but never calls.  Built without its guard entry DLL_EVENT when
// STANDIN_LACKS_GUARD is defined, and without DLL_SEARCH_IM when
// STANDIN_LACKS_SERVICES is.
#include <cstdio>

#include "host_standin/standin_state.h"

namespace {
// This formats up to four integers into a 160-byte line and logs it. Formats that use fewer
// conversions ignore the extra arguments, and snprintf cuts a longer line short.
void record(const char* format, long long a = 0, long long b = 0, long long c = 0,
            long long d = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  standinRecord(text);
}
}  // namespace

STANDIN_API void DLL_ZEP_ERROR(const char* text, int64_t length) {
  // The length is recorded before the text itself is stored.
  record("DLL_ZEP_ERROR %lld", length);
  standinRecordError(text, length);
}

STANDIN_API double DLL_INFOFLOAT(const int64_t* code) {
  record("DLL_INFOFLOAT %lld", *code);
  return *code == 3 ? standinTime() : 0.0;
}

STANDIN_API int64_t DLL_INFOBOOL(const int64_t* code) {
  record("DLL_INFOBOOL %lld", *code);
  return standinStartFlag(*code);
}

STANDIN_API double DLL_EVENTN(const double* variable, const double* function) {
  record("DLL_EVENTN");
  return standinRecordEvent(*variable, *function);
}

#ifndef STANDIN_LACKS_SERVICES
// The slot of (row, column) among the used slots, or the next free one.
STANDIN_API int64_t DLL_SEARCH_IM(int64_t* jacRowCol, const int64_t* jacCapacity,
                                  const int64_t* row, const int64_t* column, int64_t* searchCount,
                                  int64_t* usedCount) {
  record("DLL_SEARCH_IM %lld %lld %lld %lld", *row, *column, *searchCount, *usedCount);
  int64_t slot = 0;
  // When an override reports a slot, that slot is returned without any search.
  if (standinSearchOverridden(&slot)) return slot;
  // Rows are in the first jacCapacity words and columns in the next, the layout storeJacobianEntry
  // writes. The scan stops at the smaller of usedCount and the capacity: a match in slot 1 gives
  // 1, and no match among 3 used slots gives 4.
  for (int64_t i = 1; i <= *usedCount && i <= *jacCapacity; ++i) {
    if (jacRowCol[i - 1] == *row && jacRowCol[*jacCapacity + i - 1] == *column) return i;
  }
  return *usedCount + 1;
}

#endif

#ifndef STANDIN_LACKS_GUARD
// This entry only logs its call.
STANDIN_API void DLL_EVENT() { record("DLL_EVENT"); }
#endif

STANDIN_API void DLL_TERMINATE() { record("DLL_TERMINATE"); }

// Linear interpolation in count (x, y) pairs.
STANDIN_API void DLL_TABLE(const int64_t* count, const double* pairs, const int64_t* mode,
                           const double* x, double* y, void* further) {
  // The last argument tells the recorder whether y and further are distinct non-null pointers.
  record("DLL_TABLE %lld %lld", *count, *mode);
  standinRecordTable(*count, pairs, *mode, *x,
                     y != nullptr && further != nullptr && static_cast<void*>(y) != further);
  const int64_t n = *count;
  if (n <= 0) return;
  // An x at or below the first abscissa, or a single pair, gives the first ordinate; there is no
  // extrapolation.
  if (*x <= pairs[0] || n == 1) {
    *y = pairs[1];
    return;
  }
  // The loop interpolates in the first segment whose right end is at or above x. With pairs
  // (0,0),(2,10) and x = 0.5 it gives 2.5. Equal abscissas give the right ordinate instead of
  // dividing by zero, and an x beyond the last abscissa falls through to the last ordinate.
  for (int64_t i = 1; i < n; ++i) {
    const double x0 = pairs[2 * (i - 1)], y0 = pairs[2 * (i - 1) + 1];
    const double x1 = pairs[2 * i], y1 = pairs[2 * i + 1];
    if (*x <= x1) {
      *y = x1 == x0 ? y1 : y0 + (y1 - y0) * (*x - x0) / (x1 - x0);
      return;
    }
  }
  *y = pairs[2 * (n - 1) + 1];
}

// Each use becomes a parameterless exported function that only logs its own name, spelled from the
// stringized macro argument.
#define STANDIN_UNUSED_ENTRY(name) \
  STANDIN_API void name() { record(#name); }
// These names exist so that binding by name finds each of them.
STANDIN_UNUSED_ENTRY(DLL_BATTER)
STANDIN_UNUSED_ENTRY(DLL_GLOBPAR)
STANDIN_UNUSED_ENTRY(DLL_GLOBVAR)
STANDIN_UNUSED_ENTRY(DLL_JAC_LIMIT)
STANDIN_UNUSED_ENTRY(DLL_LINEARIZE)
STANDIN_UNUSED_ENTRY(DLL_INFOINT)
STANDIN_UNUSED_ENTRY(DLL_INFOSTRING)
STANDIN_UNUSED_ENTRY(DLL_PHASEDAT)
STANDIN_UNUSED_ENTRY(DLL_SAMPSTEPGROUP)
STANDIN_UNUSED_ENTRY(DLL_SET_DARRAY)
STANDIN_UNUSED_ENTRY(DLL_SHOCK)
STANDIN_UNUSED_ENTRY(DLL_TIMEDATA)
STANDIN_UNUSED_ENTRY(DLL_EVENTTIME)
STANDIN_UNUSED_ENTRY(DLL_EVENTD)
STANDIN_UNUSED_ENTRY(DLL_EVENTK)
STANDIN_UNUSED_ENTRY(DLL_EVENTP)
STANDIN_UNUSED_ENTRY(DLL_SHOCKEVENTN)
STANDIN_UNUSED_ENTRY(DLL_SHOCKEVENTP)
STANDIN_UNUSED_ENTRY(DLL_MO_EVENT)
STANDIN_UNUSED_ENTRY(DLL_ZEP_WARNING)
STANDIN_UNUSED_ENTRY(DLL_PROBLEM)
STANDIN_UNUSED_ENTRY(DLL_STEP_INFO)
STANDIN_UNUSED_ENTRY(DLL_DELAY)
STANDIN_UNUSED_ENTRY(DLL_DELAYJ)
STANDIN_UNUSED_ENTRY(DLL_TRANS_DELAY)
STANDIN_UNUSED_ENTRY(DLL_TRANS_DELAYJ)
