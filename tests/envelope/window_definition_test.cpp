// Definition and default attribute tables of the window, checked field by field
// as the host reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "models/envelope/window.h"
#include "tests/envelope/window_host.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using vdi_test::DefinitionCapture;
using vdi_test::nameArray;
using vdi_test::padded;

// Positions in this list are the variable numbers the link layout uses, counted from one: layout
// member 11 is kVariables[10], "TASurf", and member 1 is "QA". Reordering or inserting a name
// shifts every later number in the layout check.
const std::vector<std::string> kVariables = {
    "QA", "QB", "QABackCv", "QBBackCv", "AzimutSun", "ElevSun", "WindVel", "GPart", "CPart",
    "schedShading", "TASurf", "TBSurf", "TAAir", "TBAir", "On", "G", "f_diff", "hPanes", "aConv",
    "T_normA", "T_normB", "Ts_dirA", "Ts_dirB", "Ts_cl", "Ti_Dir", "xA", "xB", "AzSun2Wind",
    "AngleInc", "AIA", "AIB", "FThruADir", "FThruBDir", "FDiffClear", "FDiffOpaque",
    "FDiffGround", "FThruADiff", "FThruBDiff", "QSolar", "QSolar1", "QGlassTransm",
    "QFrameTransm", "QTransm", "QAbsFrA", "QAbsFrB", "QAbsBFrB", "QAbsAFrA", "QAAbsorb",
    "QBAbsorb", "QAbsAFrame", "QAbsBFrame", "QAtot", "QBtot", "RThruARef", "RThruBRef",
    "RThruCurrA", "ShadingOn", "reflFractA", "VDIFacs", "TQOutside", "TQOutBackCv", "TQInside",
    "TQInBackCv", "SunPosition", "CtrlShading", "VelLink", "RADirOut", "RBDirOut", "RADiffOut",
    "RBDiffOut", "RADirIn", "RBDirIn", "RADiffIn", "RBDiffIn", "T", "IAMDA", "IAMDB",
    "ReflADiff", "ReflBDiff", "RA2BDir", "RB2ADir", "RA2BDiff", "RB2ADiff"};

// Each name is written into a field of the capture's name width. The order must match the order in
// which the definition writes them, because the test compares the concatenated text.
const std::vector<std::string> kParameters = {
    "nSpec", "multF", "multB", "G_0", "Tv_0", "h_0", "aConv_0", "G_dir", "G_diff", "Tv_dir",
    "Tv_diff", "h_1", "aConv_1", "aOutside", "a", "frameRat", "h_frame", "reflAFrame",
    "reflBFrame", "slopeWind", "azimutWind", "ShadePos", "nPanes", "solarCtrl", "SensorSide",
    "wShadLimit", "tShadLimit", "ctrlAngle", "ctrlLevel", "lumeffdr", "lumeffdf", "A0", "A1",
    "A2", "A3", "A4", "A5", "A6", "Ts_gr", "Ts_op", "Ti_Diff", "T_0", "T_Dir", "T_Diff", "aFrame",
    "aGlass", "deg2rad", "rad2deg", "RelShadePos", "bOutside", "rA", "rB", "reflMin_0",
    "reflMin_1", "U_0", "U_1", "hp_0", "hp_1", "fFrA_0", "fFrA_1", "fFrB_0", "fFrB_1", "xFrA_0",
    "xFrA_1", "xFrB_0", "xFrB_1", "absInFrA_0", "absInFrA_1", "absOtFrB_0", "absOtFrB_1",
    "reflFrA_0", "reflFrA_1", "reflFrB_0", "reflFrB_1"};

TEST(WindowDefinition, EveryWrittenFieldAndNothingElse) {
  // Pinning both sizes makes an accidental edit to either list fail here, before the text
  // comparisons below report a less obvious mismatch.
  EXPECT_EQ(kVariables.size(), 83u);
  EXPECT_EQ(kParameters.size(), 74u);
  // The first argument sets the type-name width: with 4 the type name is cut to "VDIW". The second
  // argument sets the width of the block, variable and parameter names.
  DefinitionCapture d(30, 30);
  d.call(vdi::VDIWIND6_DEF);
  // The version is compared as its raw 64-bit pattern, so even a last-bit change in the written
  // double fails, which a floating-point comparison could hide.
  uint64_t bits = 0;
  std::memcpy(&bits, &d.interfaceVersion, sizeof bits);
  EXPECT_EQ(bits, 0x400266CF41F212D7u);
  // The eight '#' after the 30-character field must stay as they are, which shows the definition
  // wrote nothing past the type-name width.
  EXPECT_EQ(d.typeName, padded("VDIWIND6", 30) + std::string(8, '#'));
  EXPECT_EQ(d.nBlocks, 2);
  EXPECT_EQ(d.nDerivedBlocks, 0);
  EXPECT_EQ(d.nReserved, 0);
  // Rows are the two written blocks, CORE and nSpec, and columns are the eight kinds. Columns for
  // blocks 2 to 7 must keep the sentinel, so a third block written by mistake fails.
  const int64_t counts[2][8] = {{4, 0, 10, 1, 43, 8, 73, 30}, {4, 0, 4, 0, 9, 0, 0, 0}};
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_EQ(d.counts[kind][0], counts[0][kind]) << "kind " << kind;
    EXPECT_EQ(d.counts[kind][1], counts[1][kind]) << "kind " << kind;
    for (int b = 2; b < 8; ++b) EXPECT_EQ(d.counts[kind][b], vdi_test::kSentinelInt);
  }
  // Each link starts with 3, 1, 99 and ends with 0, and its members are one-based positions in
  // kVariables. As the entry comments show, -1 comes before a flow and -2 before a back flow.
  const std::vector<int64_t> layout = {
      1, 0,                        //
      3, 1, 99, 8,  9,  0,         // VDIFacs: GPart, CPart
      3, 1, 99, 11, -1, 1, 0,      // TQOutside: TASurf, flow QA
      3, 1, 99, 13, -2, 3, 0,      // TQOutBackCv: TAAir, back flow QABackCv
      3, 1, 99, 12, -1, 2, 0,      // TQInside: TBSurf, flow QB
      3, 1, 99, 14, -2, 4, 0,      // TQInBackCv: TBAir, back flow QBBackCv
      3, 1, 99, 6,  5,  0,         // SunPosition: ElevSun, AzimutSun
      3, 1, 99, 10, 0,             // CtrlShading: schedShading
      3, 1, 99, 7,  0,             // VelLink: WindVel
      0};
  // The count 53 is 2 leading words, plus 6 for VDIFacs, 4 × 7 for the four flow links, 6 for
  // SunPosition, 5 each for CtrlShading and VelLink, and the final 0.
  ASSERT_EQ(layout.size(), 53u);
  EXPECT_EQ(d.layoutLength, 53);
  // The capture must be longer than the expected layout so that the word just past it can be
  // checked to still hold the sentinel.
  ASSERT_GT(d.linkLayout.size(), layout.size());
  for (size_t w = 0; w < layout.size(); ++w) EXPECT_EQ(d.linkLayout[w], layout[w]) << w;
  EXPECT_EQ(d.linkLayout[layout.size()], vdi_test::kSentinelInt);
  // The members name the variables the links carry.
  EXPECT_EQ(kVariables[7], "GPart");
  EXPECT_EQ(kVariables[10], "TASurf");
  EXPECT_EQ(kVariables[12], "TAAir");
  EXPECT_EQ(kVariables[13], "TBAir");
  EXPECT_EQ(kVariables[5], "ElevSun");

  const std::string blocks = nameArray({"CORE", "nSpec"}, 30);
  EXPECT_EQ(d.blockNames.substr(0, blocks.size()), blocks);
  // A '#' right after the second name shows that exactly the two block names were written.
  EXPECT_EQ(d.blockNames[blocks.size()], '#');
  const std::string variables = nameArray(kVariables, 30);
  EXPECT_EQ(d.variableNamesText.substr(0, variables.size()), variables);
  EXPECT_EQ(d.variableNamesText[variables.size()], '#');
  const std::string parameters = nameArray(kParameters, 30);
  EXPECT_EQ(d.parameterNamesText.substr(0, parameters.size()), parameters);
  EXPECT_EQ(d.parameterNamesText[parameters.size()], '#');
  // The definition must leave these two capture fields at the sentinel, that is, it must write
  // neither of them.
  EXPECT_EQ(d.untouched19, vdi_test::kSentinelInt);
  EXPECT_EQ(d.untouched20, vdi_test::kSentinelInt);
}

TEST(WindowDefinition, NamesFollowTheFieldWidths) {
  // Widths 5 and 40 lie below and above the 30 used above, so the names are checked both cut short
  // and padded.
  for (int64_t width : {int64_t{5}, int64_t{40}}) {
    DefinitionCapture d(4, width);
    d.call(vdi::VDIWIND6_DEF);
    EXPECT_EQ(d.typeName.substr(0, 4), "VDIW");
    EXPECT_EQ(d.typeName[4], '#');
    const std::string variables = nameArray(kVariables, static_cast<size_t>(width));
    EXPECT_EQ(d.variableNamesText.substr(0, variables.size()), variables);
    const std::string parameters = nameArray(kParameters, static_cast<size_t>(width));
    EXPECT_EQ(d.parameterNamesText.substr(0, parameters.size()), parameters);
  }
}

// ---------------------------------------------------------------------------

// A run of entries with the same triple; kind 0 stands with the value 9.0.
struct Triples {
  // This is the number of consecutive entries that share the triple, so one row can stand for a
  // whole run such as QAbsFrA .. QBtot (10).
  int count;
  double start;
  int64_t lowerKind;
  double lower;
  int64_t upperKind;
  double upper;
};

// No kind 1 appears here, because the expected kinds give each entry's start value kind 1 when the
// table is expanded below.
constexpr int64_t N = 0, B = 2, S = 3;  // no bound, bound, strict bound

// The runs cover 75 variables (the 83 names less the eight links) and the 73 parameters after
// nSpec, which is 148 entries in all.
const std::vector<Triples> kExpectedTable = {
    {4, 0, N, 9, N, 9},                 // QA, QB, QABackCv, QBBackCv
    {1, 97, B, 0, B, 360},              // AzimutSun
    {1, 19, B, 0, B, 90},               // ElevSun
    {1, 1, B, 0, N, 9},                 // WindVel
    {3, 0, B, 0, B, 1},                 // GPart, CPart, schedShading
    {4, 20, B, -273.16, N, 9},          // TASurf, TBSurf, TAAir, TBAir
    {1, 1, B, 0, B, 1},                 // On
    {1, 0.87, B, 0, B, 1},              // G
    {1, 0, B, 0, B, 1},                 // f_diff
    {1, 3.1, S, 0, N, 9},               // hPanes
    {1, 0.25, B, 0, B, 1},              // aConv
    {6, 0.8, B, 0, B, 1},               // T_normA .. Ti_Dir
    {1, 0.12, S, 0, B, 1},              // xA
    {1, 0.87, S, 0, B, 1},              // xB
    {1, 97, B, 0, B, 360},              // AzSun2Wind
    {1, 45, B, 0, B, 90},               // AngleInc
    {2, 45, B, 0, B, 180},              // AIA, AIB
    {7, 0, B, 0, B, 1},                 // FThruADir .. FThruBDiff
    {2, 1, S, 0, N, 9},                 // QSolar, QSolar1
    {3, 1, N, 9, N, 9},                 // QGlassTransm, QFrameTransm, QTransm
    {10, 0, N, 9, N, 9},                // QAbsFrA .. QBtot
    {3, 0, B, 0, N, 9},                 // RThruARef, RThruBRef, RThruCurrA
    {1, 0, B, 0, B, 1},                 // ShadingOn
    {1, 0, B, 0, N, 9},                 // reflFractA
    {8, 0, B, 0, N, 9},                 // RADirOut .. RBDiffIn
    {1, 0.81, B, 0, B, 1},              // T
    {2, 0.85, B, 0, B, 1},              // IAMDA, IAMDB
    {2, 0, B, 0, B, 1},                 // ReflADiff, ReflBDiff
    {4, 0, B, 0, N, 9},                 // RA2BDir .. RB2ADiff
    {2, 1, B, 1, N, 9},                 // multF, multB
    {2, 0.87, B, 0, B, 1},              // G_0, Tv_0
    {1, 3.1, S, 0, B, 5.9},             // h_0
    {1, 0.1, B, 0, B, 1},               // aConv_0
    {4, 0.87, B, 0, B, 1},              // G_dir, G_diff, Tv_dir, Tv_diff
    {1, 3.1, S, 0, B, 5.9},             // h_1
    {1, 0.5, B, 0, B, 1},               // aConv_1
    {1, 1, B, 0, B, 1},                 // aOutside
    {1, 1, S, 0, N, 9},                 // a
    {1, 0.1, B, 0, B, 1},               // frameRat
    {1, 2, S, 0, N, 9},                 // h_frame
    {2, 0.6, S, 0, B, 1},               // reflAFrame, reflBFrame
    {1, 90, B, 0, B, 180},              // slopeWind
    {1, 90, B, 0, B, 360},              // azimutWind
    {1, 0, B, 0, N, 9},                 // ShadePos
    {1, 1, B, 1, N, 9},                 // nPanes
    {1, 0, B, 0, B, 1},                 // solarCtrl
    {1, 2, B, 1, B, 2},                 // SensorSide
    {1, 8000, B, 0, N, 9},              // wShadLimit
    {1, 0, B, -273.16, N, 9},           // tShadLimit
    {1, 0, B, 0, B, 180},               // ctrlAngle
    {1, 0, B, 0, N, 9},                 // ctrlLevel
    {2, 115, B, 0, N, 9},               // lumeffdr, lumeffdf
    {1, 0.918, B, -1, B, 1},            // A0
    {1, 0.000221, B, -1, B, 1},         // A1
    {1, -2.75e-05, B, -1, B, 1},        // A2
    {1, -3.82e-07, B, -1, B, 1},        // A3
    {1, 5.83e-08, B, -1, B, 1},         // A4
    {1, -1.15e-09, B, -1, B, 1},        // A5
    {1, 4.74e-12, B, -1, B, 1},         // A6
    {4, 0.8, B, 0, B, 1},               // Ts_gr, Ts_op, Ti_Diff, T_0
    {1, 0.3, B, 0, B, 1},               // T_Dir
    {1, 0.25, B, 0, B, 1},              // T_Diff
    {1, 0.1, B, 0, N, 9},               // aFrame
    {1, 1, B, 0, N, 9},                 // aGlass
    {1, 0.0175, S, 0, N, 9},            // deg2rad
    {1, 57.296, S, 0, N, 9},            // rad2deg
    {2, 0, B, 0, B, 1},                 // RelShadePos, bOutside
    {1, 0.04, S, 0, B, 1},              // rA
    {1, 0.13, S, 0, B, 1},              // rB
    {2, 0, B, 0, B, 1},                 // reflMin_0, reflMin_1
    {12, 1, B, 0, N, 9},                // U_0 .. xFrB_1
    {8, 0, N, 9, N, 9},                 // absInFrA_0 .. reflFrB_1
};

TEST(WindowAttributes, ModesZeroAndThreeCopyTheTablesWithoutChecks) {
  std::vector<int64_t> expectedKinds;
  std::vector<double> expectedValues;
  for (const Triples& t : kExpectedTable) {
    for (int i = 0; i < t.count; ++i) {
      // Each entry expands into three int words (1, lower kind, upper kind) and three reals
      // (start, lower, upper), in the same interleaved order the host arrays hold.
      expectedKinds.insert(expectedKinds.end(), {1, t.lowerKind, t.upperKind});
      expectedValues.insert(expectedValues.end(), {t.start, t.lower, t.upper});
    }
  }
  // 148 entries × 3 words gives 444. This assert stops the loops below from indexing past
  // expectedKinds if the table is edited.
  ASSERT_EQ(expectedKinds.size(), 444u);
  for (int64_t mode : {int64_t{0}, int64_t{3}}) {
    SCOPED_TRACE(mode);
    vdi_test::useFreshStandinHost();
    // Four sentinel words past the 444 let the final loop show that the preparation wrote nothing
    // beyond the tables.
    std::vector<int64_t> intPars(444 + 4, window_test::kSentinelWord);
    std::vector<double> realPars(444 + 4, window_test::kSentinel);
    intPars[0] = 5;  // nSpec out of range: no check runs in these modes
    window_test::prepare(mode, intPars.data(), realPars.data());
    for (size_t i = 0; i < 444; ++i) {
      EXPECT_EQ(intPars[i], expectedKinds[i]) << "word " << i;
      EXPECT_EQ(realPars[i], expectedValues[i]) << "word " << i;
    }
    for (size_t i = 444; i < intPars.size(); ++i) {
      EXPECT_EQ(intPars[i], window_test::kSentinelWord);
      EXPECT_EQ(realPars[i], window_test::kSentinel);
    }
    EXPECT_EQ(standinCallCount(), 0);
  }
}

}  // namespace
