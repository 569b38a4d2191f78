// Whichever entry point the host calls first puts the library's terminate
// routine in place of the run-time's, and that routine asks the host to
// terminate and leaves through throw0.  Each case runs in a fresh process.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "host_standin/model_library.h"
#include "host_standin/standin_control.h"

namespace {

enum class FirstCall { kDef, kPrep, kRes, kJac };

[[noreturn]] void failWith(const char* what) {
  std::fputs(what, stderr);
  std::_Exit(1);
}

// Runs in the death-test child. It keeps the handler in force before loading, makes one call
// through the chosen entry, then checks three things: the handler changed, MOD_INIT left it alone,
// and std::terminate reached the host as DLL_TERMINATE followed by throw0.
void firstCallInstallsTheTerminateRoutine(FirstCall first) {
  // Read before dlopen, so a handler set while the library loads also counts as a change.
  const std::terminate_handler original = std::get_terminate();
  void* handle = dlopen(VDI_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) failWith("cannot load the library");
  auto init = reinterpret_cast<vdi_host::InitEntry>(dlsym(handle, "MOD_INIT"));
  // Zero-filled buffers shared by every integer and real array argument of the four entries.
  int64_t zeros[64] = {};
  double reals[64] = {};
  int64_t unused = 0;
  switch (first) {
    case FirstCall::kDef: {
      const int64_t index = 0;
      // Seeded with 7 so the check below can tell whether MOD_DEF wrote 0.
      int64_t found = 7;
      reinterpret_cast<vdi_host::DefEntry>(dlsym(handle, "MOD_DEF"))(
          &index, &found, reals, nullptr, zeros, zeros, zeros, zeros, zeros, zeros, zeros, zeros,
          zeros, zeros, zeros, zeros, nullptr, nullptr, nullptr, zeros, nullptr, nullptr, 0, 0, 0,
          0, 0);
      if (found != 0) failWith("unexpected found flag");
      break;
    }
    case FirstCall::kPrep: {
      const int64_t index = 1, mode = 1;
      reinterpret_cast<vdi_host::PrepEntry>(dlsym(handle, "MOD_PREP"))(
          &index, &mode, &unused, &unused, &unused, zeros, &unused, reals);
      break;
    }
    case FirstCall::kRes: {
      const int64_t index = 7;
      double residuals[8], own[8] = {}, inputs[8] = {}, locals[8] = {}, rates[8] = {};
      reinterpret_cast<vdi_host::ResEntry>(dlsym(handle, "MOD_RES"))(
          &index, &unused, &unused, &unused, &unused, &unused, &unused, residuals, reals, zeros,
          own, inputs, locals, rates);
      break;
    }
    case FirstCall::kJac: {
      const int64_t index = 1, mode = 0, capacity = 0, ownVarCount = 22;
      int64_t count = 0;
      reinterpret_cast<vdi_host::JacEntry>(dlsym(handle, "MOD_JAC"))(
          &index, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused, reals,
          &unused, reals, zeros, &unused, reals, &unused, reals, &mode, &capacity, &count, zeros);
      break;
    }
  }
  // The handler must differ here, after the first model call and before MOD_INIT.
  const std::terminate_handler installed = std::get_terminate();
  if (installed == original) failWith("terminate routine not installed by the first call");
  init();
  if (std::get_terminate() != installed) failWith("MOD_INIT installed another routine");
  // Clears the host's record so that only the calls caused by std::terminate are counted below.
  standinReset();
  jmp_buf target;
  standinThrowByLongjmp(&target);
  // std::terminate never returns, so reaching the next line means throw0 jumped back to target
  // with a nonzero setjmp value.
  if (setjmp(target) == 0) std::terminate();
  if (standinCallCount() != 2 || std::strcmp(standinCall(0), "DLL_TERMINATE") != 0 ||
      std::strcmp(standinCall(1), "throw0") != 0) {
    failWith("the host was not asked to terminate");
  }
  // Success must be exit code 0, which EXPECT_EXIT expects; _Exit skips any cleanup that could
  // still call the replaced handler.
  std::_Exit(0);
}

class TerminateRoutine : public ::testing::TestWithParam<FirstCall> {};

TEST_P(TerminateRoutine, IsInPlaceAfterTheFirstCallAndReachesTheHost) {
  // The threadsafe style re-executes the test binary for the child, so the case's entry really is
  // the library's first call.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(firstCallInstallsTheTerminateRoutine(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(EveryModelEntry, TerminateRoutine,
                         ::testing::Values(FirstCall::kDef, FirstCall::kPrep, FirstCall::kRes,
                                           FirstCall::kJac));

}  // namespace
