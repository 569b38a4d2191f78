// The hour counter of VDI2078SYNTCLIM's 96-hour blend: from the start of the
// ramp days it rises continuously, whatever the clock time of the start flag,
// and equals the counter as the model's formula writes it wherever that one
// rises already; and the blend's phases for ramps of other lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/climate/syntclim_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace syntclim_test;

constexpr double kCloudMean = 10.0;
constexpr double kStartupDays = 14.0;

// Start-up days, then the ramp; the start flag is raised at `start`.  With
// the clear mean 96 K above the cloudy one TAirpart1 is the counter itself
// (96 hrs/96).
struct Ramp : Syntclim {
  Ramp(double startTime, double clearMean = kCloudMean + 96.0) : start(startTime) {
    set(par::CloudtDryMean, kCloudMean);
    set(par::CleartDryMean, clearMean);
    set(par::CloudhrMinTemp, 4.0);
    set(par::CloudhrMaxTemp, 14.0);
    set(par::ClearhrMinTemp, 5.0);
    set(par::ClearhrMaxTemp, 16.0);
    set(par::CloudtDryAmpl, 3.0);
    set(par::CleartDryAmpl, 7.0);
    evaluate(start, 1, 0);
  }
  // One evaluation with TAirpart1 reset to the sentinel first, so that a call
  // outside the ramp shows as the sentinel.
  double partAt(double t) {
    ownVars[own::TAirpart1] = kSentinel;
    evaluate(t);
    return own(own::TAirpart1);
  }
  // The counter as the formula writes it: (days - start-up days) 24 + HourMinSum.
  double written() const {
    return (local(loc::DaysSimulated) - kStartupDays) * 24.0 + local(loc::HourMinSum);
  }
  double rampStart() const { return start + kStartupDays * 86400.0; }
  double start;
};

// HourMinSum at a clock hour: the model's hour runs one ahead of the clock.
double firstCount(double clockHour) { return std::fmod(clockHour + 1.0, 24.0) + 1.0; }

struct Tally {
  int starts = 0;
  int samples = 0;
  int writtenRises = 0;  // samples where the written counter is already right
};

// Follows the ramp of a start at clockHour on the day `start` in half-hour
// steps (and one second before its end).  At each sample the counter must be
// first + elapsed hours, and, bit for bit, the written counter where that one
// is right, or the written counter moved by a whole day where it is not.
void checkRamp(double start, double clockHour, Tally* tally) {
  Ramp m(start);
  ++tally->starts;
  const double first = firstCount(clockHour);
  std::vector<double> offsets;
  for (int k = 0; k < 96 * 2; ++k) offsets.push_back(k * 1800.0);
  offsets.push_back(96 * 3600.0 - 1.0);
  for (const double offset : offsets) {
    const double part = m.partAt(m.rampStart() + offset);
    const double expected = first + offset / 3600.0;
    ASSERT_NEAR(part, expected, 1e-6) << "start " << start << " offset " << offset;
    const double written = m.written();
    double corrected = written;
    if (written - expected > 12.0) corrected = written - 24.0;
    if (written - expected < -12.0) corrected = written + 24.0;
    ASSERT_EQ(part, 96.0 * corrected / 96.0) << "start " << start << " offset " << offset;
    ++tally->samples;
    if (corrected == written) ++tally->writtenRises;
  }
  // One second after the ramp: the design days, no blend.
  EXPECT_EQ(m.partAt(m.rampStart() + 96 * 3600.0), kSentinel) << start;
}

TEST(SyntclimRamp, StartHourIsExactForEveryDayOfTwoCenturies) {
  // The model's hour of the start: clock + 1 wrapped at 24, exactly.
  const double clocks[] = {23.0, 0.0, 22.0, 10.25, 23.5};
  const double hours[] = {0.0, 1.0, 23.0, 11.25, 0.5};
  const double first = secondsSince1900(1901, 1, 1, 0.0);
  const double last = secondsSince1900(2101, 1, 1, 0.0);
  for (int c = 0; c < 5; ++c) {
    int wrong = 0;
    for (double day = first; day < last; day += 86400.0) {
      if (vdi::syntclim::startHourOf(day + clocks[c] * 3600.0) != hours[c]) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << clocks[c];
  }
  // Starts before the time scale's origin (a host's start value) wrap the same way.
  EXPECT_EQ(vdi::syntclim::startHourOf(-3600.0), 0.0);
  EXPECT_EQ(vdi::syntclim::startHourOf(-1.0), 3599.0 / 3600.0);
  EXPECT_EQ(vdi::syntclim::startHourOf(-86400.0 * 3 + 7200.0), 3.0);
  EXPECT_EQ(vdi::syntclim::startHourOf(0.0), 1.0);
}

TEST(SyntclimRamp, StartAt2300OnEveryDayOfAYearRisesFromOne) {
  for (const int year : {1970, 2080}) {
    Tally tally;
    const double january1 = secondsSince1900(year, 1, 1, 23.0);
    for (int day = 0; day < 365; ++day) {
      checkRamp(january1 + day * 86400.0, 23.0, &tally);
      if (::testing::Test::HasFatalFailure()) return;
    }
    // Started at 23:00, the written counter is right everywhere except where
    // the hour at t itself lands just under 24 on one of the four day turns.
    EXPECT_LE(tally.samples - tally.writtenRises, 4 * tally.starts) << year;
    EXPECT_GT(tally.samples - tally.writtenRises, 0) << year;
  }
}

TEST(SyntclimRamp, StartAt2300InTheEarlyYears) {
  Tally tally;
  // 1900 lies before the day count's origin, 1901-1922 at its smallest values.
  for (double t = secondsSince1900(1900, 1, 1, 23.0); t < secondsSince1900(1923, 1, 1, 0.0);
       t += 11 * 86400.0) {
    checkRamp(t, 23.0, &tally);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_LE(tally.samples - tally.writtenRises, 4 * tally.starts);
  EXPECT_GT(tally.samples - tally.writtenRises, 0);
}

TEST(SyntclimRamp, StartsAtMidnightAndAt2200RiseContinuously) {
  // Started at 00:00 the counter runs from 2 to just under 98, started at
  // 22:00 from 24 to just under 120; the written counter is a day behind for
  // one hour (00:00) or for 23 hours (22:00) of every day.
  struct Case {
    double clock;
    // Share of the half-hour samples at which the written counter is right:
    // those before clock 23:00 (00:00 start) or from 22:00 to 23:00 (22:00
    // start), and the one at 23:00 where the hour there stays just under 24.
    double fewest, most;
  };
  for (const Case c : {Case{0.0, 46.0 / 48.0, 47.0 / 48.0}, Case{22.0, 2.0 / 48.0, 3.0 / 48.0}}) {
    for (const int year : {1970, 2080}) {
      Tally tally;
      const double january1 = secondsSince1900(year, 1, 1, c.clock);
      for (int day = 0; day < 365; day += 3) {
        checkRamp(january1 + day * 86400.0, c.clock, &tally);
        if (::testing::Test::HasFatalFailure()) return;
      }
      const double share = tally.writtenRises / static_cast<double>(tally.samples);
      EXPECT_GE(share, c.fewest - 0.005) << c.clock << " " << year;
      EXPECT_LE(share, c.most + 0.005) << c.clock << " " << year;
    }
  }
  // The ends of the counter.
  Ramp midnight(secondsSince1900(2013, 7, 10, 0.0));
  EXPECT_NEAR(midnight.partAt(midnight.rampStart()), 2.0, 1e-6);
  const double lastOfMidnight = midnight.partAt(midnight.rampStart() + 96 * 3600.0 - 1.0);
  EXPECT_LT(lastOfMidnight, 98.0);
  EXPECT_GT(lastOfMidnight, 97.99);
  Ramp ten(secondsSince1900(2013, 7, 10, 22.0));
  EXPECT_NEAR(ten.partAt(ten.rampStart()), 24.0, 1e-6);
  EXPECT_NEAR(ten.partAt(ten.rampStart() + 96 * 3600.0 - 1.0), 120.0, 1e-3);
}

TEST(SyntclimRamp, RandomStartTimesRiseContinuously) {
  std::mt19937_64 random(20780101);
  std::uniform_real_distribution<double> startTime(0.0, secondsSince1900(2100, 12, 31, 0.0));
  std::uniform_real_distribution<double> spacing(60.0, 7200.0);
  for (int run = 0; run < 300; ++run) {
    const double start = startTime(random);
    const double step = spacing(random);
    Ramp m(start);
    const double first = m.partAt(m.rampStart());
    // The first value is the hour counter at the start: HourMinSum in [1, 25).
    ASSERT_GE(first, 1.0 - 1e-6) << start;
    ASSERT_LT(first, 25.0 + 1e-6) << start;
    const double clock = std::fmod(start, 86400.0) / 3600.0;
    ASSERT_NEAR(std::remainder(first - firstCount(clock), 24.0), 0.0, 1e-6) << start;
    double previous = first;
    double offset = 0.0;
    for (int k = 1; (offset = k * step) < 96 * 3600.0; ++k) {
      const double part = m.partAt(m.rampStart() + offset);
      const double rise = part - previous;
      ASSERT_GT(rise, 0.0) << start << " " << offset;
      ASSERT_LE(rise, step / 3600.0 + 1e-6) << start << " " << offset;
      ASSERT_NEAR(part, first + offset / 3600.0, 1e-6) << start << " " << offset;
      previous = part;
    }
  }
}

// Ramps of other lengths than 4 days: the blend still spans 96 hours, so
// TAirpart1 stops short of the clear mean's difference (2 days) or runs past
// it (7 days); before and after the ramp no blend is written.
TEST(SyntclimRamp, OtherRampLengthsKeepTheNinetySixHourBlend) {
  const double clearMean = 30.0, clearAmpl = 7.0, cloudAmpl = 3.0;
  struct Case {
    double nDaysRamp, nDaysStartup;
  };
  for (const Case c : {Case{2.0, kStartupDays}, Case{7.0, kStartupDays}, Case{2.0, 0.0}}) {
    Ramp m(secondsSince1900(1998, 3, 4, 23.0), clearMean);
    m.set(par::nDaysRamp, c.nDaysRamp);
    m.set(par::nDaysStartup, c.nDaysStartup);
    const double rampStart = m.start + c.nDaysStartup * 86400.0;
    const double rampEnd = rampStart + c.nDaysRamp * 86400.0;
    if (c.nDaysStartup > 0.0) {
      // The last second of the start-up days.
      EXPECT_EQ(m.partAt(rampStart - 1.0), kSentinel) << c.nDaysRamp;
      EXPECT_EQ(m.own(own::ssw), 1.0 - 0.6);
      EXPECT_EQ(m.local(loc::DaysSimulated), c.nDaysStartup - 1.0);
    }
    for (double offset = 0.0; offset < rampEnd - rampStart; offset += 1200.0) {
      const double part = m.partAt(rampStart + offset);
      ASSERT_NE(part, kSentinel) << c.nDaysRamp << " " << offset;
      EXPECT_EQ(m.own(own::ssw), 1.0 - 0.1);
      EXPECT_EQ(m.local(loc::TL), m.realPars[par::tLinke_std_dev]);
      const double hrs = 1.0 + offset / 3600.0;
      EXPECT_NEAR(part, (clearMean - kCloudMean) * hrs / 96.0, 1e-9)
          << c.nDaysRamp << " " << offset;
      // The swing blends from the cloudy amplitude to the clear one over 96 h
      // (and is extrapolated beyond them).
      const double deltaT = m.local(loc::DeltaT);
      const double swing = (cloudAmpl + (clearAmpl - cloudAmpl) * hrs / 96.0) * deltaT;
      EXPECT_NEAR(m.own(own::TAirpart2), swing, 1e-9) << c.nDaysRamp << " " << offset;
      EXPECT_EQ(m.own(own::TAir2), part + kCloudMean + m.own(own::TAirpart2));
    }
    // The ramp's last second: the counter one second short of 24 nDaysRamp + 1.
    const double lastHrs = 24.0 * c.nDaysRamp + 1.0 - 1.0 / 3600.0;
    EXPECT_NEAR(m.partAt(rampEnd - 1.0), (clearMean - kCloudMean) * lastHrs / 96.0, 1e-9);
    // The first second of the design days: the clear course without blend.
    EXPECT_EQ(m.partAt(rampEnd), kSentinel) << c.nDaysRamp;
    EXPECT_EQ(m.local(loc::DaysSimulated), c.nDaysStartup + c.nDaysRamp);
    EXPECT_EQ(m.own(own::TAir2), m.local(loc::DeltaT) * clearAmpl + clearMean);
  }
  // A 7-day ramp runs past the clear mean: at 120 hours TAirpart1 is 5/4 of
  // the difference of the means.
  Ramp week(secondsSince1900(1998, 3, 4, 23.0), clearMean);
  week.set(par::nDaysRamp, 7.0);
  EXPECT_NEAR(week.partAt(week.rampStart() + 119 * 3600.0), 1.25 * (clearMean - kCloudMean), 1e-9);
}

}  // namespace
