// State of the host stand-in and its control interface.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host_standin/standin_state.h"

namespace {

// One entry of the global store: up to 64 bytes and how many of them are valid. standinGlobPut
// keeps a double as 8 bytes, so a later read of 8 succeeds and a read of 16 fails.
struct StoredValue {
  unsigned char bytes[64];
  int64_t size;
};

// The arguments of one DLL_TABLE call. pairs stays empty when count is outside 1 to
// kMaxRecordedTablePoints.
struct TableCall {
  int64_t count;
  std::vector<double> pairs;
  int64_t mode;
  double x;
  int cellsDistinct;
};

constexpr int64_t kMaxRecordedTablePoints = 64;

struct StandinState {
  double time = 0.0;
  int64_t flag2 = 0;
  int64_t flag3 = 0;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  std::vector<int64_t> errorLengths;
  std::map<int64_t, StoredValue> store;
  int failingReads = 0;
  bool searchOverridden = false;
  int64_t searchSlot = 0;
  double eventResult = 0.0;
  std::vector<double> eventVariables;
  std::vector<double> eventFunctions;
  std::vector<TableCall> tableCalls;
  int allocFails = 0;
  jmp_buf* jumpTarget = nullptr;
  int throwSerial = 0;
};

// Function-local static: it is built on first use and shared by every caller in this library.
StandinState& state() {
  static StandinState s;
  return s;
}

}  // namespace

// This also zeroes throwSerial and clears jumpTarget, so throw0 numbers its throws from 1 again
// and leaves by exception.
STANDIN_API void standinReset() { state() = StandinState(); }
STANDIN_API void standinSetTime(double seconds) { state().time = seconds; }
STANDIN_API void standinSetStartFlags(int64_t flag2, int64_t flag3) {
  state().flag2 = flag2;
  state().flag3 = flag3;
}

STANDIN_API int standinCallCount() { return static_cast<int>(state().calls.size()); }
STANDIN_API const char* standinCall(int i) { return state().calls.at(i).c_str(); }
// Counts only whole entry names: the text must end after the name or go on with a blank. So
// "DLL_GLOB" matches neither "DLL_GLOB_READ 101325 8" nor "DLL_GLOB_STORE 101325 8".
STANDIN_API int standinCallsOf(const char* entryName) {
  const size_t n = std::strlen(entryName);
  int count = 0;
  for (const std::string& call : state().calls) {
    if (call.compare(0, n, entryName) == 0 && (call.size() == n || call[n] == ' ')) ++count;
  }
  return count;
}

STANDIN_API int standinErrorCount() { return static_cast<int>(state().errors.size()); }
STANDIN_API const char* standinErrorText(int i) { return state().errors.at(i).c_str(); }
STANDIN_API int64_t standinErrorLength(int i) { return state().errorLengths.at(i); }

STANDIN_API void standinGlobPut(int64_t key, double value) {
  StoredValue v{};
  std::memcpy(v.bytes, &value, sizeof value);
  v.size = sizeof value;
  state().store[key] = v;
}
STANDIN_API void standinGlobFailNextReads(int n) { state().failingReads = n; }

STANDIN_API void standinSearchOverride(int64_t slot) {
  state().searchOverridden = true;
  state().searchSlot = slot;
}
STANDIN_API void standinSearchFromList() { state().searchOverridden = false; }

STANDIN_API void standinSetEventResult(double value) { state().eventResult = value; }
STANDIN_API int standinEventCount() { return static_cast<int>(state().eventVariables.size()); }
STANDIN_API double standinEventVariable(int i) { return state().eventVariables.at(i); }
STANDIN_API double standinEventFunction(int i) { return state().eventFunctions.at(i); }

STANDIN_API int standinTableCallCount() { return static_cast<int>(state().tableCalls.size()); }
STANDIN_API int64_t standinTablePointCount(int i) { return state().tableCalls.at(i).count; }
STANDIN_API double standinTablePairValue(int i, int k) {
  return state().tableCalls.at(i).pairs.at(static_cast<size_t>(k));
}
STANDIN_API int64_t standinTableMode(int i) { return state().tableCalls.at(i).mode; }
STANDIN_API double standinTableAbscissa(int i) { return state().tableCalls.at(i).x; }
STANDIN_API int standinTableCellsDistinct(int i) { return state().tableCalls.at(i).cellsDistinct; }

STANDIN_API void standinAllocFails(int fails) { state().allocFails = fails; }
STANDIN_API void standinThrowByLongjmp(jmp_buf* target) { state().jumpTarget = target; }

// --- used by the two host libraries ---

STANDIN_API void standinRecord(const char* text) { state().calls.emplace_back(text); }
// A length of zero or below keeps an empty text but still records the length as given, so a test
// can see -1.
STANDIN_API void standinRecordError(const char* text, int64_t length) {
  state().errors.emplace_back(text, length > 0 ? static_cast<size_t>(length) : 0);
  state().errorLengths.push_back(length);
}
STANDIN_API double standinTime() { return state().time; }
STANDIN_API int64_t standinStartFlag(int64_t code) {
  return code == 2 ? state().flag2 : (code == 3 ? state().flag3 : 0);
}
STANDIN_API int standinGlobRead(int64_t key, void* destination, int64_t bytes) {
  // Pending failures are used up before the key is looked up, so they count down even for keys
  // that were never stored.
  if (state().failingReads > 0) {
    --state().failingReads;
    return 0;
  }
  auto found = state().store.find(key);
  // The read succeeds only for 1 up to the stored size in bytes, and copies just the first bytes
  // asked for.
  if (found == state().store.end() || bytes <= 0 || bytes > found->second.size) return 0;
  std::memcpy(destination, found->second.bytes, static_cast<size_t>(bytes));
  return 1;
}
STANDIN_API void standinGlobWrite(int64_t key, const void* value, int64_t bytes) {
  StoredValue v{};
  // The size is clamped to 0..64. A 100-byte write keeps its first 64 bytes; a negative size
  // stores nothing that any read can take.
  v.size = bytes < 0 ? 0 : (bytes > 64 ? 64 : bytes);
  std::memcpy(v.bytes, value, static_cast<size_t>(v.size));
  state().store[key] = v;
}
STANDIN_API int standinSearchOverridden(int64_t* slot) {
  *slot = state().searchSlot;
  return state().searchOverridden ? 1 : 0;
}
STANDIN_API double standinRecordEvent(double variable, double function) {
  state().eventVariables.push_back(variable);
  state().eventFunctions.push_back(function);
  return state().eventResult;
}
STANDIN_API void standinRecordTable(int64_t count, const double* pairs, int64_t mode, double x,
                                    int cellsDistinct) {
  TableCall call{count, {}, mode, x, cellsDistinct};
  // Copies 2 count doubles, the interleaved pairs. For other counts the call is still recorded
  // with its count, but standinTablePairValue then throws std::out_of_range.
  if (count >= 1 && count <= kMaxRecordedTablePoints) call.pairs.assign(pairs, pairs + 2 * count);
  state().tableCalls.push_back(call);
}
STANDIN_API int standinAllocFailing() { return state().allocFails; }
STANDIN_API jmp_buf* standinJumpTarget() { return state().jumpTarget; }
// Pre-increment: the first throw after a reset gets serial 1.
STANDIN_API int standinNextThrowSerial() { return ++state().throwSerial; }
