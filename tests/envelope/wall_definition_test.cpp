// Definitions and default attribute tables of the two walls, checked field by
// field against the host's view of them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "models/envelope/walls.h"
#include "tests/envelope/wall_host.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;
using vdi_test::nameArray;
using vdi_test::padded;
using wall_test::Wall;

// Expected output of one wall's definition routine. counts[0] holds the CORE block's counts and
// counts[1] the n block's, each in the eight kinds listed beside it. layout is matched word by
// word against linkLayout, and the word after it must stay untouched.
struct ExpectedDefinition {
  vdi::DefRoutine* routine;
  std::string typeName;
  std::vector<int64_t> counts[2];  // CORE, n: own, state, input, discrete, local, link, real, given
  std::vector<std::string> variables;
  std::vector<std::string> parameters;
  std::vector<int64_t> layout;
};

// Compared with VDIWALLSYM, VDIWALL has one more own, input and link entry (Qb, Tpb, Term_b), two
// more real parameters (R2, R3) and seven more layout words. The n block's counts are the same for
// both walls.
std::vector<ExpectedDefinition> expectedDefinitions() {
  return {
      {vdi::VDIWALLSYM_DEF,
       "VDIWALLSYM",
       {{2, 1, 1, 0, 0, 1, 3, 1}, {0, 0, 0, 0, 0, 0, 4, 4}},
       {"T", "Qa", "Tpa", "Term_a"},
       {"n", "A", "C1", "R1", "l", "lambda", "rho", "cp"},
       {1, 0, 3, 1, 99, 3, -1, 2, 0, 0}},
      {vdi::VDIWALL_DEF,
       "VDIWALL",
       {{3, 1, 2, 0, 0, 2, 5, 1}, {0, 0, 0, 0, 0, 0, 4, 4}},
       {"T", "Qa", "Qb", "Tpa", "Tpb", "Term_a", "Term_b"},
       {"n", "A", "C1korr", "R1", "R2", "R3", "l", "lambda", "rho", "cp"},
       {1, 0, 3, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}},
  };
}

// DefinitionCapture(30, 30) is taken here with 30-character name fields. Beyond each written
// value, the test checks that the word or character just past it still holds the fill ('#' or
// kSentinelInt), so any write past its range fails. The type name, for example, must be exactly 30
// padded characters followed by untouched '#'.
TEST(WallDefinition, EveryWrittenByteAndNothingElse) {
  for (const ExpectedDefinition& e : expectedDefinitions()) {
    SCOPED_TRACE(e.typeName);
    DefinitionCapture d(30, 30);
    d.call(e.routine);
    // Compares the stored version by its bit pattern, not by value, so a difference in the last
    // bit fails.
    uint64_t bits = 0;
    std::memcpy(&bits, &d.interfaceVersion, sizeof bits);
    EXPECT_EQ(bits, 0x400266CF41F212D7u);
    EXPECT_EQ(d.typeName, padded(e.typeName, 30) + std::string(8, '#'));
    EXPECT_EQ(d.layoutLength, static_cast<int64_t>(e.layout.size()));
    EXPECT_EQ(d.nBlocks, 2);
    EXPECT_EQ(d.nDerivedBlocks, 0);
    EXPECT_EQ(d.nReserved, 0);
    // Only two blocks are declared, so columns 2 to 7 of each kind's count row must keep the
    // sentinel.
    for (int kind = 0; kind < 8; ++kind) {
      EXPECT_EQ(d.counts[kind][0], e.counts[0][kind]) << "kind " << kind;
      EXPECT_EQ(d.counts[kind][1], e.counts[1][kind]) << "kind " << kind;
      for (int b = 2; b < 8; ++b) EXPECT_EQ(d.counts[kind][b], vdi_test::kSentinelInt);
    }
    // Guarantees that the index e.layout.size() read two lines below is in range.
    ASSERT_GT(d.linkLayout.size(), e.layout.size());
    for (size_t w = 0; w < e.layout.size(); ++w) EXPECT_EQ(d.linkLayout[w], e.layout[w]) << w;
    EXPECT_EQ(d.linkLayout[e.layout.size()], vdi_test::kSentinelInt);
    const std::string blocks = nameArray({"CORE", "n"}, 30);
    EXPECT_EQ(d.blockNames.substr(0, blocks.size()), blocks);
    EXPECT_EQ(d.blockNames[blocks.size()], '#');
    const std::string variables = nameArray(e.variables, 30);
    EXPECT_EQ(d.variableNamesText.substr(0, variables.size()), variables);
    EXPECT_EQ(d.variableNamesText[variables.size()], '#');
    const std::string parameters = nameArray(e.parameters, 30);
    EXPECT_EQ(d.parameterNamesText.substr(0, parameters.size()), parameters);
    EXPECT_EQ(d.parameterNamesText[parameters.size()], '#');
    EXPECT_EQ(d.untouched19, vdi_test::kSentinelInt);
    EXPECT_EQ(d.untouched20, vdi_test::kSentinelInt);
  }
}

// The routine sizes its names by the capture's second argument. The expected text is rebuilt by
// nameArray for each width, including 3, which is narrower than names such as "lambda" or
// "Term_a".
TEST(WallDefinition, NamesFollowTheFieldWidths) {
  for (const ExpectedDefinition& e : expectedDefinitions()) {
    SCOPED_TRACE(e.typeName);
    for (int64_t width : {int64_t{10}, int64_t{40}, int64_t{3}}) {
      DefinitionCapture d(20, width);
      d.call(e.routine);
      EXPECT_EQ(d.typeName.substr(0, 20), padded(e.typeName, 20));
      const std::string variables = nameArray(e.variables, static_cast<size_t>(width));
      EXPECT_EQ(d.variableNamesText.substr(0, variables.size()), variables);
      EXPECT_EQ(d.variableNamesText[variables.size()], '#');
      const std::string parameters = nameArray(e.parameters, static_cast<size_t>(width));
      EXPECT_EQ(d.parameterNamesText.substr(0, parameters.size()), parameters);
    }
  }
}

// ---------------------------------------------------------------------------

struct ExpectedAttribute {
  // Start value, kind of the lower bound, and lower bound.
  double start;
  int64_t lowerKind;
  double lower;
};

// Every triple has the leading kind 1 and no upper bound (kind 0, value 9.0).
std::vector<ExpectedAttribute> expectedAttributes(Wall w) {
  // The flow triple uses kind 0 with 9.0, the same pair as the missing upper bound, so a flow has
  // no lower bound either.
  const ExpectedAttribute temperature = {20.0, 2, -273.16};
  const ExpectedAttribute flow = {0.0, 0, 9.0};
  const ExpectedAttribute area = {5.3, 3, 0.0};
  const ExpectedAttribute capacity = {24800.0, 3, 0.0};
  const ExpectedAttribute r12 = {0.81, 3, 0.0};
  const ExpectedAttribute r3 = {0.03, 3, 0.0};
  const std::vector<ExpectedAttribute> layers = {
      {0.15, 3, 0.0}, {1.7, 3, 0.0}, {2400.0, 3, 0.0}, {880.0, 3, 0.0}};
  // Follows the variable list without Term_a/Term_b, then the real parameters without n. That
  // gives 10 triples for the one-sided wall and 14 for the two-sided one.
  std::vector<ExpectedAttribute> all;
  all.push_back(temperature);                           // T
  all.push_back(flow);                                  // Qa
  if (w == Wall::TwoSided) all.push_back(flow);         // Qb
  all.push_back(temperature);                           // Tpa
  if (w == Wall::TwoSided) all.push_back(temperature);  // Tpb
  all.push_back(area);
  all.push_back(capacity);
  all.push_back(r12);  // R1
  if (w == Wall::TwoSided) {
    all.push_back(r12);  // R2
    all.push_back(r3);
  }
  for (const ExpectedAttribute& layer : layers) all.push_back(layer);
  return all;
}

TEST(WallAttributes, ModesZeroAndThreeCopyTheTablesWithoutChecks) {
  for (Wall w : {Wall::OneSided, Wall::TwoSided}) {
    for (int64_t mode : {int64_t{0}, int64_t{3}}) {
      SCOPED_TRACE(testing::Message() << "wall " << static_cast<int>(w) << " mode " << mode);
      vdi_test::useFreshStandinHost();
      const std::vector<ExpectedAttribute> expected = expectedAttributes(w);
      const size_t words = 3 * expected.size();
      std::vector<int64_t> intPars(words + 3, wall_test::kSentinelWord);
      intPars[0] = 0;  // n = 0 would fail the size check
      std::vector<double> realPars(words + 3, wall_test::kSentinel);
      wall_test::prepare(w, mode, intPars.data(), realPars.data());
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(intPars[3 * i], 1) << i;
        EXPECT_EQ(intPars[3 * i + 1], expected[i].lowerKind) << i;
        EXPECT_EQ(intPars[3 * i + 2], 0) << i;
        EXPECT_EQ(realPars[3 * i], expected[i].start) << i;
        EXPECT_EQ(realPars[3 * i + 1], expected[i].lower) << i;
        EXPECT_EQ(realPars[3 * i + 2], 9.0) << i;
      }
      // The three words past the tables must keep their sentinels, so the routine wrote nothing
      // beyond them.
      for (size_t i = words; i < words + 3; ++i) {
        EXPECT_EQ(intPars[i], wall_test::kSentinelWord);
        EXPECT_EQ(realPars[i], wall_test::kSentinel);
      }
      // Shows the mode did not go through the host, which is what lets it skip the n = 0 size
      // check.
      EXPECT_EQ(standinCallCount(), 0);
    }
  }
}

}  // namespace
