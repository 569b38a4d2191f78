// The definition record of VDI2078SYNTCLIM as the host reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "models/climate/syntclim.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;
using vdi_test::kSentinelInt;
using vdi_test::padded;
using vdi_test::words;

// The 94 names in definition order: 22 own variables, then 69 locals, then the 3 links. The
// adjacent literals join into one text, so each literal ends in a space to keep its last name
// apart from the next literal's first.
const std::vector<std::string> kVariableNames = words(
    // own variables
    "PAir2 TAir2 TAirpart1 TAirpart2 XAir2 HumAir WindDir WindVelRef WindX WindY TGround TSky "
    "IDirNorm IDiffHor1 IDiffHor0 ElevSun ElevSunMax WindDir2 ssw SolarTime AzimutSun "
    "CosAzimutSun "
    // locals
    "SkyCover PAirLoc TAirLoc XAirLoc RelHumLoc RelHumTry a1 a2 a3 Pc Psky Pgrd PSat J JPrime "
    "JSol MOZ DayInYear Year MonthInYear Declination DaysSimulated SimDayStart DayInFourYears "
    "DayFrom1901 rs qamatm qam PdiffHor1 PdiffHor0 PdiffHorSsw fb TL Hour HourMinSum RdiffKlar "
    "RdiffBed ysr DeltaT Seconds TimeHr R180 Rwbl0 Rwbl1 Rwbl Rwbln CosX Rx GroundRefl Rcorr "
    "PdiffKlaF PdiffKlaF1 PdiffBedF PdiffBedF0 PdiffFNoRefl PdiffFTot delta tDryMaxUse "
    "firstTerm secondTerm zgl Omega E0 PdirNorm1 PdirHorSsw SolTime SinElevSun pVapMax humRatio "
    // links
    "DataOut SunPosition SunTime");

// The size parameter months comes first and the monthly humratGiven last, with the 34 scalar real
// parameters between them.
const std::vector<std::string> kParameterNames = words(
    "months pAtm CleartDryMean CleartDryAmpl ClearhrMaxTemp ClearhrMinTemp CloudtDryMean "
    "CloudtDryAmpl CloudhrMaxTemp CloudhrMinTemp nDaysStartup nDaysRamp tLinke tLinke_std_dev "
    "StartupdegreeCloudiness degreeCloudiness solPosDayInYear xAirGiven tWetBulb dominDir "
    "avgWindVel HeightRef a_exp a0_coeff WinIncl WinAzim Height Lat Long LongTimezone TCalc "
    "deg2rad rad2deg avgWindX avgWindY humratGiven");

// Checks the header words of the definition record, and that two words the routine must not write
// keep the sentinel the capture starts from.
TEST(SyntclimDefinition, HeaderFieldsAndCounts) {
  DefinitionCapture def;
  def.call(vdi::VDI2078SYNTCLIM_DEF);

  uint64_t bits;
  // Comparing the raw bit pattern checks the version word exactly, so even a one-bit difference
  // fails where a floating-point comparison might not.
  std::memcpy(&bits, &def.interfaceVersion, sizeof bits);
  EXPECT_EQ(bits, 0x400266CF41F212D7u);
  EXPECT_EQ(def.typeName.substr(0, 30), padded("VDI2078SYNTCLIM", 30));
  // The 8 characters past the 30-character field must stay '#', so the name is written without
  // running past its length.
  EXPECT_EQ(def.typeName.substr(30), std::string(8, '#'));
  // 37 words in all: 4 header words, 18 for DataOut, 6 for SunPosition, 8 for SunTime and a
  // closing 0, as EveryLayoutWord lists them.
  EXPECT_EQ(def.layoutLength, 37);
  EXPECT_EQ(def.nBlocks, 2);
  EXPECT_EQ(def.nDerivedBlocks, 1);
  EXPECT_EQ(def.nReserved, 0);
  EXPECT_EQ(def.untouched19, kSentinelInt);
  EXPECT_EQ(def.untouched20, kSentinelInt);

  // CORE, months; the third element stays as the host left it.
  const int64_t expected[8][3] = {
      {22, 0, kSentinelInt}, {0, 0, kSentinelInt},  {0, 0, kSentinelInt},
      {0, 0, kSentinelInt},  {69, 0, kSentinelInt}, {3, 0, kSentinelInt},
      {34, 1, kSentinelInt}, {30, 1, kSentinelInt}};
  for (int kind = 0; kind < 8; ++kind) {
    for (int block = 0; block < 3; ++block) {
      // Streaming kind and block into the message points any mismatch at its cell of the 8 by 3
      // table.
      EXPECT_EQ(def.counts[kind][block], expected[kind][block]) << kind << " " << block;
    }
  }
  EXPECT_EQ(def.blockName(0), padded("CORE", 30));
  EXPECT_EQ(def.blockName(1), padded("months", 30));
  // Only two blocks exist, so the third name slot keeps its fill.
  EXPECT_EQ(def.blockName(2), std::string(30, '#'));
}

TEST(SyntclimDefinition, NamesMatchTheCounts) {
  DefinitionCapture def;
  def.call(vdi::VDI2078SYNTCLIM_DEF);
  // ASSERT rather than EXPECT, because a wrong list length would make every index comparison below
  // meaningless.
  ASSERT_EQ(kVariableNames.size(), 94u);  // 22 + 69 + 3
  ASSERT_EQ(kParameterNames.size(), 36u);  // 1 + 34 + 1
  for (size_t i = 0; i < kVariableNames.size(); ++i) {
    EXPECT_EQ(def.variableName(static_cast<int64_t>(i)), padded(kVariableNames[i], 30)) << i;
  }
  // The slot after the last variable stays filled with '#', so the routine writes exactly 94
  // names.
  EXPECT_EQ(def.variableName(94), std::string(30, '#'));
  for (size_t i = 0; i < kParameterNames.size(); ++i) {
    EXPECT_EQ(def.parameterName(static_cast<int64_t>(i)), padded(kParameterNames[i], 30)) << i;
  }
  EXPECT_EQ(def.parameterName(36), std::string(30, '#'));
}

TEST(SyntclimDefinition, EveryLayoutWord) {
  DefinitionCapture def;
  def.call(vdi::VDI2078SYNTCLIM_DEF);
  const std::vector<int64_t> layout = {
      1, 2, 2, 1,                                                                  // header
      3, 1, 99, 1, 2, 5, 6, 11, 12, 9, 10, 13, 15, 14, 16, 21, 19, 0,               // DataOut
      3, 1, 99, 16, 21, 0,                                                         // SunPosition
      3, 1, 99, 16, 21, 20, 17, 0,                                                 // SunTime
      0};
  // Each link entry is 3, 1, 99, then 1-based variable numbers, then 0. DataOut's members sit at
  // words 7 to 20, SunPosition's at 25 and 26, and SunTime's at 31 to 34.
  EXPECT_EQ(def.layout(), layout);
  // Word 37, just past the layout length, must keep the sentinel.
  EXPECT_EQ(def.linkLayout[37], kSentinelInt);

  // The members name the quantities of the weather record in its order.
  const char* const dataOut[] = {"PAir2",   "TAir2",    "XAir2",     "HumAir",   "TGround",
                                 "TSky",    "WindX",    "WindY",     "IDirNorm", "IDiffHor0",
                                 "IDiffHor1", "ElevSun", "AzimutSun", "ssw"};
  for (int m = 0; m < 14; ++m) {
    // Members are 1-based, hence the minus one: word 9 holds 5, and variableName(4) is XAir2, the
    // third quantity listed.
    EXPECT_EQ(vdi_test::trimmed(def.variableName(def.linkLayout[7 + m] - 1)), dataOut[m]);
  }
  const char* const sunTime[] = {"ElevSun", "AzimutSun", "SolarTime", "ElevSunMax"};
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(vdi_test::trimmed(def.variableName(def.linkLayout[31 + m] - 1)), sunTime[m]);
  }
}

// Type and name fields of other lengths: a length under the text's length truncates it, and a
// longer one pads it.
TEST(SyntclimDefinition, FieldLengthsTruncateAndPad) {
  struct Case {
    int64_t typeLength, nameLength;
  };
  for (const Case c : {Case{10, 10}, Case{20, 40}, Case{15, 3}}) {
    DefinitionCapture def(c.typeLength, c.nameLength);
    def.call(vdi::VDI2078SYNTCLIM_DEF);
    const size_t t = static_cast<size_t>(c.typeLength), n = static_cast<size_t>(c.nameLength);
    // With length 10 the 15-character type name is cut to its first 10 characters, and the 8
    // characters after the field still stay '#'.
    EXPECT_EQ(def.typeName.substr(0, t), padded("VDI2078SYNTCLIM", t));
    EXPECT_EQ(def.typeName.substr(t), std::string(8, '#'));
    EXPECT_EQ(def.blockName(1), padded("months", n));
    const auto at = [](const char* name) {
      return std::find(kVariableNames.begin(), kVariableNames.end(), name) - kVariableNames.begin();
    };
    EXPECT_EQ(def.variableName(at("PdirHorSsw")), padded("PdirHorSsw", n));
    EXPECT_EQ(def.variableName(93), padded("SunTime", n));
    EXPECT_EQ(def.parameterName(14), padded("StartupdegreeCloudiness", n));
    // Names are packed at a stride of the name length, so slot 94 begins at 94 n and must remain
    // '#'.
    EXPECT_EQ(def.variableNamesText.substr(94 * n, n), std::string(n, '#'));
  }
}

TEST(SyntclimDefinition, EveryCallWritesTheSame) {
  DefinitionCapture first, second;
  first.call(vdi::VDI2078SYNTCLIM_DEF);
  // A second call on the same capture must land on the same bytes rather than append or shift
  // anything.
  second.call(vdi::VDI2078SYNTCLIM_DEF);
  second.call(vdi::VDI2078SYNTCLIM_DEF);
  EXPECT_EQ(first.variableNamesText, second.variableNamesText);
  EXPECT_EQ(first.parameterNamesText, second.parameterNamesText);
  EXPECT_EQ(first.linkLayout, second.linkLayout);
}

}  // namespace
