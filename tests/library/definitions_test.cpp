// Every model the library offers, read through MOD_DEF and MOD_PREP as a host
// reads it: names agree with the counts, the link layout follows its grammar,
// and the default attribute tables have one triple per variable and parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/library/library_definition.h"
#include "tests/support/layout_grammar.h"

namespace {

using vdi_host::Definition;

// Slot 0 stays nullptr so the table can be indexed directly by model index; slots 1 to 12 all hold
// a name, so every index in the loop must be found and must report exactly that type name.
TEST(Definitions, BuiltModelsAnswerUnderTheirFixedIndices) {
  const char* const built[13] = {nullptr,
                                 "VDI2078SYNTCLIM",
                                 "VDI2078CLIMATEFILE",
                                 "VDI2078FACE",
                                 "VDI2078SHADE_A",
                                 "VDI2078SHADE_C",
                                 "VDIWIND6",
                                 "VDIWALL",
                                 "VDIWALLSYM",
                                 "NEWVDI2078CLIMATEFILE",
                                 "VDISHADECF_A",
                                 "VDISHADECF_C",
                                 "VDI2078FACECLIMATEFILE"};
  for (int64_t index = 1; index <= 12; ++index) {
    Definition def;
    const bool found = def.read(index);
    EXPECT_EQ(found, built[index] != nullptr) << index;
    if (found) {
      EXPECT_EQ(def.typeName, built[index]);
    }
  }
}

TEST(Definitions, NamesAgreeWithTheCounts) {
  for (int64_t index = 1; index <= 12; ++index) {
    Definition def;
    if (!def.read(index)) continue;
    SCOPED_TRACE(def.typeName);
    // The parameter name list begins with one name per block other than CORE, ahead of the real
    // parameters; with three blocks, for example, the count starts at 2.
    int64_t variables = 0, parameters = def.nBlocks - 1;
    for (int64_t b = 0; b < def.nBlocks; ++b) {
      // Each block's link names follow its non-link variables in the same name list, so both
      // counts are added.
      variables += def.variablesOf(b) + def.nLinks[b];
      parameters += def.nRealPars[b];
      EXPECT_LE(def.nStateVars[b], def.nOwnVars[b]);
      EXPECT_LE(def.nGivenPars[b], def.nRealPars[b]);
    }
    // countNames stops at the first slot still holding the fill character, so this checks that
    // MOD_DEF wrote exactly as many names as the counts imply.
    EXPECT_EQ(def.countNames(def.variableNames), variables);
    EXPECT_EQ(def.countNames(def.parameterNames), parameters);
    EXPECT_EQ(def.countNames(def.blockNames), def.nBlocks);
    EXPECT_EQ(def.blockName(0), "CORE");
    EXPECT_EQ(def.nReserved, 0);
    EXPECT_EQ(def.version, 2.3002);
  }
}

TEST(Definitions, LinkLayoutFollowsItsGrammar) {
  for (int64_t index = 1; index <= 12; ++index) {
    Definition def;
    if (!def.read(index)) continue;
    SCOPED_TRACE(def.typeName);
    int64_t links = 0;
    for (int64_t b = 0; b < def.nBlocks; ++b) links += def.nLinks[b];
    // The grammar checker returns a list of problems it found, so an empty vector means the layout
    // conforms; it needs the CORE variable count to check the slot numbers that refer to CORE
    // names.
    EXPECT_EQ(vdi_test::layoutGrammarProblems(def.layout, def.layoutLength, def.nBlocks, links,
                                              def.variablesOf(0)),
              std::vector<std::string>{});
    // Asserted first so that the word just past layoutLength is inside the buffer; that word must
    // still be the fill word, which shows MOD_DEF wrote no more layout than it reported.
    ASSERT_LT(def.layoutLength, static_cast<int64_t>(def.layout.size()));
    EXPECT_EQ(def.layout[static_cast<size_t>(def.layoutLength)], vdi_host::kUnwrittenWord);
  }
}

TEST(Definitions, DefaultAttributesHaveOneTriplePerVariableAndParameter) {
  for (int64_t index = 1; index <= 12; ++index) {
    Definition def;
    if (!def.read(index)) continue;
    SCOPED_TRACE(def.typeName);
    int64_t entries = 0;
    for (int64_t b = 0; b < def.nBlocks; ++b) entries += def.variablesOf(b) + def.nRealPars[b];
    // Mode 0 and mode 3 must give identical tables, word for word and value for value.
    vdi_host::Attributes zero = vdi_host::readAttributes(index, 0);
    vdi_host::Attributes three = vdi_host::readAttributes(index, 3);
    EXPECT_EQ(zero.entries(), entries);
    EXPECT_EQ(zero.kinds, three.kinds);
    EXPECT_EQ(zero.values, three.values);
    for (int64_t e = 0; e < zero.entries(); ++e) {
      // Entry e occupies words 3e to 3e+2; the first kind is always 1, the other two are limited
      // to the listed kinds, and kind 0 always carries the value 9.0.
      const size_t i = static_cast<size_t>(3 * e);
      EXPECT_EQ(zero.kinds[i], 1) << "entry " << e;
      EXPECT_TRUE(zero.kinds[i + 1] == 0 || zero.kinds[i + 1] == 2 || zero.kinds[i + 1] == 3);
      EXPECT_TRUE(zero.kinds[i + 2] == 0 || zero.kinds[i + 2] == 2) << "entry " << e;
      if (zero.kinds[i + 1] == 0) {
        EXPECT_EQ(zero.values[i + 1], 9.0) << "entry " << e;
      }
      if (zero.kinds[i + 2] == 0) {
        EXPECT_EQ(zero.values[i + 2], 9.0) << "entry " << e;
      }
    }
  }
}

}  // namespace
