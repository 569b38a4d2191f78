// Preparation of VDI2078SYNTCLIM: the default attribute tables (checked against
// the model's attribute list written in its own notation and parsed here), the
// derived size and the derived real parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "tests/climate/syntclim_fixture.h"
#include "tests/support/definition_text.h"
#include "tests/support/test_host.h"

namespace {

using namespace syntclim_test;

// The default attributes in the notation of vdi_test::parseAttributes.
const char kAttributeText[] =
    "PAir2 1325 [>0]; TAir2 20 [>=-273.16]; TAirpart1 20 [>=-273.16]; TAirpart2 20 [>=-273.16]; "
    "XAir2 594 [>=0]; HumAir 50 [>=0]; WindDir 0 [0..360]; WindVelRef 1 [>=0]; WindX 1 [>=0]; "
    "WindY 1 [>=0]; TGround 20 [>=0]; TSky 8 [>=0]; IDirNorm 0 [>=0]; IDiffHor1 0 [>=0]; "
    "IDiffHor0 0 [>=0]; ElevSun 27 [-90..90]; ElevSunMax 27 [-24..204]; WindDir2 0 [0..360]; "
    "ssw 0 [0..1]; SolarTime 13.54 [0..24]; AzimutSun 26.05 [-180..180]; "
    "CosAzimutSun 26.05 [-180..180]; "
    "SkyCover 0 [0..100]; PAirLoc 1325 [>0]; TAirLoc 20 [>=-273.16]; XAirLoc 594 [>=0]; "
    "RelHumLoc 50 [>=0]; RelHumTry 50 [>=0]; a1 0 [>0]; a2 0 [>0]; a3 0 [>0]; Pc 300 [>=0]; "
    "Psky 300 [>=0]; Pgrd 400 [>=0]; PSat 2365 [>0]; J 80 [1..366]; JPrime 80 [1..366]; "
    "JSol 80 [1..366]; MOZ 0 [>=0]; DayInYear 80 [1..366]; Year 2014 [>=1]; "
    "MonthInYear 1 [1..12]; Declination -0.007; DaysSimulated 0 [>=0]; SimDayStart 0 [>=0]; "
    "DayInFourYears 80 [1..366]; DayFrom1901 80 [1..366]; rs 0 [0..1]; qamatm 0 [0..1]; "
    "qam 0 [0..1]; PdiffHor1 0 [>=0]; PdiffHor0 0 [>=0]; PdiffHorSsw 0 [>=0]; fb 0 [0..1]; "
    "TL 0 [>=0]; Hour 14 [0..24]; HourMinSum 14 [0..24]; RdiffKlar 0 [>=0]; RdiffBed 0 [>=0]; "
    "ysr 0; DeltaT 0 [0..24]; Seconds 86400 [>=0]; TimeHr 0; R180 0; Rwbl0 0; Rwbl1 0; Rwbl 0; "
    "Rwbln 0; CosX 0; Rx 0; GroundRefl 0 [>=0]; Rcorr 0; PdiffKlaF 0 [>=0]; "
    "PdiffKlaF1 0 [>=0]; PdiffBedF 0 [>=0]; PdiffBedF0 0 [>=0]; PdiffFNoRefl 0 [>=0]; "
    "PdiffFTot 0 [>=0]; delta -0.007 [>0]; tDryMaxUse 20 [>=-273.16]; firstTerm 0; "
    "secondTerm 0; zgl -7.84; Omega 0.402; E0 0 [>=0]; PdirNorm1 0 [>=0]; PdirHorSsw 0 [>=0]; "
    "SolTime 13.54 [0..24]; SinElevSun 0.454 [-1..1]; pVapMax 1182 [>0]; humRatio 0 [0..1]; "
    "pAtm 101100 [>=-50000]; CleartDryMean 20 [>=-273.16]; CleartDryAmpl 5 [0..50]; "
    "ClearhrMaxTemp 15 [0..24]; ClearhrMinTemp 15 [0..24]; CloudtDryMean 20 [>=-273.16]; "
    "CloudtDryAmpl 5 [0..50]; CloudhrMaxTemp 15 [0..24]; CloudhrMinTemp 15 [0..24]; "
    "nDaysStartup 14 [>=0]; nDaysRamp 4 [>=0]; tLinke 0; tLinke_std_dev 0; "
    "StartupdegreeCloudiness 0.6 [0..1]; degreeCloudiness 0.1 [0..1]; "
    "solPosDayInYear 196 [1..366]; xAirGiven 594 [>=0]; tWetBulb 20 [>=-273.16]; "
    "dominDir 0 [0..360]; avgWindVel 0 [>=0]; HeightRef 10 [>=0]; a_exp 0.1 [>0]; "
    "a0_coeff 1 [>0]; WinIncl 90 [>=0]; WinAzim 180 [>=0]; Height 10 [>=0]; Lat 60 [-90..90]; "
    "Long -25 [-180..180]; LongTimezone -30 [-180..180]; TCalc 1 [>0]; deg2rad 0.0175 [>0]; "
    "rad2deg 57.296 [>0]; avgWindX 1 [>=0]; avgWindY 1 [>=0]; humratGiven 0.0125 [0..0.0125]";

using Entry = vdi_test::AttributeEntry;

std::vector<Entry> parseAttributes() { return vdi_test::parseAttributes(kAttributeText); }

// Passes mode to the preparation routine. kinds and values take the integer- and real-parameter
// argument positions, which modes 0 and 3 fill with attribute words.
void prepare(int64_t mode, std::vector<int64_t>& kinds, std::vector<double>& values) {
  vdi::VDI2078SYNTCLIM_PREP(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr,
                            values.data());
}

constexpr int64_t kIntSentinel = vdi_test::kSentinelInt;

TEST(SyntclimPreparation, DefaultAttributesEntryByEntry) {
  vdi_test::useFreshStandinHost();
  const std::vector<Entry> entries = parseAttributes();
  // 126 entries: 22 own variables, 69 locals and 35 real parameters, since the size parameter
  // months has no entry.
  ASSERT_EQ(entries.size(), 126u);

  // Names in entry order are the variable names without links, then the real
  // parameters' names without the size parameter.
  vdi_test::DefinitionCapture def;
  def.call(vdi::VDI2078SYNTCLIM_DEF);
  for (size_t i = 0; i < 91; ++i) EXPECT_EQ(vdi_test::trimmed(def.variableName(i)), entries[i].name);
  for (size_t i = 91; i < 126; ++i) {
    // i - 90 skips parameter 0, months, so entry 91 pairs with parameterName(1), pAtm.
    EXPECT_EQ(vdi_test::trimmed(def.parameterName(i - 90)), entries[i].name);
  }

  // Modes 0 and 3 must produce the same tables.
  for (const int64_t mode : {0, 3}) {
    // Four spare words past the 378 words of the table catch any write beyond it.
    std::vector<int64_t> kinds(3 * 126 + 4, kIntSentinel);
    std::vector<double> values(3 * 126 + 4, kSentinel);
    prepare(mode, kinds, values);
    for (size_t i = 0; i < entries.size(); ++i) {
      for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(kinds[3 * i + w], entries[i].kinds[w]) << entries[i].name << " word " << w;
        EXPECT_EQ(values[3 * i + w], entries[i].values[w]) << entries[i].name << " word " << w;
      }
    }
    for (size_t w = 3 * 126; w < kinds.size(); ++w) {
      EXPECT_EQ(kinds[w], kIntSentinel);
      EXPECT_EQ(values[w], kSentinel);
    }
  }
  // Preparation makes no host calls.
  EXPECT_EQ(standinCallCount(), 0);
}

TEST(SyntclimPreparation, ModeOneDerivesTwelveMonths) {
  vdi_test::useFreshStandinHost();
  // Mode 1 sets the first integer word to 12 whatever it held before, here -4, and writes nothing
  // else.
  std::vector<int64_t> intPars = {-4, kIntSentinel};
  std::vector<double> realPars(vdi::syntclim::kRealParCount, kSentinel);
  prepare(1, intPars, realPars);
  EXPECT_EQ(intPars[0], 12);
  EXPECT_EQ(intPars[1], kIntSentinel);
  for (double v : realPars) EXPECT_EQ(v, kSentinel);
  EXPECT_EQ(standinCallCount(), 0);
}

TEST(SyntclimPreparation, ModeTwoDerivesConversionsAndWind) {
  vdi_test::useFreshStandinHost();
  struct Case {
    double dominDir, avgWindVel, windX, windY;
  };
  // The wind comes from dominDir, so its velocity points the other way.
  const Case cases[] = {
      {0.0, 3.0, 0.0, -3.0},        // from north: blows southward
      {90.0, 2.0, -2.0, 0.0},       // from east: blows westward
      {180.0, 4.0, 0.0, 4.0},       // from south
      {225.0, std::sqrt(2.0), 1.0, 1.0},  // from south-west: north-east
  };
  for (const Case& c : cases) {
    std::vector<int64_t> intPars = {kIntSentinel};
    std::vector<double> realPars(vdi::syntclim::kRealParCount, kSentinel);
    realPars[par::dominDir] = c.dominDir;
    realPars[par::avgWindVel] = c.avgWindVel;
    prepare(2, intPars, realPars);
    // The conversions use pi rounded to 3.1415927, so they match 3.1415927 / 180 and 180 /
    // 3.1415927 exactly and differ from the true ratios in their low digits.
    EXPECT_EQ(realPars[par::deg2rad], 0.01745329277777778);
    EXPECT_EQ(realPars[par::rad2deg], 57.29577866666166);
    // Because of that rounding, sines and cosines of whole quadrants are only close to 0, hence
    // the tolerance.
    EXPECT_NEAR(realPars[par::avgWindX], c.windX, 1e-6) << c.dominDir;
    EXPECT_NEAR(realPars[par::avgWindY], c.windY, 1e-6) << c.dominDir;
    // Exactly the formula with the rounded conversion factor.
    EXPECT_EQ(realPars[par::avgWindX], -c.avgWindVel * std::sin(c.dominDir * 0.01745329277777778));
    EXPECT_EQ(intPars[0], kIntSentinel);
    for (int p = 0; p < vdi::syntclim::kRealParCount; ++p) {
      // deg2rad through avgWindY are four consecutive parameters, so one range test skips the
      // outputs; every other slot must keep the sentinel.
      if (p == par::dominDir || p == par::avgWindVel || (p >= par::deg2rad && p <= par::avgWindY)) {
        continue;
      }
      EXPECT_EQ(realPars[p], kSentinel) << p;
    }
  }
  EXPECT_EQ(standinCallCount(), 0);
}

TEST(SyntclimPreparation, OtherModesWriteAndReportNothing) {
  vdi_test::useFreshStandinHost();
  // Modes outside 0 to 3, negative ones included, are ignored.
  for (const int64_t mode : {7, 4, -1, -3, 99}) {
    std::vector<int64_t> intPars(3 * 126, kIntSentinel);
    std::vector<double> realPars(3 * 126, kSentinel);
    prepare(mode, intPars, realPars);
    for (int64_t v : intPars) ASSERT_EQ(v, kIntSentinel) << mode;
    for (double v : realPars) ASSERT_EQ(v, kSentinel) << mode;
  }
  EXPECT_EQ(standinCallCount(), 0);
}

TEST(SyntclimPreparation, DerivedStepOnSeparateArguments) {
  const double dominDir = 270.0, avgWindVel = 5.0;
  double deg2rad = kSentinel, rad2deg = kSentinel, windX = kSentinel, windY = kSentinel;
  // The derived step alone, with each value in its own argument: 270 degrees gives X = -5
  // sin(270°) = 5 and a Y near zero.
  vdi::VDI2078SYNTCLIM_PREP_DERIVED(&dominDir, &avgWindVel, &deg2rad, &rad2deg, &windX, &windY);
  EXPECT_EQ(deg2rad, 3.1415927 / 180.0);
  EXPECT_EQ(rad2deg, 180.0 / 3.1415927);
  EXPECT_NEAR(windX, 5.0, 1e-6);  // from west: blows eastward
  EXPECT_NEAR(windY, 0.0, 1e-5);
}

}  // namespace
