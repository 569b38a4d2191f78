// Stand-in for the host's support library: memory blocks, the non-local exit and
// the process-wide store of global values.  Built without its guard entry
// allocBlock when STANDIN_LACKS_GUARD is defined, and without throw0 and
// DLL_GLOB_READ when STANDIN_LACKS_SERVICES is, to exercise the binding rules.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host_standin/standin_state.h"

namespace {
#ifndef STANDIN_LACKS_GUARD
// The host owns the blocks it hands out and frees them when it ends.
struct BlockPool {
  std::vector<void*> blocks;
  ~BlockPool() {
    for (void* block : blocks) std::free(block);
  }
};
std::vector<void*>& blocks() {
  static BlockPool pool;
  return pool.blocks;
}
#endif
void record(const char* format, long long a = 0, long long b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  standinRecord(text);
}
}  // namespace

#ifndef STANDIN_LACKS_GUARD
STANDIN_API void* allocBlock(int64_t size) {
  record("allocBlock %lld", size);
  if (standinAllocFailing() || size <= 0) return nullptr;
  void* block = std::calloc(static_cast<size_t>(size), 1);
  blocks().push_back(block);  // owned by the host; the library never frees it
  return block;
}
#endif

#ifndef STANDIN_LACKS_SERVICES
STANDIN_API void throw0() {
  record("throw0");
  int serial = standinNextThrowSerial();
  if (jmp_buf* target = standinJumpTarget()) std::longjmp(*target, serial);
  throw StandinThrow0{serial};
}
#endif

STANDIN_API void* allocBlockSim(int64_t size) {
  record("allocBlockSim %lld", size);
  return nullptr;
}
STANDIN_API void freeBlocks() { record("freeBlocks"); }
STANDIN_API void getString() { record("getString"); }
STANDIN_API void setString() { record("setString"); }
STANDIN_API void zep_fault() { record("zep_fault"); }
STANDIN_API void DLL_INFOAPP() { record("DLL_INFOAPP"); }

STANDIN_API void DLL_GLOB_START(int64_t* first, const int64_t* second) {
  record("DLL_GLOB_START %lld %lld", *first, *second);
}

STANDIN_API void DLL_GLOB_STORE(const int64_t* key, const void* value, const int64_t* bytes) {
  record("DLL_GLOB_STORE %lld %lld", *key, *bytes);
  standinGlobWrite(*key, value, *bytes);
}

#ifndef STANDIN_LACKS_SERVICES
STANDIN_API int64_t DLL_GLOB_READ(const int64_t* key, void* destination, const int64_t* bytes) {
  record("DLL_GLOB_READ %lld %lld", *key, *bytes);
  return standinGlobRead(*key, destination, *bytes);
}
#endif
