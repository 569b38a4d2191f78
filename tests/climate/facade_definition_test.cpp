// The two facade definitions as the host reads them, word by word, with their
// default attribute tables and the preparation's size checks and derived values.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "models/climate/facades.h"
#include "tests/climate/facade_fixture.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;
using vdi_test::kSentinelInt;
using vdi_test::padded;
using vdi_test::words;

// Expected definition of one facade model, passed to every parameterised test by pointer. index
// picks the routines through routinesOf and also chooses between the two models' record and wind
// lists in the link test.
struct Expected {
  int index;
  const char* typeName;
  // Number of link-layout words. The layout vector below must hold exactly this many, which the
  // name test asserts before it compares the words.
  int64_t layoutLength;
  int64_t counts[8][4];  // [kind][block]
  std::vector<std::string> variables, parameters;
  std::vector<int64_t> layout;
  // One attribute entry per non-link variable and real parameter: start,
  // lower and upper, each bound written ">=x", "<=x", ">x" or "-".
  std::vector<std::string> attributes;
};

// VDI2078FACECLIMATEFILE: 63 variable names and 63 attribute entries. The last ten entries belong
// to its ten real parameters, because the parameter list begins with the three non-CORE block
// names.
const Expected kFaceClimateFile = {
    12,
    "VDI2078FACECLIMATEFILE",
    106,
    {{30, 0, 1, 0}, {0, 0, 0, 0}, {14, 0, 0, 0}, {0, 0, 0, 0},
     {7, 0, 1, 0},  {9, 0, 1, 0}, {8, 1, 0, 1},  {6, 1, 0, 1}},
    words("TAirWal TGroundWal TSkyWal TAirWdw TGroundWdw TSkyWdw TAirArb TGroundArb TSkyArb "
          "hOutside PGround TAirLeak XAirLeak HumAirLeak WindVelLoc SkyCoverOut IDiffRefl "
          "IDirWal IDifSkyWal IDifGrdWal IDirNormWind IDifWind IDirArb IDifArb AzSun2Face "
          "AngleIncFace ElevSunWdw ElevSunArb AzSun2Arb AngleIncArb PAir TAir TGround TSky XAir "
          "HumAir WindX WindY SkyCoverIn IDirNorm IDiffHor ElevSun AzimutSun ReflGround WindDir "
          "WindVel IDirHor IDiffSky IDiffGrd ITotWal PressCoeff ClimIn ReflGrdLink Out2Wall "
          "Out2TQWin Out2Wind Out2Arb Out2Leak Sun2Face VelLink PGroundLeak PressLnkCoeff "
          "Out2SepLeak"),
    words("nWDir nLeak nLeak_nWDir diffuseModel azimutFace slopeFace HeightAboveSea refPCoef "
          "givenHOutside deg2rad rad2deg pCoeff pLeakCoeff"),
    {1, 2, 2, 1,
     3, 1, 99, 31, 32, 35, 36, 33, 34, 37, 38, 40, 41, 42, 43, 39, 0,
     3, 1, 99, 44, 0,
     3, 1, 99, 1, 2, 3, 10, 18, 19, 20, 0,
     3, 1, 99, 4, 5, 6, 10, 0,
     3, 1, 99, 1, 21, 22, 17, 15, 16, 0,
     3, 1, 99, 7, 23, 24, 0,
     3, 1, 99, 11, -3, 12, -3, 13, -3, 14, -3, 0,
     3, 1, 99, 26, 25, 0,
     3, 1, 99, 15, 0,
     3, 3, 99, 3, 1, 1, -3, 1, 12, 1, -3, 1, 13, 1, -3, 1, 14, 1, -3, 0,
     0},
    {// 1-15
     "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "20 >=-273.16 -", "20 >=-273.16 -",
     "15 >=-273.16 -", "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "9 >=0 -",
     "1325 >0 -", "20 >=-273.16 -", "594 >=0 -", "0.073 >=0 -", "1 >=0 -",
     // 16-30
     "-1 >=-1 <=100", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -",
     "0 >=0 -", "0 >=0 -", "0 >=-360 <=360", "0 >=-90 <=90", "27 >=-90 <=90", "27 >=-90 <=90",
     "0 >=-360 <=360", "0 >=-90 <=90",
     // 31-44
     "1325 >0 -", "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "594 >=0 -",
     "0.073 >=0 -", "1 >=0 -", "1 >=0 -", "-1 >=-1 <=100", "0 >=0 -", "0 >=0 -",
     "27 >=-90 <=90", "26.05 >=-180 <=180", "0.5 >=0 <=1",
     // 45-53
     "0 >=0 <=360", "1 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 - -", "1325 >0 -",
     "0 - -",
     // 54-63
     "2 >=0 <=2", "0 >=0 <=360", "0 >=0 <=180", "0 >=-1000 -", "0 >=0 <=360", "-1 >=-1 -",
     "0.0175 >0 -", "57.296 >0 -", "0 - -", "0 - -"},
};

// VDI2078FACE: the clear/overcast sky adds inputs and the intermediate terms of its tilt factors,
// giving 82 attribute entries. The last eleven belong to its real parameters, groundReflCoeff
// among them.
const Expected kFace = {
    3,
    "VDI2078FACE",
    103,
    {{31, 0, 1, 0}, {0, 0, 0, 0}, {14, 0, 0, 0}, {0, 0, 0, 0},
     {24, 0, 1, 0}, {8, 0, 1, 0}, {9, 1, 0, 1},  {7, 1, 0, 1}},
    words("TAirWal TGroundWal TSkyWal TAirWdw TGroundWdw TSkyWdw TAirArb TGroundArb TSkyArb "
          "hOutside PGround TAirLeak XAirLeak HumAirLeak WindVelLoc IDiffRefl IDirWal IDifSkyWal "
          "IDifGrdWal IDirNormWind IDifWind0 IDifWind1 IDirArb IDifArb AzSun2Face AngleIncFace "
          "ElevSunWdw ElevSunArb AzSun2Arb AngleIncArb ssw_out PAir TAir TGround TSky XAir HumAir "
          "WindX WindY IDirNorm IDiffHor0 IDiffHor1 ElevSun AzimutSun ssw WindDir WindVel IDirHor "
          "IDiffSky IDiffGrd ITotWal RdiffKlar RdiffBed ysr R180 Rwbl0 Rwbl1 Rwbl Rwbln CosX Rx "
          "Rcorr PdiffKlarF Pdiff1KlarF PdiffBedF PdiffBedF0 PdiffHorSsw fb PressCoeff ClimIn "
          "Out2Wall Out2TQWin Out2Wind Out2Arb Out2Leak Sun2Face VelLink PGroundLeak "
          "PressLnkCoeff Out2SepLeak"),
    words("nWDir nLeak nLeak_nWDir diffuseModel azimutFace slopeFace HeightAboveSea refPCoef "
          "groundReflCoeff givenHOutside deg2rad rad2deg pCoeff pLeakCoeff"),
    {1, 2, 2, 1,
     3, 1, 99, 32, 33, 36, 37, 34, 35, 38, 39, 40, 41, 42, 43, 44, 45, 0,
     3, 1, 99, 1, 2, 3, 10, 17, 18, 19, 0,
     3, 1, 99, 4, 5, 6, 10, 0,
     3, 1, 99, 1, 20, 21, 22, 16, 15, 31, 0,
     3, 1, 99, 7, 23, 24, 0,
     3, 1, 99, 11, -3, 12, -3, 13, -3, 14, -3, 0,
     3, 1, 99, 26, 25, 0,
     3, 1, 99, 15, 0,
     3, 3, 99, 3, 1, 1, -3, 1, 12, 1, -3, 1, 13, 1, -3, 1, 14, 1, -3, 0,
     0},
    {// 1-15
     "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "20 >=-273.16 -", "20 >=-273.16 -",
     "15 >=-273.16 -", "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "9 >=0 -",
     "1325 >0 -", "20 >=-273.16 -", "594 >=0 -", "0.073 >=0 -", "1 >=0 -",
     // 16-31
     "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -",
     "0 >=0 -", "0 >=-360 <=360", "0 >=-90 <=90", "27 >=-90 <=90", "27 >=-90 <=90",
     "0 >=-360 <=360", "0 >=-90 <=90", "0 >=0 <=1",
     // 32-45
     "1325 >0 -", "20 >=-273.16 -", "20 >=-273.16 -", "15 >=-273.16 -", "594 >=0 -",
     "0.073 >=0 -", "1 >=0 -", "1 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "27 >=-90 <=90",
     "26.05 >=-180 <=180", "0 >=0 <=1",
     // 46-69
     "0 >=0 <=360", "1 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -",
     "0 - -", "0 - -", "0 - -", "0 - -", "0 - -", "0 - -", "0 - -", "0 - -", "0 - -", "0 >=0 -",
     "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 -", "0 >=0 <=1", "0 - -",
     // 70-71
     "1325 >0 -", "0 - -",
     // 72-82
     "2 >=0 <=2", "0 >=0 <=360", "0 >=0 <=180", "0 >=-1000 -", "0 >=0 <=360", "0.2 >=0 <=1",
     "-1 - -", "0.0175 >0 -", "57.296 >0 -", "0 - -", "0 - -"},
};

// Runs each TEST_P once per model, with that model's Expected table as the parameter.
class FacadeDefinition : public ::testing::TestWithParam<const Expected*> {};

TEST_P(FacadeDefinition, HeaderFieldsAndCounts) {
  const Expected& e = *GetParam();
  DefinitionCapture def;
  def.call(facade_test::routinesOf(e.index).def);
  uint64_t bits;
  // interfaceVersion is compared by its raw 64-bit pattern, so the test demands the exact bits
  // rather than a floating-point equality.
  std::memcpy(&bits, &def.interfaceVersion, sizeof bits);
  EXPECT_EQ(bits, 0x400266CF41F212D7u);
  // Only the first 30 characters of typeName are compared, against the name space-padded to 30.
  EXPECT_EQ(def.typeName.substr(0, 30), padded(e.typeName, 30));
  EXPECT_EQ(def.layoutLength, e.layoutLength);
  EXPECT_EQ(def.nBlocks, 4);
  EXPECT_EQ(def.nDerivedBlocks, 1);
  EXPECT_EQ(def.nReserved, 0);
  // Both fields must still equal kSentinelInt, so the definition routine writes neither of them.
  EXPECT_EQ(def.untouched19, kSentinelInt);
  EXPECT_EQ(def.untouched20, kSentinelInt);
  for (int kind = 0; kind < 8; ++kind) {
    for (int block = 0; block < 4; ++block) {
      EXPECT_EQ(def.counts[kind][block], e.counts[kind][block]) << kind << " " << block;
    }
    // Only four blocks exist, so the fifth column of every kind must keep kSentinelInt.
    EXPECT_EQ(def.counts[kind][4], kSentinelInt);
  }
  const char* const blocks[] = {"CORE", "nWDir", "nLeak", "nLeak_nWDir"};
  for (int b = 0; b < 4; ++b) EXPECT_EQ(def.blockName(b), padded(blocks[b], 30));
  // A fifth block-name slot must read as thirty '#', which shows that no fifth name is written.
  EXPECT_EQ(def.blockName(4), std::string(30, '#'));
}

TEST_P(FacadeDefinition, EveryNameAndLayoutWord) {
  const Expected& e = *GetParam();
  DefinitionCapture def;
  def.call(facade_test::routinesOf(e.index).def);
  // Names are compared in definition order. The slot just after the last one must stay all '#', so
  // the model declares no extra name.
  for (size_t i = 0; i < e.variables.size(); ++i) {
    EXPECT_EQ(def.variableName(static_cast<int64_t>(i)), padded(e.variables[i], 30)) << i;
  }
  EXPECT_EQ(def.variableName(static_cast<int64_t>(e.variables.size())), std::string(30, '#'));
  for (size_t i = 0; i < e.parameters.size(); ++i) {
    EXPECT_EQ(def.parameterName(static_cast<int64_t>(i)), padded(e.parameters[i], 30)) << i;
  }
  EXPECT_EQ(def.parameterName(static_cast<int64_t>(e.parameters.size())), std::string(30, '#'));
  // ASSERT rather than EXPECT: if the table disagrees with its own length, the layout comparison
  // and the index on the next lines are meaningless.
  ASSERT_EQ(static_cast<int64_t>(e.layout.size()), e.layoutLength);
  EXPECT_EQ(def.layout(), e.layout);
  // The word just past layoutLength must keep the sentinel, so the routine writes no more layout
  // than it declares.
  EXPECT_EQ(def.linkLayout[static_cast<size_t>(e.layoutLength)], kSentinelInt);
}

// Link members are 1-based variable numbers, hence members[m] - 1. The climate-file record carries
// SkyCoverIn, while the VDI2078FACE record carries two horizontal diffuse values and ssw.
TEST_P(FacadeDefinition, ClimInMembersNameTheWeatherRecordInItsOrder) {
  const Expected& e = *GetParam();
  facade_test::DefinitionView view(e.index);
  const std::vector<std::string> record =
      e.index == 12 ? words("PAir TAir XAir HumAir TGround TSky WindX WindY IDirNorm IDiffHor "
                            "ElevSun AzimutSun SkyCoverIn")
                    : words("PAir TAir XAir HumAir TGround TSky WindX WindY IDirNorm IDiffHor0 "
                            "IDiffHor1 ElevSun AzimutSun ssw");
  const std::vector<int64_t> members = view.linkMembers("ClimIn");
  ASSERT_EQ(members.size(), record.size());
  for (size_t m = 0; m < members.size(); ++m) {
    EXPECT_EQ(view.variables[static_cast<size_t>(members[m] - 1)], record[m]) << m;
  }
  // Out2Wind passes SkyCoverOut on in the climate-file model, and IDifWind0, IDifWind1 and ssw_out
  // in VDI2078FACE.
  const std::vector<std::string> wind =
      e.index == 12 ? words("TAirWal IDirNormWind IDifWind IDiffRefl WindVelLoc SkyCoverOut")
                    : words("TAirWal IDirNormWind IDifWind0 IDifWind1 IDiffRefl WindVelLoc ssw_out");
  const std::vector<int64_t> windMembers = view.linkMembers("Out2Wind");
  ASSERT_EQ(windMembers.size(), wind.size());
  for (size_t m = 0; m < wind.size(); ++m) {
    EXPECT_EQ(view.variables[static_cast<size_t>(windMembers[m] - 1)], wind[m]) << m;
  }
}

// A bound of the compact notation: its kind and value.
void parseBound(const std::string& text, int64_t* kind, double* value) {
  // An absent bound "-" is expected as kind 0 with value 9.0, and a two-character prefix ">=" or
  // "<=" as kind 2. Anything else, which in these tables is only ">x", is kind 3, with the number
  // after its one-character prefix. For example ">0" gives kind 3 and value 0.
  if (text == "-") {
    *kind = 0;
    *value = 9.0;
  } else if (text.rfind(">=", 0) == 0 || text.rfind("<=", 0) == 0) {
    *kind = 2;
    *value = std::stod(text.substr(2));
  } else {
    *kind = 3;
    *value = std::stod(text.substr(1));
  }
}

// Modes 0 and 3 fill one kind triple and one value triple per entry: start, lower bound, upper
// bound. Each array has one spare sentinel triple past the n entries, so a write beyond the last
// entry shows.
TEST_P(FacadeDefinition, DefaultAttributesEntryByEntry) {
  const Expected& e = *GetParam();
  const size_t n = e.attributes.size();
  for (int64_t mode : {0, 3}) {
    std::vector<int64_t> kinds(3 * n + 3, kSentinelInt);
    std::vector<double> values(3 * n + 3, -5.5);
    vdi_test::useFreshStandinHost();
    // The sizes are out of range: modes 0 and 3 check nothing.
    kinds[0] = 0;
    kinds[1] = -4;
    facade_test::routinesOf(e.index).prep(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr,
                                          values.data());
    EXPECT_EQ(standinErrorCount(), 0);
    for (size_t i = 0; i < n; ++i) {
      const std::vector<std::string> f = words(e.attributes[i]);
      int64_t lowerKind, upperKind;
      double lower, upper;
      parseBound(f[1], &lowerKind, &lower);
      parseBound(f[2], &upperKind, &upper);
      // The start kind is 1 for every entry. For example, climate-file entry 16, "-1 >=-1 <=100",
      // expects kinds 1, 2, 2 and values -1, -1, 100.
      EXPECT_EQ(kinds[3 * i], 1) << i + 1;
      EXPECT_EQ(kinds[3 * i + 1], lowerKind) << i + 1;
      EXPECT_EQ(kinds[3 * i + 2], upperKind) << i + 1;
      EXPECT_EQ(values[3 * i], std::stod(f[0])) << i + 1;
      EXPECT_EQ(values[3 * i + 1], lower) << i + 1;
      EXPECT_EQ(values[3 * i + 2], upper) << i + 1;
    }
    // Only the first slot of the spare triple is checked: it keeps its sentinel in both arrays.
    EXPECT_EQ(kinds[3 * n], kSentinelInt);
    EXPECT_EQ(values[3 * n], -5.5);
  }
}

// Builds the expected 400-character error text, with the value right-aligned in 22 columns. For
// nWDir = 0 this is "The value nWDir=", 21 spaces, "0 goes beyond limit. Valid range is nWDir=>1",
// then spaces to 400. INT64_MIN has 20 characters and so gets two spaces.
std::string rangeMessage(const std::string& name, int64_t value, int64_t minimum) {
  std::string text = "The value " + name + "=";
  const std::string digits = std::to_string(value);
  text += std::string(22 - digits.size(), ' ') + digits;
  text += " goes beyond limit. Valid range is " + name + "=>" + std::to_string(minimum);
  text.resize(400, ' ');
  return text;
}

// Out-of-range sizes are reported but do not stop the preparation: mode 1 still derives the
// product and mode 2 still writes the angle constants.
TEST_P(FacadeDefinition, SizeChecksReportInOrderAndPreparationGoesOn) {
  const Expected& e = *GetParam();
  const auto prep = facade_test::routinesOf(e.index).prep;
  const struct {
    int64_t nWDir, nLeak;
    std::vector<std::string> messages;
  } cases[] = {
      {0, -3, {rangeMessage("nWDir", 0, 1), rangeMessage("nLeak", -3, 0)}},
      {1, 0, {}},
      {-7, 2, {rangeMessage("nWDir", -7, 1)}},
      {4, -1, {rangeMessage("nLeak", -1, 0)}},
      {INT64_MIN, INT64_MIN,
       {rangeMessage("nWDir", INT64_MIN, 1), rangeMessage("nLeak", INT64_MIN, 0)}},
  };
  for (const auto& c : cases) {
    // Modes 1, 2 and 7 all check nWDir >= 1 before nLeak >= 0, each failure as its own message,
    // and the expected lists keep that order.
    for (int64_t mode : {1, 2, 7}) {
      vdi_test::useFreshStandinHost();
      int64_t intPars[4] = {c.nWDir, c.nLeak, kSentinelInt, kSentinelInt};
      std::vector<double> realPars(12, -5.5);
      // Only the integer and real parameter arrays are passed; every other argument is null.
      prep(&mode, nullptr, nullptr, nullptr, intPars, nullptr, realPars.data());
      EXPECT_EQ(vdi_test::reportedErrors(), c.messages) << c.nWDir << " " << c.nLeak;
      for (int i = 0; i < standinErrorCount(); ++i) EXPECT_EQ(standinErrorLength(i), 400);
      // Mode 1 derives the product, wrapping where it leaves the 64-bit range.
      const int64_t product = static_cast<int64_t>(static_cast<uint64_t>(c.nWDir) *
                                                   static_cast<uint64_t>(c.nLeak));
      // {-7, 2} gives -14. INT64_MIN times INT64_MIN wraps to 0, since 2^126 is a multiple of
      // 2^64. Modes 2 and 7 leave the slot at kSentinelInt.
      EXPECT_EQ(intPars[2], mode == 1 ? product : kSentinelInt);
      // The fourth slot is never written, and the two sizes stay as given even when they are out
      // of range.
      EXPECT_EQ(intPars[3], kSentinelInt);
      EXPECT_EQ(intPars[0], c.nWDir);
      EXPECT_EQ(intPars[1], c.nLeak);
      // Mode 2 writes the angle constants and nothing else.
      const int first = e.index == 12 ? 6 : 7;
      for (int p = 0; p < 12; ++p) {
        const bool written = mode == 2 && (p == first || p == first + 1);
        if (!written) {
          EXPECT_EQ(realPars[static_cast<size_t>(p)], -5.5) << p;
        }
      }
      if (mode == 2) {
        // Each constant is pinned twice, as a decimal and as an expression with pi rounded to
        // 3.1415927. The model must therefore use that rounded pi, not a full-precision one.
        EXPECT_EQ(realPars[static_cast<size_t>(first)], 0.01745329277777778);
        EXPECT_EQ(realPars[static_cast<size_t>(first)], 3.1415927 / 180.0);
        EXPECT_EQ(realPars[static_cast<size_t>(first + 1)], 57.29577866666166);
        EXPECT_EQ(realPars[static_cast<size_t>(first + 1)], 180.0 / 3.1415927);
      }
    }
  }
}

// Null is passed for the first two arguments, and both conversions must still arrive through the
// last two pointers.
TEST(FacadeAngleConstants, WritesBothConversionsReadsNeitherFirstArgument) {
  double d = 0, r = 0;
  vdi::facade::setAngleConstants(nullptr, nullptr, &d, &r);
  EXPECT_EQ(d, 0.01745329277777778);
  EXPECT_EQ(r, 57.29577866666166);
}

// With mode 2 and room for two entries, the Jacobian routine must leave the count, the row/column
// words and the values unchanged. All its other arguments are null.
TEST_P(FacadeDefinition, JacobianTouchesNothing) {
  const Expected& e = *GetParam();
  int64_t count = kSentinelInt, rowCol[4] = {kSentinelInt, kSentinelInt, kSentinelInt, kSentinelInt};
  double values[4] = {-5.5, -5.5, -5.5, -5.5};
  const int64_t mode = 2, capacity = 2, own = 31;
  facade_test::routinesOf(e.index).jac(nullptr, &own, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       values, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, &mode, &capacity, &count, rowCol);
  EXPECT_EQ(count, kSentinelInt);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rowCol[i], kSentinelInt);
    EXPECT_EQ(values[i], -5.5);
  }
}

// Suffixes the test names with ClimateFile for index 12 and with Face otherwise.
INSTANTIATE_TEST_SUITE_P(BothModels, FacadeDefinition,
                         ::testing::Values(&kFaceClimateFile, &kFace),
                         [](const ::testing::TestParamInfo<const Expected*>& info) {
                           return std::string(info.param->index == 12 ? "ClimateFile" : "Face");
                         });

}  // namespace
