// The definition writer on a small fixture model: text rules, counts and layout.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/model_records.h"
#include "tests/support/layout_grammar.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;

const char* const kBlocks[] = {"CORE", "nLeak"};
// Eight count kinds per block. The writer emits them transposed, read back as counts[kind][block].
const vdi::BlockCounts kCounts[] = {
    {2, 1, 1, 0, 1, 2, 2, 1},
    {1, 0, 0, 0, 0, 1, 1, 1},
};
// CORE: own, input, local, links; nLeak: own, link.
const char* const kVariables[] = {"Temperature", "HeatFlow", "TSurface", "Scratch",
                                  "Term_a", "SunLink", "PGroundLeak", "Out2SepLeak"};
const char* const kParameters[] = {"nLeak", "Area", "derivedArea",
                                   "AVeryLongParameterNameOfThirtyFive"};
// 24 entries, checked against the layout grammar in the last test.
const int64_t kLayout[] = {1, 0, 3, 1, 99, 3, -1, 2, 0, 3, 1, 99, 1, -3, 0,
                           3, 2, 99, 2, 1, 1, -3, 0, 0};

// Two blocks, one of them derived. The name arrays carry their sizes through countOf; the
// remaining tables are null with zero counts.
const vdi::ModelDescription kFixture = {
    "FIXTUREMODEL", 2, 1, kBlocks, kCounts, kVariables, vdi::countOf(kVariables), kParameters,
    vdi::countOf(kParameters), kLayout, vdi::countOf(kLayout), nullptr, 0, nullptr, 0, nullptr,
    nullptr, nullptr};

// Adapts the writer to the definition-call signature that DefinitionCapture invokes.
void fixtureDef(VDI_DEF_PARAMS) { vdi::writeModelDefinition(kFixture, VDI_DEF_ARGS); }

TEST(DefinitionWriter, WritesEveryFieldOfTheRecord) {
  DefinitionCapture def;
  def.call(fixtureDef);
  uint64_t bits;
  // The version double is compared through its bit pattern.
  std::memcpy(&bits, &def.interfaceVersion, sizeof bits);
  EXPECT_EQ(bits, 0x400266CF41F212D7u);
  EXPECT_EQ(def.typeName.substr(0, 30), "FIXTUREMODEL" + std::string(18, ' '));
  // The '#' fill just past the 30-character field must survive, so the writer stays within the
  // field.
  EXPECT_EQ(def.typeName.substr(30), std::string(8, '#')) << "nothing past the field";
  EXPECT_EQ(def.layoutLength, 24);
  EXPECT_EQ(def.nBlocks, 2);
  EXPECT_EQ(def.nDerivedBlocks, 1);
  EXPECT_EQ(def.nReserved, 0);
  // This is kCounts transposed into kind-by-block order.
  const int64_t expected[8][2] = {{2, 1}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 1}, {2, 1}, {1, 1}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(def.counts[k][0], expected[k][0]) << "count kind " << k;
    EXPECT_EQ(def.counts[k][1], expected[k][1]) << "count kind " << k;
    // Only nBlocks columns are written; the third keeps the sentinel.
    EXPECT_EQ(def.counts[k][2], vdi_test::kSentinelInt) << "no third block";
  }
  EXPECT_EQ(def.layout(), std::vector<int64_t>(std::begin(kLayout), std::end(kLayout)));
  // The slot after the 24 layout values stays untouched.
  EXPECT_EQ(def.linkLayout[24], vdi_test::kSentinelInt);
  EXPECT_EQ(def.blockName(0), "CORE" + std::string(26, ' '));
  EXPECT_EQ(def.blockName(1), "nLeak" + std::string(25, ' '));
  EXPECT_EQ(def.variableNames(8),
            std::vector<std::string>(std::begin(kVariables), std::end(kVariables)));
  // The ninth 30-character name slot still holds the capture's '#' fill.
  EXPECT_EQ(def.variableName(8), std::string(30, '#'));
  EXPECT_EQ(def.untouched19, vdi_test::kSentinelInt);
  EXPECT_EQ(def.untouched20, vdi_test::kSentinelInt);
}

TEST(DefinitionWriter, NamesAreThirtyCharacterTextsCutOrFilledToTheField) {
  // The 35-character parameter name is a 30-character text; a 40-character field
  // receives it with ten more blanks.
  DefinitionCapture wide(20, 40);
  // The two constructor arguments set the type-name width and the name-field width, as the checks
  // below show.
  wide.call(fixtureDef);
  EXPECT_EQ(wide.typeName.substr(0, 20), "FIXTUREMODEL        ");
  EXPECT_EQ(wide.parameterName(0), "nLeak" + std::string(35, ' '));
  EXPECT_EQ(wide.parameterName(3), std::string("AVeryLongParameterNameOfThirty") + std::string(10, ' '));
  EXPECT_EQ(wide.variableName(0), "Temperature" + std::string(29, ' '));

  DefinitionCapture narrow(5, 10);
  narrow.call(fixtureDef);
  // A 5-character type field cuts the name, and the fill beyond it is untouched.
  EXPECT_EQ(narrow.typeName.substr(0, 13), "FIXTU########");
  EXPECT_EQ(narrow.variableName(0), "Temperatur");
  EXPECT_EQ(narrow.variableName(1), "HeatFlow  ");
  EXPECT_EQ(narrow.parameterName(3), "AVeryLongP");
  EXPECT_EQ(narrow.blockName(1), "nLeak     ");
  // Offset 80 is the ninth 10-character slot (8 × 10), which no name reaches.
  EXPECT_EQ(narrow.variableNamesText.substr(80, 10), std::string(10, '#'));
}

TEST(DefinitionWriter, ZeroLengthFieldsAreLeftAlone) {
  DefinitionCapture none(0, 0);
  none.call(fixtureDef);
  EXPECT_EQ(none.typeName, std::string(8, '#'));
  // Zero-width text fields are skipped, but every numeric field is still written.
  EXPECT_EQ(none.layoutLength, 24) << "the numeric fields are still written";
}

// The rules that tie names to counts and the layout grammar, checked on what
// the writer wrote.
TEST(DefinitionWriter, WrittenRecordFollowsTheCountRulesAndTheLayoutGrammar) {
  DefinitionCapture def;
  def.call(fixtureDef);
  // Parameters are counted as nBlocks - 1 plus the real counts of each block; for the fixture this
  // comes to four names, the last being the long one.
  int64_t names = 0, parameters = def.nBlocks - 1, links = 0;
  for (int64_t b = 0; b < def.nBlocks; ++b) {
    names += def.counts[vdi_test::kOwn][b] + def.counts[vdi_test::kInput][b] +
             def.counts[vdi_test::kDiscrete][b] + def.counts[vdi_test::kLocal][b] +
             def.counts[vdi_test::kLink][b];
    parameters += def.counts[vdi_test::kReal][b];
    links += def.counts[vdi_test::kLink][b];
  }
  EXPECT_EQ(def.variableNames(names).back(), "Out2SepLeak");
  EXPECT_EQ(def.variableName(names), std::string(30, '#'));
  EXPECT_EQ(def.parameterName(parameters - 1).substr(0, 5), "AVery");
  EXPECT_EQ(def.parameterName(parameters), std::string(30, '#'));
  // Block 0's variables exclude its link names; the grammar check takes this count separately.
  const int64_t coreVariables = def.counts[vdi_test::kOwn][0] + def.counts[vdi_test::kInput][0] +
                                def.counts[vdi_test::kDiscrete][0] + def.counts[vdi_test::kLocal][0];
  // An empty problem list means the written layout obeys the grammar for these counts.
  EXPECT_EQ(vdi_test::layoutGrammarProblems(def.linkLayout, def.layoutLength, def.nBlocks, links,
                                            coreVariables),
            std::vector<std::string>{});
}

}  // namespace
