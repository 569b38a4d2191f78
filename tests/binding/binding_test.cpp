// MOD_INIT's binding by name.  Each scenario runs in a child process of its own,
// since a bound library stays bound for the life of the process; the test makes
// the stand-in libraries it wants findable by loading them by path first (a
// library already loaded answers the plain file name through its soname).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/host_services.h"
#include "host_standin/standin_control.h"

// Every name looked up while recording is on, in order.
std::string lookups;
// Turned on only around bindHostServices, so that the test's own dlsym calls in expectEntriesOf
// never reach the recorded order.
bool recordingLookups = false;

extern "C" void* __real_dlsym(void* library, const char* name);
// Under the linker's --wrap convention, every dlsym call of the binary lands here and is forwarded
// to the real one; each name is appended with a trailing space, which the expected order string
// relies on.
extern "C" void* __wrap_dlsym(void* library, const char* name) {
  if (recordingLookups) lookups += std::string(name) + " ";
  return __real_dlsym(library, name);
}

namespace {

using vdi::hostServices;

// Failures collect here instead of in gtest assertions, because each scenario runs in a child
// process that reports only through its exit code and stderr.
std::string problems;

void check(bool ok, const std::string& what) {
  if (!ok) problems += what + "\n";
}

// RTLD_GLOBAL keeps the library visible to later lookups by plain name. A load failure exits with
// 3, which tells it apart from failed checks (1).
void* preload(const char* path) {
  void* library = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot preload %s\n", path);
    std::exit(3);
  }
  return library;
}

// An entry counts as bound exactly when its slot in the shared table is not null.
bool bound(int position) { return hostServices.entries[position] != nullptr; }

// Entry by entry: bound exactly when the library exports the name, and to the
// library's own address.
bool isSupportEntry(int e) { return e >= vdi::ALLOC_BLOCK_ENTRY && e <= vdi::DLL_GLOB_READ_ENTRY; }

// Entries of the support range or of the kernel range, compared with what dlsym returns on that
// library's handle. A name the library lacks gives null there, so the same comparison also checks
// that its entry stayed empty.
void expectEntriesOf(void* library, bool support) {
  for (int e = 0; e < vdi::HOST_ENTRY_COUNT; ++e) {
    if (isSupportEntry(e) != support) continue;
    void* address = dlsym(library, vdi::hostEntryNames[e]);
    check(reinterpret_cast<void*>(hostServices.entries[e]) == address,
          std::string("entry ") + vdi::hostEntryNames[e]);
  }
}

// Checks that every entry of one range is null.
void expectEmpty(bool support) {
  for (int e = 0; e < vdi::HOST_ENTRY_COUNT; ++e) {
    if (isSupportEntry(e) == support) check(!bound(e), std::string("not empty: ") + vdi::hostEntryNames[e]);
  }
}

// Exits 0 only when no check failed; the parent's EXPECT_EXIT accepts code 0 alone.
[[noreturn]] void finish() {
  std::fputs(problems.c_str(), stderr);
  std::exit(problems.empty() ? 0 : 1);
}

// A marker in a bound entry shows whether a later MOD_INIT looked the name up again.
const vdi::HostEntryAddress kMarker = reinterpret_cast<vdi::HostEntryAddress>(&problems);

void bothLibrariesBindOnce() {
  void* support = preload(STANDIN_SUPPORT);
  void* kernel = preload(STANDIN_KERNEL);
  recordingLookups = true;
  vdi::bindHostServices();
  recordingLookups = false;
  check(lookups ==
            "allocBlock allocBlockSim freeBlocks getString setString zep_fault DLL_INFOAPP throw0 "
            "DLL_GLOB_START DLL_GLOB_STORE DLL_GLOB_READ "
            "DLL_BATTER DLL_GLOBPAR DLL_GLOBVAR DLL_JAC_LIMIT DLL_LINEARIZE DLL_INFOBOOL "
            "DLL_INFOINT DLL_INFOFLOAT DLL_INFOSTRING DLL_PHASEDAT DLL_SAMPSTEPGROUP "
            "DLL_SET_DARRAY DLL_SHOCK DLL_TIMEDATA DLL_EVENTTIME DLL_EVENT DLL_EVENTD DLL_EVENTK "
            "DLL_EVENTN DLL_EVENTP DLL_SHOCKEVENTN DLL_SHOCKEVENTP DLL_MO_EVENT DLL_TERMINATE "
            "DLL_ZEP_ERROR DLL_ZEP_WARNING DLL_TABLE DLL_PROBLEM DLL_SEARCH_IM DLL_STEP_INFO "
            "DLL_DELAY DLL_DELAYJ DLL_TRANS_DELAY DLL_TRANS_DELAYJ ",
        "lookup order: " + lookups);
  expectEntriesOf(support, true);
  expectEntriesOf(kernel, false);
  for (int e = 0; e < vdi::HOST_ENTRY_COUNT; ++e) check(bound(e), std::string("empty: ") + vdi::hostEntryNames[e]);
  // Entries that a new lookup would overwrite with the library's real address.
  hostServices.entries[vdi::DLL_INFOFLOAT_ENTRY] = kMarker;
  hostServices.entries[vdi::DLL_GLOB_READ_ENTRY] = kMarker;
  lookups.clear();
  recordingLookups = true;
  vdi::bindHostServices();
  recordingLookups = false;
  check(lookups.empty(), "looked up again: " + lookups);
  check(hostServices.entries[vdi::DLL_INFOFLOAT_ENTRY] == kMarker, "kernel looked up again");
  check(hostServices.entries[vdi::DLL_GLOB_READ_ENTRY] == kMarker, "support looked up again");
  finish();
}

void missingKernelIsTriedAgain() {
  void* support = preload(STANDIN_SUPPORT);
  vdi::bindHostServices();
  expectEntriesOf(support, true);
  expectEmpty(false);
  hostServices.entries[vdi::THROW0_ENTRY] = kMarker;
  void* kernel = preload(STANDIN_KERNEL);
  vdi::bindHostServices();
  expectEntriesOf(kernel, false);
  check(hostServices.entries[vdi::THROW0_ENTRY] == kMarker, "support bound twice");
  finish();
}

// The partial kernel lacks DLL_EVENT and DLL_SEARCH_IM but exports DLL_ZEP_ERROR. Its entries are
// looked up again at the next bind, shown by the marker in DLL_INFOFLOAT being replaced.
void kernelWithoutGuardIsLookedUpEveryTime() {
  void* support = preload(STANDIN_SUPPORT);
  void* kernel = preload(STANDIN_PARTIAL_KERNEL);
  vdi::bindHostServices();
  expectEntriesOf(support, true);
  expectEntriesOf(kernel, false);
  check(!bound(vdi::DLL_EVENT_ENTRY), "guard bound");
  check(!bound(vdi::DLL_SEARCH_IM_ENTRY), "search bound");
  check(bound(vdi::DLL_ZEP_ERROR_ENTRY), "error entry missing");
  hostServices.entries[vdi::DLL_INFOFLOAT_ENTRY] = kMarker;
  vdi::bindHostServices();
  check(hostServices.entries[vdi::DLL_INFOFLOAT_ENTRY] != kMarker, "kernel not looked up again");
  // The missing search answers the next free slot.
  int64_t rowCol[2] = {0, 0};
  // One slot, asked for row 1 and column 1, with nothing used yet.
  const int64_t capacity = 1, row = 1, column = 1;
  int64_t searchCount = 0, usedCount = 0;
  check(vdi::hostSearchIm(rowCol, &capacity, &row, &column, &searchCount, &usedCount) == 1,
        "search of an empty entry");
  finish();
}

// A library without its guard entry is bound again at every MOD_INIT, the
// other library (with its guard) is not.
void libraryLackingOnlyItsGuard(const char* support, const char* kernel, vdi::HostEntry guard,
                                vdi::HostEntry ofThatLibrary, vdi::HostEntry ofTheOther) {
  // Both handles are kept by the dynamic loader, so the names stay findable for the rest of the
  // child.
  preload(support);
  preload(kernel);
  vdi::bindHostServices();
  check(!bound(guard), std::string("guard bound: ") + vdi::hostEntryNames[guard]);
  check(bound(ofThatLibrary), "entry of the guardless library missing");
  hostServices.entries[ofThatLibrary] = kMarker;
  hostServices.entries[ofTheOther] = kMarker;
  vdi::bindHostServices();
  check(hostServices.entries[ofThatLibrary] != kMarker, "guardless library not looked up again");
  check(hostServices.entries[ofTheOther] == kMarker, "guarded library looked up again");
  finish();
}

// Two binds with nothing loaded leave every entry of both ranges null.
void noLibraryBindsNothing() {
  vdi::bindHostServices();
  vdi::bindHostServices();
  expectEmpty(true);
  expectEmpty(false);
  finish();
}

// The partial support exports DLL_GLOB_START but not allocBlock, throw0 or DLL_GLOB_READ. A read
// through the empty entry must return 0 and leave the value untouched.
void supportWithoutAllocBlockOrThrow0Aborts() {
  preload(STANDIN_PARTIAL_SUPPORT);
  preload(STANDIN_KERNEL);
  vdi::bindHostServices();
  check(!bound(vdi::ALLOC_BLOCK_ENTRY) && !bound(vdi::THROW0_ENTRY), "partial support");
  check(!bound(vdi::DLL_GLOB_READ_ENTRY), "glob read");
  check(bound(vdi::DLL_GLOB_START_ENTRY), "glob start");
  const int64_t key = 101325, bytes = 8;
  double value = 1.0;
  check(vdi::hostGlobRead(&key, &value, &bytes) == 0 && value == 1.0, "empty read succeeded");
  // Ending here keeps earlier failures visible before the abort path below takes over the exit
  // code.
  if (!problems.empty()) finish();
  // The process ends by SIGABRT; its handler checks what reached the host first.
  std::signal(SIGABRT, [](int) {
    const bool reported = standinErrorCount() == 1 &&
                          std::strcmp(standinErrorText(0), "Memory allocation failed") == 0 &&
                          standinErrorLength(0) == 24;
    std::_Exit(reported ? 0 : 5);
  });
  // One more than provided, so the derivative heap is too small.
  const int64_t provided = 1000, required = 1001;
  vdi::checkDerivativeHeap(&provided, &required);  // no block, no throw0: abort
  // Reached only if checkDerivativeHeap returned instead of aborting.
  std::exit(4);
}

// EXPECT_EXIT runs each scenario in a fresh child, so bindings made by one scenario never reach
// another.
TEST(Binding, BothLibrariesAreBoundOnceByName) {
  EXPECT_EXIT(bothLibrariesBindOnce(), ::testing::ExitedWithCode(0), "");
}

TEST(Binding, AbsentKernelLibraryIsTriedAgainAtTheNextInit) {
  EXPECT_EXIT(missingKernelIsTriedAgain(), ::testing::ExitedWithCode(0), "");
}

TEST(Binding, LibraryLackingItsGuardIsLookedUpAgainAndMissingEntriesStayEmpty) {
  EXPECT_EXIT(kernelWithoutGuardIsLookedUpEveryTime(), ::testing::ExitedWithCode(0), "");
}

// Guard ALLOC_BLOCK missing: the support entry DLL_GLOB_START is bound again, while the kernel
// entry DLL_INFOFLOAT keeps its marker.
TEST(Binding, SupportLibraryWithoutItsGuardIsBoundAgainEveryTime) {
  EXPECT_EXIT(libraryLackingOnlyItsGuard(STANDIN_GUARDLESS_SUPPORT, STANDIN_KERNEL,
                                         vdi::ALLOC_BLOCK_ENTRY, vdi::DLL_GLOB_START_ENTRY,
                                         vdi::DLL_INFOFLOAT_ENTRY),
              ::testing::ExitedWithCode(0), "");
}

// Guard DLL_EVENT missing: the kernel entry DLL_SEARCH_IM is bound again, while the support entry
// THROW0 keeps its marker.
TEST(Binding, KernelLibraryWithoutItsGuardIsBoundAgainEveryTime) {
  EXPECT_EXIT(libraryLackingOnlyItsGuard(STANDIN_SUPPORT, STANDIN_GUARDLESS_KERNEL,
                                         vdi::DLL_EVENT_ENTRY, vdi::DLL_SEARCH_IM_ENTRY,
                                         vdi::THROW0_ENTRY),
              ::testing::ExitedWithCode(0), "");
}

TEST(Binding, WithoutHostLibrariesEveryEntryStaysEmpty) {
  EXPECT_EXIT(noLibraryBindsNothing(), ::testing::ExitedWithCode(0), "");
}

TEST(Binding, FatalPathWithoutBlockOrThrow0EndsTheProcessAfterReporting) {
  EXPECT_EXIT(supportWithoutAllocBlockOrThrow0Aborts(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
