// The fatal path: report to the host, then leave through the host's non-local
// exit.  Nothing on this path holds an object with a destructor, so a throw0
// implemented as a C++ exception or as a longjmp unwinds cleanly.
#include <cstdlib>
#include <cstring>
#include <exception>

#include "frame/host_services.h"

namespace vdi {

namespace {

using AllocBlockEntry = void* (*)(int64_t);
using PlainEntry = void (*)();

constexpr int64_t kFatalBlockSize = 10001;

// throw0 does not return; a host without it (or one whose throw0 returns) ends
// the process, since the fatal path must not return to its caller.
[[noreturn]] void leaveThroughThrow0() {
  PlainEntry throw0 = reinterpret_cast<PlainEntry>(hostServices.entries[THROW0_ENTRY]);
  if (throw0 != nullptr) throw0();
  std::abort();
}

}  // namespace

int formatDecimal(int64_t value, char* out) {
  // Work on the magnitude as unsigned, so that INT64_MIN has no positive twin.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int length = 0;
  if (value < 0) out[length++] = '-';
  while (n > 0) out[length++] = digits[--n];
  return length;
}

void raiseHostError(const char* text) {
  hostZepError(text, static_cast<int64_t>(std::strlen(text)));
  leaveThroughThrow0();
}

void raiseFormattedError(const char* format, const int64_t* integers, int count) {
  AllocBlockEntry allocBlock =
      reinterpret_cast<AllocBlockEntry>(hostServices.entries[ALLOC_BLOCK_ENTRY]);
  char* block = allocBlock == nullptr ? nullptr : static_cast<char*>(allocBlock(kFatalBlockSize));
  if (block == nullptr) raiseHostError("Memory allocation failed");
  int64_t length = 0;
  int next = 0;
  const int64_t limit = kFatalBlockSize - 1;  // room for the NUL
  for (const char* p = format; *p != '\0' && length < limit; ++p) {
    if (p[0] == '%' && p[1] == 'd' && next < count) {
      char digits[20];
      int n = formatDecimal(integers[next++], digits);
      for (int i = 0; i < n && length < limit; ++i) block[length++] = digits[i];
      ++p;
    } else {
      block[length++] = *p;
    }
  }
  block[length] = '\0';
  raiseHostError(block);
}

void checkDerivativeHeap(const int64_t* provided, const int64_t* required) {
  if (*required > *provided) {
    const int64_t values[2] = {*required, *provided};
    raiseFormattedError("Insufficient heap size for derivatives: requierd %d, provided %d", values,
                        2);
  }
}

void hostTerminate() {
  PlainEntry terminate = reinterpret_cast<PlainEntry>(hostServices.entries[DLL_TERMINATE_ENTRY]);
  if (terminate != nullptr) terminate();
  leaveThroughThrow0();
}

void installTerminateRoutine() {
  static bool installed = false;
  if (!installed) {
    std::set_terminate(hostTerminate);
    installed = true;
  }
}

}  // namespace vdi
