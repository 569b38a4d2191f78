// The daily dry-bulb course of VDI2078SYNTCLIM, its start-up, blend and design
// phases, and the humidity of the month.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/climate/syntclim_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace syntclim_test;

const double kTruePi = std::acos(-1.0);
constexpr double kMean = 22.0, kAmpl = 6.0;

// The design day only, with the clear course between lo and hi.
Syntclim designDay(double lo, double hi) {
  Syntclim m;
  m.set(par::nDaysStartup, 0.0);
  m.set(par::nDaysRamp, 0.0);
  m.set(par::CleartDryMean, kMean);
  m.set(par::CleartDryAmpl, kAmpl);
  m.set(par::ClearhrMinTemp, lo);
  m.set(par::ClearhrMaxTemp, hi);
  return m;
}

double airAt(Syntclim& m, double t) {
  m.evaluate(t);
  return m.own(own::TAir2);
}

const double kDay = secondsSince1900(2013, 7, 10, 0.0);

// Step of the course across a clock time (from 10 ms before to 10 ms after).
double jumpAt(Syntclim& m, double clockHour) {
  const double t = kDay + clockHour * 3600.0;
  return airAt(m, t + 0.01) - airAt(m, t - 0.01);
}

// The model's hour runs one ahead of the clock; its sine is taken half an hour
// into that hour, so the maximum falls on clock hour hi - 1.5, the minimum on
// lo - 1.5.
TEST(SyntclimCourse, ExtremesAtTheirHours) {
  struct Case {
    double lo, hi;
  };
  for (const Case c : {Case{5, 15}, Case{3, 15}, Case{6.5, 20}, Case{15, 15}}) {
    Syntclim m = designDay(c.lo, c.hi);
    double highest = -1e9, lowest = 1e9;
    for (int minute = 0; minute < 24 * 60; minute += 5) {
      const double tAir = airAt(m, kDay + minute * 60.0);
      highest = std::max(highest, tAir);
      lowest = std::min(lowest, tAir);
    }
    EXPECT_LE(highest, kMean + kAmpl + 1e-12);
    EXPECT_GE(lowest, kMean - kAmpl - 1e-12);
    EXPECT_NEAR(airAt(m, kDay + (c.hi - 1.5) * 3600.0), kMean + kAmpl, 1e-9) << c.lo << " " << c.hi;
    if (c.lo == c.hi) {
      // No rise: the day-long fall ends in a step up to the maximum at x = hi.
      EXPECT_NEAR(jumpAt(m, c.hi - 2.0), 2.0 * kAmpl * std::cos(kTruePi / 48.0), 1e-4);
      continue;
    }
    const double minimumClock = c.lo - 1.5 < 0 ? c.lo - 1.5 + 24.0 : c.lo - 1.5;
    EXPECT_NEAR(airAt(m, kDay + minimumClock * 3600.0), kMean - kAmpl, 1e-9) << c.lo << " " << c.hi;
  }
}


TEST(SyntclimCourse, ContinuousAtItsJointsWhenRiseAndFallShareTheDay) {
  // lo = 3, hi = 15: rise and fall both last 12 hours; the joints x = lo and
  // x = hi lie at clock 1:00 and 13:00.
  Syntclim m = designDay(3, 15);
  for (double clock : {1.0, 13.0}) EXPECT_NEAR(jumpAt(m, clock), 0.0, 1e-4) << clock;
  // Across the turn of the model's day (clock 23:00) and of the calendar day.
  EXPECT_NEAR(jumpAt(m, 23.0), 0.0, 1e-4);
  const double lastOfDay = airAt(m, kDay - 0.01), firstOfDay = airAt(m, kDay);
  EXPECT_NEAR(firstOfDay - lastOfDay, 0.0, 1e-4);
}

TEST(SyntclimCourse, JointStepsOfUnequalHalves) {
  // The cases switch on the whole hour but the sine is taken at the half hour:
  // where rise (hi - lo) and fall (24 - hi + lo) differ, each joint steps by
  // ampl (cos(pi/(2 fall)) - cos(pi/(2 rise))) upward, derived here by hand.
  const double lo = 5, hi = 15, rise = hi - lo, fall = 24 - rise;
  Syntclim m = designDay(lo, hi);
  const double step = kAmpl * (std::cos(kTruePi / (2 * fall)) - std::cos(kTruePi / (2 * rise)));
  EXPECT_NEAR(jumpAt(m, hi - 2.0), step, 1e-4);   // falling case takes over at x = hi
  EXPECT_NEAR(jumpAt(m, lo - 2.0), step, 1e-4);   // rising case takes over at x = lo
  EXPECT_NEAR(jumpAt(m, 23.0), 0.0, 1e-4);        // the model's midnight
}

TEST(SyntclimCourse, EqualHoursUseTheDayLongSine) {
  Syntclim m = designDay(15, 15);
  for (int minute = 0; minute < 24 * 60; minute += 10) {
    m.evaluate(kDay + minute * 60.0);
    EXPECT_EQ(m.local(loc::firstTerm), 3.1415927 / 24.0) << minute;
  }
}

TEST(SyntclimCourse, MinimumAtMidnightMaximumAtDayEndStaysFinite) {
  // lo = 0, hi = 24: the fall takes no time, the rise lasts the whole day.
  Syntclim m = designDay(0, 24);
  for (int minute = 0; minute < 24 * 60; minute += 5) {
    m.evaluate(kDay + minute * 60.0);
    ASSERT_TRUE(std::isfinite(m.own(own::TAir2))) << minute;
    ASSERT_TRUE(std::isfinite(m.local(loc::DeltaT))) << minute;
    EXPECT_LE(std::fabs(m.local(loc::DeltaT)), 1.0);
  }
  // The rise peaks at clock 22:30 and carries on smoothly through 22:00 ...
  EXPECT_NEAR(airAt(m, kDay + 22.5 * 3600.0), kMean + kAmpl, 1e-9);
  EXPECT_NEAR(jumpAt(m, 22.0), 0.0, 1e-4);
  // ... and drops to the next day's minimum where the model's day turns.
  const double drop = kAmpl * -2.0 * std::cos(kTruePi / 48.0);
  EXPECT_NEAR(jumpAt(m, 23.0), drop, 1e-4);
  // The same sine as a course whose fall takes one hour, before that fall.
  double first, second, deltaT;
  ASSERT_TRUE(vdi::syntclim::dailySine(24.5, 0.0, 24.0, &first, &second, &deltaT));
  EXPECT_EQ(first, 3.1415927 / 24.0);
  EXPECT_EQ(second, 24.5 + 0.5 - 13.0);
}

TEST(SyntclimCourse, NoCaseWhenAnHourIsNotANumber) {
  Syntclim m = designDay(5, 15);
  m.set(par::ClearhrMinTemp, std::nan(""));
  m.localVars[loc::DeltaT] = 0.25;
  m.evaluate(kDay + 10 * 3600.0);
  EXPECT_EQ(m.local(loc::DeltaT), 0.25);
  EXPECT_EQ(m.local(loc::firstTerm), kSentinel);
  EXPECT_EQ(m.local(loc::secondTerm), kSentinel);
  EXPECT_EQ(m.own(own::TAir2), 0.25 * kAmpl + kMean);
}

// Start-up, blend and design phases counted from a start flag at clock hour
// startClock; the clear and cloudy means differ by 96 K so that TAirpart1
// equals the blend's hour counter.
struct Phases : Syntclim {
  explicit Phases(double startClock) : start(kDay + startClock * 3600.0) {
    set(par::CloudtDryMean, 10.0);
    set(par::CleartDryMean, 106.0);
    set(par::CloudhrMinTemp, 4.0);
    set(par::CloudhrMaxTemp, 14.0);
    set(par::tLinke, 5.5);
    set(par::tLinke_std_dev, 3.5);
    evaluate(start, 1, 0);
  }
  double start;
};

TEST(SyntclimCourse, PhasesFollowTheDaysSinceTheStartFlag) {
  Phases m(10.25);
  EXPECT_EQ(m.local(loc::SimDayStart), m.start);
  struct Case {
    double days;
    double ssw, tl;
    bool ramp;
  };
  const Case cases[] = {{0.0, 1.0 - 0.6, 5.5, false},  {13.99, 1.0 - 0.6, 5.5, false},
                        {14.0, 1.0 - 0.1, 3.5, true},  {17.99, 1.0 - 0.1, 3.5, true},
                        {18.0, 1.0 - 0.1, 3.5, false}, {40.0, 1.0 - 0.1, 3.5, false}};
  for (const Case& c : cases) {
    m.ownVars[own::TAirpart1] = kSentinel;
    m.evaluate(m.start + c.days * 86400.0);
    EXPECT_EQ(m.local(loc::DaysSimulated), std::floor(c.days)) << c.days;
    EXPECT_EQ(m.own(own::ssw), c.ssw) << c.days;
    EXPECT_EQ(m.local(loc::TL), c.tl) << c.days;
    EXPECT_EQ(m.own(own::TAirpart1) != kSentinel, c.ramp) << c.days;
  }
  // Start-up days follow the cloudy course: maximum at clock 12:30.
  m.evaluate(kDay + 3 * 86400.0 + 12.5 * 3600.0);
  EXPECT_NEAR(m.own(own::TAir2), 10.0 + 5.0, 1e-9);
  // Design days the clear one (lo = hi = 15): maximum at clock 13:30.
  m.evaluate(kDay + 30 * 86400.0 + 13.5 * 3600.0);
  EXPECT_NEAR(m.own(own::TAir2), 106.0 + 5.0, 1e-9);
}

TEST(SyntclimCourse, EitherStartFlagRestartsTheCount) {
  Phases m(8.0);
  m.evaluate(m.start + 20 * 86400.0, 0, 1);
  EXPECT_EQ(m.local(loc::SimDayStart), m.start + 20 * 86400.0);
  EXPECT_EQ(m.local(loc::DaysSimulated), 0.0);
  EXPECT_EQ(m.own(own::ssw), 1.0 - 0.6);
  m.evaluate(m.start + 21.5 * 86400.0);
  EXPECT_EQ(m.local(loc::SimDayStart), m.start + 20 * 86400.0);
  EXPECT_EQ(m.local(loc::DaysSimulated), 1.0);
}

TEST(SyntclimCourse, BlendHoursRiseFromOneWhenStartedAt2300) {
  Phases m(23.0);
  const double rampStart = m.start + 14 * 86400.0;
  double previous = 0.0;
  for (int step = 0; step < 4 * 24 * 6; ++step) {
    m.evaluate(rampStart + step * 600.0);
    const double hrs = m.own(own::TAirpart1);
    // The written counter up to rounding (a start at the model's midnight).
    const double written =
        (m.local(loc::DaysSimulated) - 14.0) * 24.0 + m.local(loc::HourMinSum);
    ASSERT_NEAR(hrs, (106.0 - 10.0) * written / 96.0, 1e-6) << step;
    EXPECT_NEAR(hrs, 1.0 + step / 6.0, 1e-6) << step;
    if (step > 0) {
      EXPECT_GT(hrs, previous) << step;
    }
    previous = hrs;
  }
  EXPECT_NEAR(previous, 97.0 - 1.0 / 6.0, 1e-6);
  m.evaluate(rampStart + 4 * 86400.0 - 1.0);
  EXPECT_LT(m.own(own::TAirpart1), 97.0);
  EXPECT_GT(m.own(own::TAirpart1), 96.99);
}

TEST(SyntclimCourse, BlendHoursRiseContinuouslyWhenStartedAtMidnight) {
  Phases m(0.0);
  const double rampStart = m.start + 14 * 86400.0;
  double previous = 0.0;
  for (int step = 0; step < 4 * 24 * 6; ++step) {
    m.evaluate(rampStart + step * 600.0);
    const double hrs = m.own(own::TAirpart1);
    // Hours since the ramp began, plus one, whatever the clock time of the start.
    EXPECT_NEAR(hrs, 1.0 + step / 6.0, 1e-6) << step;
    if (step > 0) {
      EXPECT_GT(hrs, previous) << step;
    }
    previous = hrs;
  }
}

TEST(SyntclimCourse, BlendHoursRiseContinuouslyFromAnyStartHour) {
  for (const double startClock : {1.0, 10.25, 22.5, 22.99}) {
    Phases m(startClock);
    const double first = 1.0;  // the ramp's first hour, whatever the start's clock time
    const double rampStart = m.start + 14 * 86400.0;
    for (int step = 0; step < 4 * 24 * 4; ++step) {
      m.evaluate(rampStart + step * 900.0);
      ASSERT_NEAR(m.own(own::TAirpart1), first + step / 4.0, 1e-6) << startClock << " " << step;
    }
  }
}

TEST(SyntclimCourse, BlendTurnsTheCloudySwingIntoTheClearOne) {
  Phases m(23.0);
  m.set(par::CloudtDryAmpl, 2.0);
  m.set(par::CleartDryAmpl, 8.0);
  const double rampStart = m.start + 14 * 86400.0;
  for (int step = 0; step < 96 * 4; ++step) {
    m.evaluate(rampStart + step * 900.0);
    const double hrs = m.own(own::TAirpart1);
    const double deltaT = m.local(loc::DeltaT);
    const double swing = (2.0 + (8.0 - 2.0) * hrs / 96.0) * deltaT;
    EXPECT_NEAR(m.own(own::TAirpart2), swing, 1e-12) << step;
    EXPECT_EQ(m.own(own::TAir2), hrs + 10.0 + m.own(own::TAirpart2));
  }
}

TEST(SyntclimCourse, ZeroClearAmplitudeTakesTheBlendsLimit) {
  for (const double cloudAmpl : {0.0, 4.0}) {
    Phases m(23.0);
    m.set(par::CloudtDryAmpl, cloudAmpl);
    m.set(par::CleartDryAmpl, 0.0);
    const double rampStart = m.start + 14 * 86400.0;
    for (int step = 0; step < 96; ++step) {
      m.evaluate(rampStart + step * 3600.0 + 600.0);
      const double hrs = m.own(own::TAirpart1);
      ASSERT_TRUE(std::isfinite(m.own(own::TAirpart2))) << step;
      EXPECT_NEAR(m.own(own::TAirpart2), cloudAmpl * (1.0 - hrs / 96.0) * m.local(loc::DeltaT),
                  1e-12);
      EXPECT_TRUE(std::isfinite(m.own(own::TSky)));
    }
  }
  // Finite written forms stay as they are, even for a tiny clear amplitude.
  using vdi::syntclim::rampSwing;
  EXPECT_EQ(rampSwing(30.0, 0.7, 5.0, 2.0), ((1.0 - 2.0 / 5.0) * 30.0 / 96.0 + 2.0 / 5.0) * 0.7 * 5.0);
  EXPECT_EQ(rampSwing(30.0, 0.7, 1e-300, 2.0),
            ((1.0 - 2.0 / 1e-300) * 30.0 / 96.0 + 2.0 / 1e-300) * 0.7 * 1e-300);
  EXPECT_TRUE(std::isfinite(rampSwing(30.0, 0.7, 4.9e-324, 2.0)));
  EXPECT_NEAR(rampSwing(30.0, 0.7, 4.9e-324, 2.0), 2.0 * (1.0 - 30.0 / 96.0) * 0.7, 1e-15);
}

TEST(SyntclimCourse, MonthOfYear) {
  struct Case {
    int64_t day, year, month;
  };
  const Case cases[] = {{1, 1901, 1},    {31, 1901, 1},   {32, 1901, 2},   {59, 1901, 2},
                        {60, 1901, 3},   {60, 1904, 2},   {60, 2000, 2},   {60, 1900, 3},
                        {61, 2100, 3},   {61, 2004, 3},   {90, 1901, 3},   {91, 1901, 4},
                        {91, 1904, 3},   {181, 1901, 6},  {182, 1901, 7},  {334, 1901, 11},
                        {335, 1901, 12}, {335, 1904, 11}, {336, 1904, 12}, {365, 1901, 12},
                        {366, 1904, 12}, {0, 1901, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(vdi::monthOfYear(c.day, c.year), c.month) << c.day << " " << c.year;
  }
  // Years and day numbers far beyond any integer type, as the calendar of a
  // huge time gives them: 1e20 is divisible by 400 (a leap year), 8 5^22 by
  // 100 but not by 400 (no leap year), 2^70 by 4 but not by 100 (a leap year).
  struct Far {
    double day, year;
    int64_t month;
  };
  const Far far[] = {{60, 1e20, 2},
                     {61, 1e20, 3},
                     {59, 1.9073486328125e16, 2},
                     {60, 1.9073486328125e16, 3},
                     {60, std::ldexp(1.0, 70), 2},
                     {-1e300, 1e300, 1},
                     {1e300, 1901, 12}};
  for (const Far& c : far) {
    EXPECT_EQ(vdi::monthOfYear(c.day, c.year), c.month) << c.day << " " << c.year;
  }
}

TEST(SyntclimCourse, DayNumberRoundsHalfAwayFromZero) {
  // DayInYear 60.5 in the leap year 1904 is day 61, 1 March (rounding half to
  // even would give day 60, 29 February); 59.5 is day 60, 29 February.
  struct Case {
    double dayInYear, month;
  };
  for (const Case c : {Case{60.5, 3}, Case{59.5, 2}, Case{60.4999, 2}, Case{31.5, 2}}) {
    Syntclim m;
    m.localVars[loc::DayFrom1901] = 3 * 365 + 59.0;
    m.localVars[loc::DayInYear] = c.dayInYear;
    vdi::syntclim::calendarOfDay(m.realPars.data(), m.localVars.data());
    EXPECT_EQ(m.local(loc::Year), 1904.0);
    EXPECT_EQ(m.local(loc::MonthInYear), c.month) << c.dayInYear;
  }
}

TEST(SyntclimCourse, HumidityOfTheMonth) {
  Syntclim m;
  for (int month = 1; month <= 12; ++month) m.realPars[par::humratGiven + month - 1] = 0.0008 * month;
  for (int month = 1; month <= 12; ++month) {
    m.evaluate(secondsSince1900(1902, month, 15, 14.0));
    EXPECT_EQ(m.local(loc::MonthInYear), month);
    EXPECT_EQ(m.own(own::HumAir), 0.0008 * month) << month;
    const double x = 0.0008 * month;
    EXPECT_NEAR(m.local(loc::pVapMax), (101100.0 / 100.0 + 100000.0) * x / (x + 0.62198), 1e-9);
    // Saturation pressure by Magnus over water, within its accuracy.
    const double tAir = m.own(own::TAir2);
    const double magnus = 610.94 * std::exp(17.625 * tAir / (tAir + 243.04));
    EXPECT_NEAR(m.local(loc::PSat) / magnus, 1.0, 0.005);
    const double rel = m.local(loc::pVapMax) / m.local(loc::PSat) * 100.0;
    EXPECT_EQ(m.local(loc::RelHumTry), rel);
    EXPECT_EQ(m.local(loc::RelHumLoc), std::min(rel, 100.0));
  }
  // Very moist: the relative humidity is held at 100.
  m.set(par::CleartDryMean, -10.0);
  m.evaluate(secondsSince1900(1902, 12, 15, 14.0));
  EXPECT_GT(m.local(loc::RelHumTry), 100.0);
  EXPECT_EQ(m.local(loc::RelHumLoc), 100.0);
  EXPECT_EQ(m.own(own::HumAir), 0.0008 * 12);
}

TEST(SyntclimCourse, ConstantWindAndPassedOnValues) {
  Syntclim m;
  m.set(par::avgWindVel, 3.0);
  m.set(par::dominDir, 90.0);
  m.set(par::xAirGiven, 7.5);
  m.set(par::pAtm, 96000.0);
  m.evaluate(secondsSince1900(1950, 3, 1, 6.0));
  EXPECT_EQ(m.own(own::WindDir), 90.0);
  EXPECT_EQ(m.own(own::WindDir2), 90.0);
  EXPECT_EQ(m.own(own::WindVelRef), 3.0);
  EXPECT_EQ(m.own(own::WindX), m.realPars[par::avgWindX]);
  EXPECT_EQ(m.own(own::WindY), m.realPars[par::avgWindY]);
  EXPECT_NEAR(m.own(own::WindX), -3.0, 1e-6);
  EXPECT_EQ(m.own(own::XAir2), 7.5);
  EXPECT_EQ(m.own(own::PAir2), 960.0);  // pAtm/100, as the link carries it
  EXPECT_EQ(m.local(loc::tDryMaxUse), 0.0);
}

}  // namespace
