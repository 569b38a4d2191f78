// NEWVDI2078CLIMATEFILE's conditioning of one record: the record passed on,
// the humidity ratio against psychrometric tables, the two sky-temperature
// branches, the site wind and its sign convention, the calendar, the refused
// times and the event function handed to the host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "models/climate/newclimfile_steps.h"
#include "procedures/moist_air.h"
#include "tests/climate/climate_file_fixture.h"
#include "tests/climate/syntclim_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace climate_file_test;
namespace own = vdi::newclimfile::own;
namespace in = vdi::newclimfile::in;
namespace loc = vdi::newclimfile::loc;
namespace par = vdi::newclimfile::par;
using syntclim_test::secondsSince1900;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Seconds since 1900 of 2023-06-21 12:00, a time that passes the model's check on negative times.
const double kMidsummer = secondsSince1900(2023, 6, 21, 12.0);

// Inputs are set in in:: order, so the record covers every input index in turn. A pressure of
// -2500 is an offset from 100000 Pa, 97500 Pa in all, as in the humidity test's comments. The
// ground temperature takes the air temperature.
TEST(NewClimateFileRecord, PassesTheRecordOnAndAsksTheHostTwice) {
  NewClimateFile m;
  const double record[] = {-2500, 17.5, 612, 40, 200, 3, 9, 9, 650, 120, 35, 7};
  for (int i = 0; i < in::kCount; ++i) m.inputs[i] = record[i];
  m.evaluate(kMidsummer);
  EXPECT_EQ(m.own(own::PAir2), -2500);
  EXPECT_EQ(m.own(own::TAir2), 17.5);
  EXPECT_EQ(m.own(own::XAir2), 612);
  EXPECT_EQ(m.own(own::IDirNorm2), 650);
  EXPECT_EQ(m.own(own::IDiffHor2), 120);
  EXPECT_EQ(m.own(own::SkyCover2), 35);
  EXPECT_EQ(m.own(own::TGround), 17.5);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_EVENTN"}));
  EXPECT_TRUE(vdi_test::reportedErrors().empty());
  // Every own variable and local but the host's event variable is written;
  // nothing behind the arrays, and no input, residual or parameter.
  for (int i = 0; i < own::kCount; ++i) EXPECT_NE(m.own(i), kSentinel) << i;
  // Dummy2 carries the event variable read by the host, so the model leaves its sentinel.
  EXPECT_EQ(m.local(loc::Dummy2), kSentinel);
  for (int i = loc::Dummy2 + 1; i < loc::kCount; ++i) EXPECT_NE(m.local(i), kSentinel) << i;
  // The kSpare slots behind each array keep their sentinel, which shows no write runs past kCount.
  for (int i = 0; i < kSpare; ++i) {
    EXPECT_EQ(m.ownVars[own::kCount + i], kSentinel);
    EXPECT_EQ(m.localVars[loc::kCount + i], kSentinel);
    EXPECT_EQ(m.inputs[in::kCount + i], kSentinel);
    EXPECT_EQ(m.realPars[par::kCount + i], kSentinel);
  }
  for (int i = 0; i < in::kCount; ++i) EXPECT_EQ(m.inputs[i], record[i]);
  for (double r : m.residuals) EXPECT_EQ(r, kSentinel);
}

// Saturation pressures of the psychrometric tables for moist air at
// 101.325 kPa (over ice below 0 degC), kPa.
struct TablePoint {
  double t, pws;
};
// Six temperatures, against which the model's saturation pressure must agree to within 0.05 %.
const TablePoint kTable[] = {
    {-10.0, 0.25990}, {0.0, 0.61115}, {10.0, 1.2282}, {20.0, 2.3392}, {30.0, 4.2467},
    {40.0, 7.3844},
};

// 6 temperatures × 3 humidities × 2 pressures give 36 evaluations. Worked point: 20 degC and 50 %
// give pv = 1169.6 Pa; at 101325 Pa, x = 0.621945 × 1169.6 / 100155.4 ≈ 0.007263.
TEST(NewClimateFileHumidity, HumidityRatioAgreesWithThePsychrometricTables) {
  NewClimateFile m;
  for (const TablePoint& p : kTable) {
    for (const double relHum : {100.0, 50.0, 20.0}) {
      for (const double pAir : {1325.0, -20000.0}) {  // 101325 Pa and 80000 Pa
        m.inputs[in::TAir] = p.t;
        m.inputs[in::RelHum] = relHum;
        m.inputs[in::PAir] = pAir;
        m.evaluate(kMidsummer);
        const double pv = 1000.0 * p.pws * relHum / 100.0;
        const double x = 0.621945 * pv / (pAir + 100000.0 - pv);
        // The tolerance scales with the table value, e.g. ±0.31 Pa at 0 degC and ±3.7 Pa at 40
        // degC.
        EXPECT_NEAR(m.local(loc::PSat), 1000.0 * p.pws, 5e-4 * 1000.0 * p.pws) << p.t;
        EXPECT_NEAR(m.local(loc::PVap), m.local(loc::PSat) * relHum / 100.0, 1e-9);
        EXPECT_NEAR(m.own(own::HumAir), x, 6e-4 * x) << p.t << " " << relHum << " " << pAir;
      }
    }
  }
  // A chart point: 25 degC, 50 %, sea level.
  m.inputs[in::TAir] = 25.0;
  m.inputs[in::RelHum] = 50.0;
  m.inputs[in::PAir] = 1325.0;
  m.evaluate(kMidsummer);
  EXPECT_NEAR(m.own(own::HumAir), 0.00988, 0.00003);
  // Dry air.
  m.inputs[in::RelHum] = 0.0;
  m.evaluate(kMidsummer);
  // Zero vapour pressure gives a humidity ratio of exactly zero, not merely a small one.
  EXPECT_EQ(m.own(own::HumAir), 0.0);
}

// The Clark and Allen sky with the cloud correction in tenths of the sky,
// from a dew point of 10 degC (the table's saturation pressure at 10 degC as
// the vapour pressure).
TEST(NewClimateFileSky, ClarkAndAllenSkyAtAWorkedPoint) {
  NewClimateFile m;
  m.inputs[in::TAir] = 20.0;
  const double pSat20 = vdi::satVapPress(&m.inputs[in::TAir]);
  // Relative humidity chosen so that PVap becomes 1228.2 Pa, the table's saturation pressure at 10
  // degC, which puts the dew point at 10 degC.
  m.inputs[in::RelHum] = 100.0 * 1228.2 / pSat20;
  for (const double skyCover : {0.0, 40.0, 100.0}) {
    m.inputs[in::SkyCover] = skyCover;
    m.evaluate(kMidsummer);
    const double tenths = skyCover / 10.0;
    // The cloud correction in tenths of the sky; it is the same polynomial as in fractions, since
    // 0.0224 × 10 = 0.224, 0.0035 × 100 = 0.35 and 0.00028 × 1000 = 0.28.
    const double f = 1.0 + 0.0224 * tenths - 0.0035 * tenths * tenths +
                     0.00028 * tenths * tenths * tenths;
    const double emissivity = 0.787 + 0.764 * std::log(283.15 / 273.15);
    const double tSky = 293.15 * std::pow(emissivity * f, 0.25) - 273.15;
    // The 0.02 K tolerance allows for the model's dew point not being exactly 10 degC.
    EXPECT_NEAR(m.own(own::TSky), tSky, 0.02) << skyCover;
  }
  // 40 % cover: F = 1.05152, emissivity 0.81447, about 8.86 degC.
  m.inputs[in::SkyCover] = 40.0;
  // Worked: 4 tenths give F = 1 + 0.0896 - 0.056 + 0.01792 = 1.05152. The emissivity is 0.787 +
  // 0.764 × ln(283.15/273.15) ≈ 0.81447, and 293.15 × (0.85643)^0.25 - 273.15 ≈ 8.86 degC.
  m.evaluate(kMidsummer);
  EXPECT_NEAR(m.own(own::TSky), 8.86, 0.02);
  EXPECT_EQ(m.own(own::TGround), 20.0);
}

// Cover as a fraction of the sky: at 1, 1 + 0.224 - 0.35 + 0.28 = 1.154.
TEST(NewClimateFileSky, CloudCorrectionAtClearAndOvercastSky) {
  EXPECT_EQ(vdi::newclimfile::cloudCorrection(0.0), 1.0);
  EXPECT_NEAR(vdi::newclimfile::cloudCorrection(1.0), 1.154, 1e-15);
  EXPECT_NEAR(vdi::newclimfile::cloudCorrection(0.5), 1.0 + 0.112 - 0.0875 + 0.035, 1e-15);
}

TEST(NewClimateFileSky, BranchesAtTheBoundaryAndWithoutCloudCover) {
  struct Case {
    double tSkyModel, skyCover, relHum;
    bool clarkAllen;
  };
  // TSkyModel from 1.5 upwards asks for Clark and Allen. Any negative cover, even -1e-300, a
  // humidity of zero or NaN falls back to TAir - dTAirSky = 20 - 11.25 = 8.75 degC.
  const Case cases[] = {
      {1.5, 0.0, 50.0, true},              // the boundary takes the Clark and Allen sky
      {std::nextafter(1.5, 0.0), 0.0, 50.0, false},
      {1.0, 50.0, 50.0, false},
      {2.0, 50.0, 50.0, true},
      {2.0, -1.0, 50.0, false},            // no cover given: the difference
      {1.5, -1.0, 50.0, false},
      {2.0, -1e-300, 50.0, false},
      {2.0, 100.0, 50.0, true},
      {2.0, 50.0, 0.0, false},             // dry air: no real fourth root
      {2.0, 50.0, kNaN, false},            // dew point not a number
  };
  NewClimateFile m;
  m.inputs[in::TAir] = 20.0;
  m.inputs[in::dTAirSky] = 11.25;
  for (const Case& c : cases) {
    m.set(par::TSkyModel, c.tSkyModel);
    m.inputs[in::SkyCover] = c.skyCover;
    m.inputs[in::RelHum] = c.relHum;
    m.evaluate(kMidsummer);
    const double tSky = m.own(own::TSky);
    ASSERT_TRUE(std::isfinite(tSky)) << c.tSkyModel << " " << c.skyCover << " " << c.relHum;
    if (c.clarkAllen) {
      const double pVap = m.local(loc::PVap);
      const double dewPoint = vdi::dewPointFromPVap(&pVap);
      const double n = c.skyCover / 100.0;
      const double f = 1.0 + 0.224 * n - 0.35 * n * n + 0.28 * n * n * n;
      const double e = 0.787 + 0.764 * std::log(dewPoint / 273.15 + 1.0);
      // A tight tolerance here, since the expectation starts from the model's own PVap instead of
      // a table value.
      EXPECT_NEAR(tSky, 293.15 * std::pow(e * f, 0.25) - 273.15, 1e-9) << c.tSkyModel;
    } else {
      EXPECT_EQ(tSky, 20.0 - 11.25) << c.tSkyModel << " " << c.skyCover << " " << c.relHum;
    }
  }
}

TEST(NewClimateFileWind, SpeedAndBearingToComponentsAndBack) {
  NewClimateFile m;
  // Height twice the reference height, so WindCoeff = 2^0.2 ≈ 1.1487, already computed by set().
  m.set(par::HeightRef, 10.0);
  m.set(par::Height, 20.0);
  m.set(par::a_exp, 0.2);
  const double coeff = std::pow(2.0, 0.2);
  ASSERT_NEAR(m.realPars[par::WindCoeff], coeff, 1e-15);
  const double kDeg = 3.14159265358979323846 / 180.0;
  struct Wind {
    double speed, bearing;
  };
  const Wind winds[] = {{3, 0}, {2, 90}, {4, 180}, {5, 270}, {1.5, 45}, {2, 359.5}, {7, 123.4}};
  for (const Wind& w : winds) {
    // Speed and the bearing it comes from.
    m.inputs[in::WindVelRef] = w.speed;
    m.inputs[in::WindDir] = w.bearing;
    m.inputs[in::WindX] = m.inputs[in::WindY] = 1e9;  // not read in this branch
    m.evaluate(kMidsummer);
    // Components point where the wind blows, opposite to the bearing it comes from. Speed 2 from
    // 90 degrees gives x = -2 and y ≈ 0.
    const double x = -w.speed * std::sin(w.bearing * kDeg);
    const double y = -w.speed * std::cos(w.bearing * kDeg);
    EXPECT_NEAR(m.own(own::WindX2), coeff * x, 1e-6) << w.bearing;
    EXPECT_NEAR(m.own(own::WindY2), coeff * y, 1e-6) << w.bearing;
    EXPECT_EQ(m.own(own::WindVel2), coeff * w.speed);
    EXPECT_EQ(m.own(own::WindVRef2), w.speed);
    EXPECT_EQ(m.own(own::WindDir2), w.bearing);
    const double sitedX = m.own(own::WindX2), sitedY = m.own(own::WindY2);

    // The same wind given by its components at the reference height.
    m.clearOutputs();
    // A negative reference speed selects the component branch.
    m.inputs[in::WindVelRef] = -1.0;
    m.inputs[in::WindDir] = 1e9;  // not read in this branch
    m.inputs[in::WindX] = x;
    m.inputs[in::WindY] = y;
    m.evaluate(kMidsummer);
    EXPECT_NEAR(m.own(own::WindDir2), w.bearing, 2e-5) << w.bearing;
    EXPECT_GE(m.own(own::WindDir2), 0.0);
    EXPECT_LT(m.own(own::WindDir2), 360.0);
    EXPECT_NEAR(m.own(own::WindVRef2), w.speed, 1e-12);
    EXPECT_NEAR(m.own(own::WindVel2), coeff * w.speed, 1e-12);
    EXPECT_NEAR(m.own(own::WindX2), sitedX, 1e-6);
    EXPECT_NEAR(m.own(own::WindY2), sitedY, 1e-6);
  }
  // The sign convention: a wind from the east blows westward, one from the
  // north southward.
  m.inputs[in::WindVelRef] = 4.0;
  m.inputs[in::WindDir] = 90.0;
  m.evaluate(kMidsummer);
  // 4 × 1.1487 ≈ 4.59 m/s westward, hence below -4.
  EXPECT_LT(m.own(own::WindX2), -4.0);
  EXPECT_NEAR(m.own(own::WindY2), 0.0, 1e-6);
  m.inputs[in::WindDir] = 0.0;
  m.evaluate(kMidsummer);
  // -4 × sin 0 is -0.0, which compares equal to 0.0.
  EXPECT_EQ(m.own(own::WindX2), 0.0);
  EXPECT_LT(m.own(own::WindY2), -4.0);
}

TEST(NewClimateFileWind, CalmRecords) {
  NewClimateFile m;
  // Zero speed takes the speed-and-direction branch.
  m.inputs[in::WindVelRef] = 0.0;
  m.inputs[in::WindDir] = 250.0;
  m.evaluate(kMidsummer);
  EXPECT_EQ(m.own(own::WindVel2), 0.0);
  EXPECT_EQ(m.own(own::WindX2), 0.0);
  EXPECT_EQ(m.own(own::WindY2), 0.0);
  EXPECT_EQ(m.own(own::WindDir2), 250.0);
  EXPECT_EQ(m.own(own::WindVRef2), 0.0);
  // Zero components: the arc tangent of two negative zeros is -pi, so the
  // bearing lies just above 180.
  m.inputs[in::WindVelRef] = -1.0;
  m.inputs[in::WindX] = m.inputs[in::WindY] = 0.0;
  m.evaluate(kMidsummer);
  EXPECT_EQ(m.own(own::WindVRef2), 0.0);
  EXPECT_EQ(m.own(own::WindVel2), 0.0);
  // The expectation repeats the model's own degree factor so that the comparison can be exact.
  EXPECT_EQ(m.own(own::WindDir2),
            std::fmod(-3.14159265358979323846 * 57.29577866666166 + 720.0, 360.0));
  EXPECT_GT(m.own(own::WindDir2), 180.0);
  EXPECT_LT(m.own(own::WindDir2), 180.00001);
}

// Day numbers of a civil date computed without the model: days since
// 1 January of the year, plus one.
double civilDayNumber(int year, int month, int day) {
  // Example 2000-03-01: 31 + 29 days have passed, so day 61. Rounding absorbs any fraction left by
  // the division.
  return std::round((secondsSince1900(year, month, day, 0.0) - secondsSince1900(year, 1, 1, 0.0)) /
                    86400.0) +
         1.0;
}

TEST(NewClimateFileCalendar, DayNumberAndHourOfCivilDates) {
  struct Date {
    int year, month, day;
    double hour;
  };
  // The dates include 1900, which is not a leap year, the 2000 leap day, and a year's first and
  // last days.
  const Date dates[] = {
      {1900, 1, 1, 0.0},    {1900, 3, 1, 7.5},   {1900, 12, 31, 23.5}, {1901, 1, 1, 0.0},
      {1950, 6, 15, 13.5},  {2000, 2, 28, 12.0}, {2000, 2, 29, 6.0},   {2000, 3, 1, 0.0},
      {2000, 12, 30, 18.0}, {2023, 7, 1, 12.0},  {2024, 10, 3, 9.25},  {2099, 12, 31, 22.0},
  };
  NewClimateFile m;
  for (const Date& d : dates) {
    m.clearOutputs();
    const double t = secondsSince1900(d.year, d.month, d.day, d.hour);
    m.evaluate(t);
    const std::string at = std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                           std::to_string(d.day);
    EXPECT_EQ(m.local(loc::DayNr), civilDayNumber(d.year, d.month, d.day)) << at;
    EXPECT_NEAR(m.local(loc::Hour), d.hour, 1e-8) << at;
    EXPECT_EQ(m.local(loc::Seconds), t);
    // Days since 1901-01-01, the 365 days of 1900 taken off, so every date of 1900 is negative.
    EXPECT_EQ(m.local(loc::DayFrom1901), t / 24.0 / 3600.0 - 365.0);
    EXPECT_NEAR(m.local(loc::DayInYear), m.local(loc::DayNr) - 1.0 + d.hour / 24.0, 1e-9) << at;
    EXPECT_EQ(m.local(loc::TimeHr), 24.0 * m.local(loc::DayInYear));
    if (d.year == 1900) {
      // Before 1901 the four-year position is not written, and the sentinel survives.
      EXPECT_EQ(m.local(loc::DayInFourYears), kSentinel) << at;
    } else {
      EXPECT_NEAR(m.local(loc::DayInFourYears),
                  std::fmod(t / 86400.0 - 365.0, 1461.0), 1e-9) << at;
    }
  }
}

TEST(NewClimateFileCalendar, EdgesOfTheFourYearCycle) {
  NewClimateFile m;
  // 1900-01-01 00:00.
  m.evaluate(0.0);
  EXPECT_EQ(m.local(loc::DayFrom1901), -365.0);
  EXPECT_EQ(m.local(loc::DayInYear), 0.0);
  EXPECT_EQ(m.local(loc::DayNr), 1.0);
  EXPECT_EQ(m.local(loc::Hour), 0.0);
  EXPECT_EQ(m.local(loc::DayInFourYears), kSentinel);
  // 1901-01-01 00:00.
  m.evaluate(365.0 * 86400.0);
  EXPECT_EQ(m.local(loc::DayFrom1901), 0.0);
  EXPECT_EQ(m.local(loc::DayInFourYears), 0.0);
  EXPECT_EQ(m.local(loc::DayInYear), 0.0);
  EXPECT_EQ(m.local(loc::DayNr), 1.0);
  // The last day of a cycle (1904-12-31 and 2000-12-31) counts as day 1.
  for (const int year : {1904, 2000}) {
    m.evaluate(secondsSince1900(year, 12, 31, 15.0));
    EXPECT_GE(m.local(loc::DayInFourYears), 1460.0);
    EXPECT_LT(m.local(loc::DayInFourYears), 1461.0);
    EXPECT_GE(m.local(loc::DayInYear), 0.0);
    EXPECT_LT(m.local(loc::DayInYear), 1.0);
    EXPECT_EQ(m.local(loc::DayNr), 1.0);
    EXPECT_NEAR(m.local(loc::Hour), 15.0, 1e-8);
  }
  // Within a leap year every day from 29 February on is one day later.
  m.evaluate(secondsSince1900(1904, 3, 1, 12.0));
  const double leap = m.local(loc::DayNr);
  m.evaluate(secondsSince1900(1903, 3, 1, 12.0));
  EXPECT_EQ(leap, m.local(loc::DayNr) + 1.0);
}

TEST(NewClimateFileTime, RefusedTimesReportAndComputeNoTimeDependentValue) {
  // Slightly negative, far negative, NaN and both infinities are all refused; +inf is refused as
  // well.
  const double times[] = {-1.0, -86400.0 * 400.0, -1e-12, kNaN, kInf, -kInf};
  for (const double t : times) {
    // A fresh model per time, so every slot starts at the sentinel again.
    NewClimateFile m;
    m.inputs[in::RelHum] = 60.0;
    m.inputs[in::SkyCover] = 30.0;
    m.inputs[in::WindVelRef] = 2.0;
    m.evaluate(t);
    const std::string at = std::to_string(t);
    // 37 is the length of the error text below.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_ZEP_ERROR 37"}))
        << at;
    ASSERT_EQ(standinErrorCount(), 1);
    EXPECT_EQ(std::string(standinErrorText(0)), "Integration time must be non-negative");
    EXPECT_EQ(standinErrorLength(0), 37);
    EXPECT_EQ(standinEventCount(), 0);
    // The record's part is written ...
    for (const int i : {own::PAir2, own::TAir2, own::XAir2, own::HumAir, own::TGround,
                        own::TSky, own::WindX2, own::WindY2, own::WindDir2, own::WindVel2,
                        own::WindVRef2, own::IDirNorm2, own::IDiffHor2, own::SkyCover2}) {
      EXPECT_NE(m.own(i), kSentinel) << at << " own " << i;
    }
    for (const int i : {loc::PSat, loc::PVap}) EXPECT_NE(m.local(i), kSentinel) << at;
    EXPECT_TRUE(std::isfinite(m.own(own::TSky)));
    EXPECT_TRUE(m.local(loc::Seconds) == t || (std::isnan(t) && std::isnan(m.local(loc::Seconds))))
        << at;
    EXPECT_NE(m.local(loc::DayFrom1901), kSentinel) << at;
    EXPECT_NE(m.local(loc::DayInYear), kSentinel) << at;
    // ... the time-dependent part keeps what the host holds.
    for (const int i : {own::ElevSun, own::AzimutSun, own::SolarTime, own::ElevSunMax}) {
      EXPECT_EQ(m.own(i), kSentinel) << at << " own " << i;
    }
    for (const int i : {loc::Dummy2, loc::DayNr, loc::DayInFourYears, loc::Hour, loc::TimeHr,
                        loc::Declination, loc::B, loc::E, loc::Omega, loc::SolTime, loc::Dummy1,
                        loc::SinElevSun, loc::CosAzimSun}) {
      EXPECT_EQ(m.local(i), kSentinel) << at << " local " << i;
    }
  }
}

TEST(NewClimateFileEvent, EventFunctionAtTheQuarterDays) {
  struct Point {
    double solarTime, g;
  };
  // g(s) = (s - 12) × min(s, 24 - s): at 6, -6 × 6 = -36; at 23.75, 11.75 × 0.25 = 2.9375. It is
  // zero at midnight and solar noon, negative in the morning and positive in the afternoon.
  const Point points[] = {{0.0, 0.0},   {6.0, -36.0},  {12.0, 0.0},  {18.0, 36.0},
                          {24.0, 0.0},  {3.0, -27.0},  {21.0, 27.0}, {11.5, -5.75},
                          {12.5, 5.75}, {23.75, 2.9375}, {0.25, -2.9375}};
  for (const Point& p : points) {
    EXPECT_EQ(vdi::newclimfile::solarEventFunction(p.solarTime), p.g) << p.solarTime;
  }
  // The wrap into 0..24: 24 itself stays.
  EXPECT_EQ(vdi::newclimfile::wrappedSolarTime(-0.5), 23.5);
  EXPECT_EQ(vdi::newclimfile::wrappedSolarTime(24.0), 24.0);
  EXPECT_EQ(vdi::newclimfile::wrappedSolarTime(24.25), 0.25);
  EXPECT_EQ(vdi::newclimfile::wrappedSolarTime(0.0), 0.0);
}

TEST(NewClimateFileEvent, OneEventCallPerPassingEvaluationAndNoneWhenRefused) {
  NewClimateFile m;
  m.localVars[loc::Dummy2] = 13.25;
  standinSetEventResult(-4.5);
  const double times[] = {secondsSince1900(2023, 3, 20, 7.0), secondsSince1900(2023, 3, 20, 15.0),
                          -5.0, secondsSince1900(2023, 3, 21, 0.5), kNaN};
  int passed = 0;
  for (const double t : times) {
    // Reset each round, so a written result can be told from one left over.
    m.localVars[loc::Dummy1] = kSentinel;
    m.evaluate(t);
    // Written as !(t >= 0) so that NaN counts as refused too.
    if (!(t >= 0.0)) {
      EXPECT_EQ(standinEventCount(), passed);
      EXPECT_EQ(m.local(loc::Dummy1), kSentinel);
      continue;
    }
    ++passed;
    ASSERT_EQ(standinEventCount(), passed);
    EXPECT_EQ(standinEventVariable(passed - 1), 13.25);
    const double solarTime = m.own(own::SolarTime);
    EXPECT_EQ(standinEventFunction(passed - 1),
              (solarTime - 12.0) * std::fmin(solarTime, 24.0 - solarTime));
    EXPECT_EQ(m.local(loc::Dummy1), -4.5);
    EXPECT_EQ(m.local(loc::Dummy2), 13.25);  // the model never writes it
  }
  // Of the five times, -5 and NaN are refused, which leaves three event calls and two errors.
  EXPECT_EQ(passed, 3);
  // Morning before solar noon, afternoon after it.
  EXPECT_LT(standinEventFunction(0), 0.0);
  EXPECT_GT(standinEventFunction(1), 0.0);
  EXPECT_EQ(standinCallsOf("DLL_EVENTN"), 3);
  EXPECT_EQ(standinCallsOf("DLL_ZEP_ERROR"), 2);
}

}  // namespace
