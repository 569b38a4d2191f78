// The preparation step: attribute tables, size checks and their 400-character
// range messages, and the mode dispatch.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "frame/model_records.h"
#include "tests/support/test_host.h"

namespace {

// Each attribute fills three words of both output arrays: value, lower bound, upper bound. The int
// words hold 1 for the value and a bound code (0 for none, 2 for atLeast and between, 3 for
// above), and the real word of a missing bound holds 9.0, as the expected tables below show.
const vdi::Attribute kAttributes[] = {
    vdi::unbounded(1.5),
    vdi::atLeast(20.0, -273.16),
    vdi::above(5.3, 0.0),
    vdi::between(0.5, 0.0, 1.0),
};
// The first field is the 1-based position in intPars being checked, so these test ints[0], ints[1]
// and ints[2]; kNoMaximum leaves only the lower limit.
const vdi::SizeCheck kChecks[] = {
    {1, 1, vdi::kNoMaximum, "The value nWDir=", " goes beyond limit. Valid range is nWDir=>1"},
    {2, 0, vdi::kNoMaximum, "The value nLeak=", " goes beyond limit. Valid range is nLeak=>0"},
    {3, 1, 2, "The value nSpec=", " goes beyond limits. Valid range is 1<=nSpec<=2"},
};
// Messages are built in this 400-character buffer and handed to the host at full length.
char fixtureBuffer[vdi::kRangeMessageLength];
int sizeSteps = 0, realSteps = 0;
// Counts its runs and writes ints[3] = ints[0] * ints[1], so the tests can see whether and when
// the size step ran.
void deriveSizes(int64_t* intPars) {
  ++sizeSteps;
  intPars[3] = intPars[0] * intPars[1];
}
void deriveReals(int64_t* intPars, double* realPars) {
  ++realSteps;
  realPars[0] = static_cast<double>(intPars[2]);
}

const vdi::ModelDescription kFixture = {
    "FIXTURE", 1, 0, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, kAttributes,
    vdi::countOf(kAttributes), kChecks, vdi::countOf(kChecks), fixtureBuffer, deriveSizes,
    deriveReals};

class Preparation : public ::testing::Test {
 protected:
  void SetUp() override {
    vdi_test::useFreshStandinHost();
    sizeSteps = realSteps = 0;
    for (auto& v : ints) v = vdi_test::kSentinelInt;
    for (auto& v : reals) v = -12345.0;
  }
  void prepare(int64_t mode) { vdi::runPreparation(kFixture, &mode, ints, reals); }
  int64_t ints[16];
  double reals[16];
};

TEST_F(Preparation, ModesZeroAndThreeCopyTheTablesWithoutChecking) {
  for (int64_t mode : {0, 3}) {
    // SetUp is called again so each mode in the loop starts with fresh counters and sentinels.
    SetUp();
    ints[0] = 0;  // would fail the first check in any other mode
    prepare(mode);
    const int64_t kinds[12] = {1, 0, 0, 1, 2, 0, 1, 3, 0, 1, 2, 2};
    const double values[12] = {1.5, 9.0, 9.0, 20.0, -273.16, 9.0, 5.3, 0.0, 9.0, 0.5, 0.0, 1.0};
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(ints[i], kinds[i]) << "mode " << mode << " word " << i;
      EXPECT_EQ(reals[i], values[i]) << "mode " << mode << " word " << i;
    }
    // Four attributes of three words end at word 11, so word 12 must stay untouched.
    EXPECT_EQ(ints[12], vdi_test::kSentinelInt);
    EXPECT_EQ(reals[12], -12345.0);
    EXPECT_EQ(standinErrorCount(), 0);
    EXPECT_EQ(sizeSteps + realSteps, 0);
  }
}

TEST_F(Preparation, EveryFailingCheckIsReportedInOrderAndTheModeGoesOn) {
  ints[0] = 0;
  ints[1] = -3;
  ints[2] = 3;
  prepare(1);
  ASSERT_EQ(standinErrorCount(), 3);
  // The value 0 fills its 22 columns as 21 spaces and the digit.
  EXPECT_EQ(vdi_test::trimmed(standinErrorText(0)),
            "The value nWDir=" + std::string(21, ' ') + "0 goes beyond limit. Valid range is nWDir=>1");
  EXPECT_EQ(vdi_test::trimmed(standinErrorText(1)),
            "The value nLeak=" + std::string(20, ' ') + "-3 goes beyond limit. Valid range is nLeak=>0");
  EXPECT_EQ(vdi_test::trimmed(standinErrorText(2)),
            "The value nSpec=" + std::string(21, ' ') +
                "3 goes beyond limits. Valid range is 1<=nSpec<=2");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(standinErrorLength(i), 400);
  // Failed checks do not stop mode 1: the size step still runs once, and ints[3] becomes 0 * -3 =
  // 0.
  EXPECT_EQ(sizeSteps, 1);
  EXPECT_EQ(realSteps, 0);
  EXPECT_EQ(ints[3], 0);
}

TEST_F(Preparation, ModeTwoDerivesRealParametersAndOtherModesNothing) {
  ints[0] = 2;
  ints[1] = 0;
  ints[2] = 1;
  // Mode 2 runs only the real step, copying ints[2] = 1 into reals[0].
  prepare(2);
  EXPECT_EQ(realSteps, 1);
  EXPECT_EQ(sizeSteps, 0);
  EXPECT_EQ(reals[0], 1.0);
  EXPECT_EQ(standinErrorCount(), 0);
  // Other modes still run the checks, so ints[0] = 0 gives exactly one error, but neither derive
  // step runs.
  for (int64_t mode : {7, -1, 4}) {
    SetUp();
    ints[0] = 0;
    ints[1] = 0;
    ints[2] = 1;
    prepare(mode);
    EXPECT_EQ(standinErrorCount(), 1) << "mode " << mode;
    EXPECT_EQ(sizeSteps + realSteps, 0) << "mode " << mode;
    EXPECT_EQ(ints[3], vdi_test::kSentinelInt);
    EXPECT_EQ(reals[0], -12345.0);
  }
}

struct RangeCase {
  int64_t value;
  const char* field;  // the 22 columns
};

TEST(RangeMessage, ValueIsRightJustifiedInTwentyTwoColumns) {
  const RangeCase cases[] = {
      {0, "                     0"},
      {-3, "                    -3"},
      {INT64_MIN, "  -9223372036854775808"},
      {INT64_MAX, "   9223372036854775807"},
      {12, "                    12"},
  };
  for (const RangeCase& c : cases) {
    char buffer[vdi::kRangeMessageLength + 1];
    // A guard byte past the 400 characters shows the message writes no further.
    buffer[vdi::kRangeMessageLength] = '#';
    vdi::buildRangeMessage(buffer, "The value n=", c.value, " goes beyond limit. Valid range is n=>1");
    const std::string text(buffer, vdi::kRangeMessageLength);
    const std::string second = " goes beyond limit. Valid range is n=>1";
    // The prefix takes columns 0 to 11, the value 12 to 33, the suffix starts at 34, and spaces
    // fill the rest up to 400.
    EXPECT_EQ(text.substr(0, 12), "The value n=");
    EXPECT_EQ(text.substr(12, 22), c.field);
    EXPECT_EQ(text.substr(34, second.size()), second);
    EXPECT_EQ(text.substr(34 + second.size()), std::string(400 - 34 - second.size(), ' '));
    EXPECT_EQ(buffer[vdi::kRangeMessageLength], '#') << "nothing past 400 characters";
  }
}

TEST(RangeMessage, BufferCarriesNothingFromTheLastMessage) {
  char buffer[vdi::kRangeMessageLength];
  std::memset(buffer, 'x', sizeof buffer);
  vdi::buildRangeMessage(buffer, "The value nWDir=", 0,
                         " goes beyond limit. Valid range is nWDir=>1");
  // Prefix 16 plus 22 value columns plus the 43-character suffix end at 81, so the 21 columns
  // before the digit and the 319 after the suffix must be blanks, not the old 'x'.
  EXPECT_EQ(std::string(buffer + 16, 21), std::string(21, ' '));
  EXPECT_EQ(std::string(buffer + 81, 319), std::string(319, ' '));
}

TEST(FixedMessage, PassesItsExactLength) {
  vdi_test::useFreshStandinHost();
  // The length passed is the string's own length: 13 for the first message, 37 for the second.
  vdi::reportFixedMessage("Capacity <= 0");
  vdi::reportFixedMessage("Integration time must be non-negative");
  ASSERT_EQ(standinErrorCount(), 2);
  EXPECT_EQ(standinErrorLength(0), 13);
  EXPECT_STREQ(standinErrorText(0), "Capacity <= 0");
  EXPECT_EQ(standinErrorLength(1), 37);
}

}  // namespace
