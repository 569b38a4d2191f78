// The definition records and default attribute tables of the two climate-file
// models as the host reads them, field by field.  The expected names, layouts
// and attributes are written out in the models' own notation here and parsed.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "models/climate/climate_file.h"
#include "tests/climate/climate_file_fixture.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;
using vdi_test::kSentinelInt;
using vdi_test::padded;
using vdi_test::parseAttributes;
using vdi_test::words;
using Entry = vdi_test::AttributeEntry;

// Each case carries one model's entry points and the whole expected result of its definition
// routine, so every test below runs once per model and differs only in these data.
struct ModelCase {
  const char* typeName;
  vdi::DefRoutine* def;
  vdi::PrepRoutine* prep;
  // Must equal layout.size(); LinkLayoutWordByWord asserts this before comparing word by word.
  int64_t layoutLength;
  int64_t counts[8];  // own, states, inputs, discrete, locals, links, real, given
  // Space-separated, in the order of counts: own variables, inputs, discrete, locals, then the
  // link names; states come nowhere because both cases count zero of them.
  const char* variableNames;
  const char* parameterNames;
  // After each link's three leading words come 1-based positions in variableNames, closed by 0,
  // and a lone 0 ends the table; in the new model 19 is PAir and 30 is dTAirSky.
  std::vector<int64_t> layout;
  // Entries are "name start [range]" separated by semicolons and read by parseAttributes; a name
  // without a bracket, such as dTAirSky, has no range.
  const char* attributes;
};

// 18 + 12 + 1 + 17 gives 48 non-link variables; with 5 links that is 53 names, and 48 + 12
// parameters gives 60 attribute entries. The layout has 4 + 15 + 17 + 6 + 8 + 5 + 1 = 56 words.
const ModelCase kNewClimateFile = {
    "NEWVDI2078CLIMATEFILE",
    vdi::NEWVDI2078CLIMATEFILE_DEF,
    vdi::NEWVDI2078CLIMATEFILE_PREP,
    56,
    {18, 0, 12, 1, 17, 5, 12, 9},
    "PAir2 TAir2 XAir2 HumAir TGround TSky WindX2 WindY2 WindDir2 WindVel2 WindVRef2 IDirNorm2 "
    "IDiffHor2 SkyCover2 ElevSun AzimutSun SolarTime ElevSunMax "
    "PAir TAir XAir RelHum WindDir WindVelRef WindX WindY IDirNorm IDiffHor SkyCover dTAirSky "
    "Dummy2 "
    "PSat PVap DayNr DayInYear DayInFourYears DayFrom1901 Hour Seconds TimeHr Declination B E "
    "Omega SolTime Dummy1 SinElevSun CosAzimSun "
    "DataIn DataOut SunPosition SunTime TempDiff",
    "Lat Long LongTimezone HeightRef Height a_exp a0_coeff PAtm TSkyModel deg2rad rad2deg "
    "WindCoeff",
    {1, 2, 2, 1,                                                           // header
     3, 1, 99, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0,              // DataIn
     3, 1, 99, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 15, 16, 14, 0,              // DataOut
     3, 1, 99, 15, 16, 0,                                                  // SunPosition
     3, 1, 99, 15, 16, 17, 18, 0,                                          // SunTime
     3, 1, 99, 30, 0,                                                      // TempDiff
     0},
    "PAir2 1325 [>0]; TAir2 20 [>=-273.16]; XAir2 594 [>=0]; HumAir 0.073 [>=0]; "
    "TGround 20 [>=-273.16]; TSky 15 [>=-273.16]; WindX2 1 [>=0]; WindY2 1 [>=0]; "
    "WindDir2 0 [0..360]; WindVel2 1 [>=0]; WindVRef2 1 [>=0]; IDirNorm2 0 [>=0]; "
    "IDiffHor2 0 [>=0]; SkyCover2 -1 [-1..100]; ElevSun 27 [-90..90]; "
    "AzimutSun 26.05 [-180..180]; SolarTime 13.54 [0..24]; ElevSunMax 27 [-24..204]; "
    "PAir 1325 [>=-50000]; TAir 20 [>=-273.16]; XAir 594 [>=0]; RelHum 50 [0..100]; "
    "WindDir 0 [0..360]; WindVelRef 1 [>=0]; WindX 1 [>=0]; WindY 1 [>=0]; IDirNorm 0 [>=0]; "
    "IDiffHor 0 [>=0]; SkyCover -1 [-1..100]; dTAirSky 5; "
    "Dummy2 13.54 [-24..24]; "
    "PSat 2365 [>0]; PVap 1182 [>0]; DayNr 80 [1..366]; DayInYear 80 [1..366]; "
    "DayInFourYears 80 [1..366]; DayFrom1901 80 [1..366]; Hour 14 [0..24]; "
    "Seconds 86400 [>=0]; TimeHr 0; Declination -0.007; B -0.017; E -7.84; Omega 0.402; "
    "SolTime 13.54 [0..24]; Dummy1 0; SinElevSun 0.454 [-1..1]; CosAzimSun 0.898 [-1..1]; "
    "Lat 60 [-90..90]; Long -25 [-180..180]; LongTimezone -30 [-180..180]; "
    "HeightRef 10 [>=0]; Height 6 [>=0]; a_exp 0.1 [>0]; a0_coeff 1 [>0]; PAtm 101325 [>0]; "
    "TSkyModel 2 [1..2]; deg2rad 0.0175 [>0]; rad2deg 57.296 [>0]; WindCoeff 1 [>0]",
};

// 19 own and 12 inputs give 31 non-link variables, 36 names with the links, and 44 attribute
// entries with 13 parameters. DataOut lists one more position than in the new model, so the layout
// is 57 words.
const ModelCase kClimateFile = {
    "VDI2078CLIMATEFILE",
    vdi::VDI2078CLIMATEFILE_DEF,
    vdi::VDI2078CLIMATEFILE_PREP,
    57,
    {19, 0, 12, 0, 0, 5, 13, 10},
    "PAir2 TAir2 XAir2 HumAir TGround TSky WindX2 WindY2 WindDir2 WindVel2 WindVRef2 IDirNorm2 "
    "IDiffHor2 IDiffHor1 ElevSun AzimutSun ssw SolarTime ElevSunMax "
    "PAir TAir XAir RelHum WindDir WindVelRef WindX WindY IDirNorm IDiffHor SkyCover dTAirSky "
    "DataIn DataOut SunPosition SunTime TempDiff",
    "Lat Long LongTimezone HeightRef Height a_exp a0_coeff PAtm TSkyModel TSkyFile deg2rad "
    "rad2deg WindCoeff",
    {1, 2, 2, 1,                                                           // header
     3, 1, 99, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0,              // DataIn
     3, 1, 99, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 0,          // DataOut
     3, 1, 99, 15, 16, 0,                                                  // SunPosition
     3, 1, 99, 15, 16, 18, 19, 0,                                          // SunTime
     3, 1, 99, 31, 0,                                                      // TempDiff
     0},
    "PAir2 1325 [>0]; TAir2 20 [>=-273.16]; XAir2 594 [>=0]; HumAir 0.073 [>=0]; "
    "TGround 20 [>=-273.16]; TSky 15 [>=-273.16]; WindX2 1 [>=0]; WindY2 1 [>=0]; "
    "WindDir2 0 [0..360]; WindVel2 1 [>=0]; WindVRef2 1 [>=0]; IDirNorm2 0 [>=0]; "
    "IDiffHor2 0 [>=0]; IDiffHor1 0 [>=0]; ElevSun 27 [-90..90]; AzimutSun 26.05 [-180..180]; "
    "ssw 0 [0..1]; SolarTime 13.54 [0..24]; ElevSunMax 27 [-24..204]; "
    "PAir 1325 [>=-50000]; TAir 20 [>=-273.16]; XAir 594 [>=0]; RelHum 50 [0..100]; "
    "WindDir 0 [0..360]; WindVelRef 1 [>=0]; WindX -300; WindY 300; IDirNorm 0 [>=0]; "
    "IDiffHor 0 [>=0]; SkyCover -1 [-1..100]; dTAirSky 5; "
    "Lat 60 [-90..90]; Long -25 [-180..180]; LongTimezone -30 [-180..180]; "
    "HeightRef 10 [>=0]; Height 6 [>=0]; a_exp 0.1 [>0]; a0_coeff 1 [>0]; PAtm 101325 [>0]; "
    "TSkyModel 2 [1..2]; TSkyFile 0 [0..1]; deg2rad 0.0175 [>0]; rad2deg 57.296 [>0]; "
    "WindCoeff 1 [>0]",
};

// No set-up of its own: each test makes a fresh DefinitionCapture and calls the definition routine
// itself.
class ClimateFileDefinition : public ::testing::TestWithParam<const ModelCase*> {};

TEST_P(ClimateFileDefinition, HeaderFieldsCountsAndBlock) {
  const ModelCase& m = *GetParam();
  DefinitionCapture def;
  def.call(m.def);
  uint64_t bits;
  // Comparing the raw bits makes the check exact, with no tolerance.
  std::memcpy(&bits, &def.interfaceVersion, sizeof bits);
  EXPECT_EQ(bits, 0x400266CF41F212D7u);  // the double nearest to 2.3002
  EXPECT_EQ(def.typeName.substr(0, 30), padded(m.typeName, 30));
  // The eight characters after the 30-character name must still be '#', so the routine writes at
  // most 30.
  EXPECT_EQ(def.typeName.substr(30), std::string(8, '#'));
  EXPECT_EQ(def.layoutLength, m.layoutLength);
  EXPECT_EQ(def.nBlocks, 1);
  EXPECT_EQ(def.nDerivedBlocks, 0);
  EXPECT_EQ(def.nReserved, 0);
  // Header words the routine must leave alone keep the capture's sentinel.
  EXPECT_EQ(def.untouched19, kSentinelInt);
  EXPECT_EQ(def.untouched20, kSentinelInt);
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_EQ(def.counts[kind][0], m.counts[kind]) << "count kind " << kind;
    // Only the first word of each count pair may be written.
    EXPECT_EQ(def.counts[kind][1], kSentinelInt) << "count kind " << kind;
  }
  EXPECT_EQ(def.blockName(0), padded("CORE", 30));
  // A second block name left all '#' shows exactly one block was written.
  EXPECT_EQ(def.blockName(1), std::string(30, '#'));
}

TEST_P(ClimateFileDefinition, NamesInOrderThenUntouched) {
  const ModelCase& m = *GetParam();
  DefinitionCapture def;
  def.call(m.def);
  const std::vector<std::string> variables = words(m.variableNames);
  const std::vector<std::string> parameters = words(m.parameterNames);
  // The state count, index 1, is left out; it is zero in both cases, so the sum is unchanged.
  const int64_t nonLink = m.counts[0] + m.counts[2] + m.counts[3] + m.counts[4];
  ASSERT_EQ(static_cast<int64_t>(variables.size()), nonLink + m.counts[5]);
  ASSERT_EQ(static_cast<int64_t>(parameters.size()), m.counts[6]);
  for (size_t i = 0; i < variables.size(); ++i) {
    EXPECT_EQ(def.variableName(static_cast<int64_t>(i)), padded(variables[i], 30)) << i;
  }
  // The name slot one past the last must be untouched, which catches an extra name.
  EXPECT_EQ(def.variableName(static_cast<int64_t>(variables.size())), std::string(30, '#'));
  for (size_t i = 0; i < parameters.size(); ++i) {
    EXPECT_EQ(def.parameterName(static_cast<int64_t>(i)), padded(parameters[i], 30)) << i;
  }
  EXPECT_EQ(def.parameterName(static_cast<int64_t>(parameters.size())), std::string(30, '#'));
}

TEST_P(ClimateFileDefinition, LinkLayoutWordByWord) {
  const ModelCase& m = *GetParam();
  DefinitionCapture def;
  def.call(m.def);
  ASSERT_EQ(static_cast<int64_t>(m.layout.size()), m.layoutLength);
  for (size_t w = 0; w < m.layout.size(); ++w) EXPECT_EQ(def.linkLayout[w], m.layout[w]) << w;
  // The word right after the layout must keep the sentinel, so the routine writes no more than
  // layoutLength words.
  EXPECT_EQ(def.linkLayout[m.layout.size()], kSentinelInt);
}

// Preparation in modes 0 and 3 must yield the same default table, without any host call.
TEST_P(ClimateFileDefinition, DefaultAttributesEntryByEntryInBothModes) {
  const ModelCase& m = *GetParam();
  vdi_test::useFreshStandinHost();
  const std::vector<Entry> entries = parseAttributes(m.attributes);
  const size_t nonLink = static_cast<size_t>(m.counts[0] + m.counts[2] + m.counts[3] + m.counts[4]);
  ASSERT_EQ(entries.size(), nonLink + static_cast<size_t>(m.counts[6]));
  // Entry order: the non-link variables, then the real parameters.
  const std::vector<std::string> variables = words(m.variableNames);
  const std::vector<std::string> parameters = words(m.parameterNames);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Link names take no attribute entry: an entry index below nonLink maps to variables, and
    // higher indices map to parameters from zero.
    EXPECT_EQ(entries[i].name, i < nonLink ? variables[i] : parameters[i - nonLink]);
  }
  // Each mode gets fresh arrays, so a word one mode writes cannot hide a word the other leaves
  // out.
  for (const int64_t mode : {0, 3}) {
    // Three words per entry plus three spare words, each preset to a sentinel; for the new model's
    // 60 entries that is 183 words.
    std::vector<int64_t> kinds(3 * entries.size() + 3, kSentinelInt);
    std::vector<double> values(3 * entries.size() + 3, climate_file_test::kSentinel);
    // Only the kind and value arrays are given; every other argument is null.
    m.prep(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr, values.data());
    for (size_t i = 0; i < entries.size(); ++i) {
      for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(kinds[3 * i + w], entries[i].kinds[w]) << entries[i].name << " word " << w;
        // Exact equality: each default must match, bit for bit, the double parsed from the text.
        EXPECT_EQ(values[3 * i + w], entries[i].values[w]) << entries[i].name << " word " << w;
      }
    }
    // The three spare words at the end must survive, which catches a write past the table.
    for (size_t w = 3 * entries.size(); w < kinds.size(); ++w) {
      EXPECT_EQ(kinds[w], kSentinelInt);
      EXPECT_EQ(values[w], climate_file_test::kSentinel);
    }
  }
  EXPECT_EQ(standinCallCount(), 0);  // the defaults ask nothing of the host
}

INSTANTIATE_TEST_SUITE_P(BothModels, ClimateFileDefinition,
                         ::testing::Values(&kNewClimateFile, &kClimateFile),
                         [](const ::testing::TestParamInfo<const ModelCase*>& info) {
                           // Both type names are letters and digits only, which gtest accepts as
                           // test-name suffixes.
                           return std::string(info.param->typeName);
                         });

}  // namespace
