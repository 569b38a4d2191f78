// The hour counter of VDI2078SYNTCLIM's 96-hour blend: the hours since the
// ramp began, plus one, (t - SimDayStart)/3600 - 24 nDaysStartup + 1, for every
// clock time of the start flag and every ramp length; for a start at the
// model's midnight (clock 23:00) the day count times 24 plus HourMinSum up to
// rounding.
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
// Tolerance of a counter against the hours computed here from the offset.
constexpr double kHourTolerance = 1e-6;

// Start-up days, then the ramp; the start flag is raised at `start`.  With
// the clear mean 96 K above the cloudy one TAirpart1 is the counter itself
// (96 hrs/96).
struct Ramp : Syntclim {
  Ramp(double startTime, double nDaysRamp = 4.0, double clearMean = kCloudMean + 96.0)
      : start(startTime), days(nDaysRamp) {
    set(par::CloudtDryMean, kCloudMean);
    set(par::CleartDryMean, clearMean);
    set(par::CloudhrMinTemp, 4.0);
    set(par::CloudhrMaxTemp, 14.0);
    set(par::ClearhrMinTemp, 5.0);
    set(par::ClearhrMaxTemp, 16.0);
    set(par::CloudtDryAmpl, 3.0);
    set(par::CleartDryAmpl, 7.0);
    set(par::nDaysRamp, nDaysRamp);
    evaluate(start, 1, 0);
  }
  // One evaluation with TAirpart1 reset to the sentinel first, so that a call
  // outside the ramp shows as the sentinel.
  double partAt(double t) {
    ownVars[own::TAirpart1] = kSentinel;
    evaluate(t);
    return own(own::TAirpart1);
  }
  // The counter as the written formula gives it: (days - start-up days) 24 + HourMinSum.
  double written() const {
    return (local(loc::DaysSimulated) - kStartupDays) * 24.0 + local(loc::HourMinSum);
  }
  double rampStart() const { return start + kStartupDays * 86400.0; }
  double rampSeconds() const { return days * 86400.0; }
  double start, days;
};

// The ramp of a start, sampled every `step` seconds and at its last second:
// the counter is 1 + the hours since the ramp began, rising; one second after
// the ramp the design days write no blend.  Returns the samples at which the
// written formula differs from the counter by more than rounding.
int followRamp(Ramp& m, double step) {
  std::vector<double> offsets;
  for (double offset = 0.0; offset < m.rampSeconds(); offset += step) offsets.push_back(offset);
  offsets.push_back(m.rampSeconds() - 1.0);
  int writtenOff = 0;
  double previous = 0.0;
  for (const double offset : offsets) {
    const double part = m.partAt(m.rampStart() + offset);
    EXPECT_NEAR(part, 1.0 + offset / 3600.0, kHourTolerance)
        << "start " << m.start << " offset " << offset;
    EXPECT_GT(part, previous) << "start " << m.start << " offset " << offset;
    if (::testing::Test::HasFailure()) return writtenOff;
    previous = part;
    if (std::fabs(m.written() - part) > kHourTolerance) ++writtenOff;
  }
  EXPECT_LT(previous, 1.0 + 24.0 * m.days) << m.start;
  EXPECT_GT(previous, 1.0 + 24.0 * m.days - 2.0 / 3600.0) << m.start;
  EXPECT_EQ(m.partAt(m.rampStart() + m.rampSeconds()), kSentinel) << m.start;
  return writtenOff;
}

// Started at clock 23:00 (the model's midnight) the counter is the written
// one up to rounding, on every day of a year and in the early years, where
// the day count is small or negative.  The written one is off only where the
// floating hour of the day lands just under 24 at a turn of the model's day
// (a whole day too much): at most at the ramp's day turns.
TEST(SyntclimRamp, StartAt2300AgreesWithTheWrittenCounter) {
  std::vector<double> starts;
  for (const int year : {1970, 2080}) {
    const double january1 = secondsSince1900(year, 1, 1, 23.0);
    for (int day = 0; day < 365; day += 2) starts.push_back(january1 + day * 86400.0);
  }
  for (double t = secondsSince1900(1900, 1, 1, 23.0); t < secondsSince1900(1923, 1, 1, 0.0);
       t += 37 * 86400.0) {
    starts.push_back(t);
  }
  int samples = 0, off = 0;
  for (const double start : starts) {
    Ramp m(start);
    const int writtenOff = followRamp(m, 3600.0);
    if (::testing::Test::HasFailure()) return;
    EXPECT_LE(writtenOff, 4) << start;
    samples += 97;
    off += writtenOff;
  }
  EXPECT_LT(off, samples / 20);
  // At the ramp's first instant the counter is exactly 1, the written one up to rounding.
  Ramp m(secondsSince1900(2013, 7, 10, 23.0));
  EXPECT_EQ(m.partAt(m.rampStart()), 1.0);
  EXPECT_NEAR(m.written(), 1.0, kHourTolerance);
}

// Started at clock 00:00 or 22:00 the counter still rises from 1 to just
// under 1 + 24 nDaysRamp.  The written formula, day count times 24 plus the
// model's hour, is there off by the model's hour of the start (1 or 23 hours)
// at every sample.
TEST(SyntclimRamp, StartsAtMidnightAndAt2200CountFromTheStartOfTheRamp) {
  for (const double clock : {0.0, 22.0}) {
    for (const double nDaysRamp : {2.0, 4.0, 7.0}) {
      for (const int year : {1970, 2080}) {
        Ramp m(secondsSince1900(year, 6, 1, clock), nDaysRamp);
        EXPECT_EQ(m.partAt(m.rampStart()), 1.0);
        EXPECT_NEAR(m.written(), clock + 2.0, kHourTolerance);
        const int writtenOff = followRamp(m, 3600.0);
        if (::testing::Test::HasFailure()) return;
        EXPECT_EQ(writtenOff, 24 * static_cast<int>(nDaysRamp) + 1) << clock;
      }
    }
  }
}

TEST(SyntclimRamp, RandomStartTimesAndRampLengthsCountFromTheStartOfTheRamp) {
  std::mt19937_64 random(20780101);
  std::uniform_real_distribution<double> startTime(0.0, secondsSince1900(2100, 12, 31, 0.0));
  std::uniform_real_distribution<double> spacing(600.0, 7200.0);
  const double lengths[] = {2.0, 4.0, 7.0};
  for (int run = 0; run < 150; ++run) {
    Ramp m(startTime(random), lengths[run % 3]);
    followRamp(m, spacing(random));
    if (::testing::Test::HasFailure()) return;
  }
}

// The blend spans 96 hours whatever the ramp's length: TAirpart1 stops short
// of the clear mean's difference (2 days) or runs past it (7 days); the swing
// goes from the cloudy amplitude to the clear one over the same 96 hours.
TEST(SyntclimRamp, OtherRampLengthsKeepTheNinetySixHourBlend) {
  const double clearMean = 30.0, clearAmpl = 7.0, cloudAmpl = 3.0;
  struct Case {
    double nDaysRamp, nDaysStartup;
  };
  for (const Case c : {Case{2.0, kStartupDays}, Case{7.0, kStartupDays}, Case{2.0, 0.0},
                       Case{7.0, 3.0}}) {
    Ramp m(secondsSince1900(1998, 3, 4, 10.5), c.nDaysRamp, clearMean);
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
  // A 7-day ramp runs past the clear mean: at 121 hours TAirpart1 is 5/4 of
  // the difference of the means.
  Ramp week(secondsSince1900(1998, 3, 4, 23.0), 7.0, clearMean);
  EXPECT_NEAR(week.partAt(week.rampStart() + 120 * 3600.0), 121.0 / 96.0 * (clearMean - kCloudMean),
              1e-9);
}

}  // namespace
