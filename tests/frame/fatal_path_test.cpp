// The fatal path: the formatted message in a host block, the fall-back message
// when no block is given, and the exit through throw0 by exception or longjmp.
#include <gtest/gtest.h>

#include <climits>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <string>

#include "frame/host_services.h"
#include "tests/support/test_host.h"

namespace {

// Runs a fatal call and returns the serial that throw0 passed on, or 0 when the
// call returned.
template <typename Call>
int throwSerialOf(Call call) {
  // Only StandinThrow0 is caught; any other exception passes out of the helper and fails the test.
  try {
    call();
  } catch (const StandinThrow0& exit) {
    return exit.serial;
  }
  return 0;
}

class FatalPath : public ::testing::Test {
 protected:
  void SetUp() override { vdi_test::useFreshStandinHost(); }
};

TEST_F(FatalPath, DerivativeHeapThatSufficesReturns) {
  const int64_t provided = 1000, required = 1000;
  vdi::checkDerivativeHeap(&provided, &required);
  EXPECT_EQ(standinCallCount(), 0);
}

TEST_F(FatalPath, DerivativeHeapShortfallReportsAndLeavesThroughThrow0) {
  const int64_t provided = 1000, required = 1001;
  EXPECT_EQ(throwSerialOf([&] { vdi::checkDerivativeHeap(&provided, &required); }), 1);
  ASSERT_EQ(standinErrorCount(), 1);
  const std::string expected = "Insufficient heap size for derivatives: requierd 1001, provided 1000";
  // Counting the text here ties the length handed to the host, 68, to the exact message.
  EXPECT_EQ(expected.size(), 68u);
  EXPECT_EQ(standinErrorText(0), expected);
  EXPECT_EQ(standinErrorLength(0), 68);
  // The host sees three calls in this order: a block allocation, the error report with the message
  // length, then throw0.
  ASSERT_EQ(standinCallCount(), 3);
  EXPECT_STREQ(standinCall(0), "allocBlock 10001");
  EXPECT_STREQ(standinCall(1), "DLL_ZEP_ERROR 68");
  EXPECT_STREQ(standinCall(2), "throw0");
}

TEST_F(FatalPath, NoHostBlockGivesTheAllocationMessage) {
  // The next host block allocation fails, so no formatted text can be built and the fixed
  // 24-character message is reported instead.
  standinAllocFails(1);
  const int64_t provided = 1000, required = 1234;
  EXPECT_EQ(throwSerialOf([&] { vdi::checkDerivativeHeap(&provided, &required); }), 1);
  ASSERT_EQ(standinErrorCount(), 1);
  EXPECT_STREQ(standinErrorText(0), "Memory allocation failed");
  EXPECT_EQ(standinErrorLength(0), 24);
  EXPECT_EQ(standinCallsOf("throw0"), 1);
}

TEST_F(FatalPath, FormatReplacesEachPercentDInTurn) {
  // INT64_MIN, the one int64_t value whose sign cannot be flipped, must still be written in full
  // as the first replacement.
  const int64_t values[3] = {INT64_MIN, 0, -42};
  EXPECT_EQ(throwSerialOf([&] { vdi::raiseFormattedError("a%db%dc%d!", values, 3); }), 1);
  EXPECT_STREQ(standinErrorText(0), "a-9223372036854775808b0c-42!");
}

TEST_F(FatalPath, Throw0ByLongjmpLeavesTheSameWay) {
  jmp_buf target;
  standinThrowByLongjmp(&target);
  // reached is volatile because it changes after setjmp and is read after longjmp, when a plain
  // local would hold an indeterminate value.
  volatile int reached = 0;
  if (setjmp(target) == 0) {
    const int64_t provided = 1000, required = 2000;
    vdi::checkDerivativeHeap(&provided, &required);
    reached = 1;
  }
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(standinErrorText(0),
            std::string("Insufficient heap size for derivatives: requierd 2000, provided 1000"));
  // Clearing the target sends later throws back through exceptions and stops any use of this
  // jmp_buf once the test ends.
  standinThrowByLongjmp(nullptr);
}

TEST_F(FatalPath, TerminateRoutineAsksTheHostThenLeaves) {
  vdi::installTerminateRoutine();
  EXPECT_EQ(std::get_terminate(), &vdi::hostTerminate);
  EXPECT_EQ(throwSerialOf([] { vdi::hostTerminate(); }), 1);
  ASSERT_EQ(standinCallCount(), 2);
  EXPECT_STREQ(standinCall(0), "DLL_TERMINATE");
  EXPECT_STREQ(standinCall(1), "throw0");
}

TEST_F(FatalPath, RunTimeTerminationGoesToTheHostInstead) {
  vdi::installTerminateRoutine();
  jmp_buf target;
  standinThrowByLongjmp(&target);
  // std::terminate runs the handler installed above, which reports to the host and then leaves by
  // longjmp instead of returning.
  if (setjmp(target) == 0) std::terminate();
  standinThrowByLongjmp(nullptr);
  ASSERT_EQ(standinCallCount(), 2);
  EXPECT_STREQ(standinCall(0), "DLL_TERMINATE");
  EXPECT_STREQ(standinCall(1), "throw0");
}

TEST(FatalPathDeath, WithoutThrow0TheProcessEndsInsteadOfReturning) {
  // EXPECT_DEATH runs the block in a child process, so clearing the shared THROW0 entry there
  // leaves later tests alone; the empty pattern accepts any output.
  EXPECT_DEATH(
      {
        vdi_test::useFreshStandinHost();
        vdi::hostServices.entries[vdi::THROW0_ENTRY] = nullptr;
        vdi::raiseHostError("no way back");
      },
      "");
}

}  // namespace
