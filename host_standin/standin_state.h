// Shared state of the host stand-in, used by its two host libraries.
#pragma once

#include <cstdint>

#include "host_standin/standin_control.h"

STANDIN_API void standinRecord(const char* text);
STANDIN_API void standinRecordError(const char* text, int64_t length);
STANDIN_API double standinTime();
STANDIN_API int64_t standinStartFlag(int64_t code);
STANDIN_API int standinGlobRead(int64_t key, void* destination, int64_t bytes);
STANDIN_API void standinGlobWrite(int64_t key, const void* value, int64_t bytes);
// Returns 1 when an override is set; *slot is written either way.
STANDIN_API int standinSearchOverridden(int64_t* slot);
STANDIN_API double standinRecordEvent(double variable, double function);
STANDIN_API void standinRecordTable(int64_t count, const double* pairs, int64_t mode, double x,
                                    int cellsDistinct);
STANDIN_API int standinAllocFailing();
STANDIN_API jmp_buf* standinJumpTarget();
STANDIN_API int standinNextThrowSerial();
