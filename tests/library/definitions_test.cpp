// Every model the library offers, read through MOD_DEF and MOD_PREP as a host
// reads it: names agree with the counts, the link layout follows its grammar,
// and the default attribute tables have one triple per variable and parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/library/library_definition.h"

namespace {

using vdi_host::Definition;

TEST(Definitions, BuiltModelsAnswerUnderTheirFixedIndices) {
  const char* const built[13] = {nullptr, "VDI2078SYNTCLIM", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, "VDIWALL", "VDIWALLSYM", nullptr, nullptr, nullptr,
                                 nullptr};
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
    int64_t variables = 0, parameters = def.nBlocks - 1;
    for (int64_t b = 0; b < def.nBlocks; ++b) {
      variables += def.nOwnVars[b] + def.nInputs[b] + def.nDiscreteVars[b] + def.nLocalVars[b] +
                   def.nLinks[b];
      parameters += def.nRealPars[b];
      EXPECT_LE(def.nStateVars[b], def.nOwnVars[b]);
      EXPECT_LE(def.nGivenPars[b], def.nRealPars[b]);
    }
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
    const std::vector<int64_t>& w = def.layout;
    ASSERT_GE(def.layoutLength, 3);
    ASSERT_LE(def.layoutLength, static_cast<int64_t>(w.size()));
    EXPECT_EQ(w[static_cast<size_t>(def.layoutLength)], vdi_host::kUnwrittenWord);
    const bool residualForm = w[1] == 0;
    size_t at = residualForm ? 2 : 4;
    if (!residualForm) {
      EXPECT_EQ((std::vector<int64_t>{w[0], w[1], w[2], w[3]}), (std::vector<int64_t>{1, 2, 2, 1}));
    }
    EXPECT_EQ(w[0], 1);
    // CORE's non-link variables, which a CORE-owned slot may name.
    const int64_t coreVariables =
        def.nOwnVars[0] + def.nInputs[0] + def.nDiscreteVars[0] + def.nLocalVars[0];
    int64_t links = 0;
    while (w[at] == 3) {
      const int64_t owner = w[at + 1];
      EXPECT_GE(owner, 1);
      EXPECT_LE(owner, def.nBlocks);
      EXPECT_EQ(w[at + 2], 99);
      at += 3;
      int64_t members = 0;
      while (w[at] != 0) {
        if (owner == 1) {
          const int64_t slot = w[at];
          if (slot == -1 || slot == -2) {
            EXPECT_GT(members, 0) << "a flow marker follows a member";
            ++at;
            EXPECT_GE(w[at], 1);
            EXPECT_LE(w[at], coreVariables);
          } else if (slot == -3) {
            EXPECT_GT(members, 0);
          } else {
            EXPECT_GE(slot, 1);
            EXPECT_LE(slot, coreVariables);
            ++members;
          }
          ++at;
        } else {
          EXPECT_GE(w[at], 1);  // block number, then number or marker
          at += 2;
          ++members;
        }
        ASSERT_LT(at, static_cast<size_t>(def.layoutLength));
      }
      EXPECT_GT(members, 0);
      ++at;
      ++links;
    }
    int64_t declared = 0;
    for (int64_t b = 0; b < def.nBlocks; ++b) declared += def.nLinks[b];
    EXPECT_EQ(links, declared);
    EXPECT_EQ(w[at], 0);
    EXPECT_EQ(static_cast<int64_t>(at) + 1, def.layoutLength);
  }
}

TEST(Definitions, DefaultAttributesHaveOneTriplePerVariableAndParameter) {
  for (int64_t index = 1; index <= 12; ++index) {
    Definition def;
    if (!def.read(index)) continue;
    SCOPED_TRACE(def.typeName);
    int64_t entries = 0;
    for (int64_t b = 0; b < def.nBlocks; ++b) {
      entries += def.nOwnVars[b] + def.nInputs[b] + def.nDiscreteVars[b] + def.nLocalVars[b] +
                 def.nRealPars[b];
    }
    vdi_host::Attributes zero = vdi_host::readAttributes(index, 0);
    vdi_host::Attributes three = vdi_host::readAttributes(index, 3);
    EXPECT_EQ(zero.entries(), entries);
    EXPECT_EQ(zero.kinds, three.kinds);
    EXPECT_EQ(zero.values, three.values);
    for (int64_t e = 0; e < zero.entries(); ++e) {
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
