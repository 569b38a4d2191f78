// One evaluation of VDI2078SYNTCLIM as the host sees it: the host calls in
// order, the time check and its message, what each phase or branch leaves in
// the host's arrays, and the Jacobian routine that writes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "tests/climate/syntclim_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace syntclim_test;

std::vector<std::string> hostCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) calls.emplace_back(standinCall(i));
  return calls;
}

// Returns the own variables still holding the sentinel after an evaluation, that is, those the
// model left unwritten.
std::set<int> unwrittenOwn(const Syntclim& m) {
  std::set<int> out;
  for (int v = 0; v < own::kCount; ++v) {
    if (m.own(v) == kSentinel) out.insert(v);
  }
  return out;
}
std::set<int> unwrittenLocals(const Syntclim& m) {
  std::set<int> out;
  for (int v = 0; v < loc::kCount; ++v) {
    if (m.local(v) == kSentinel) out.insert(v);
  }
  return out;
}

// An ordinary time, 3 August 2015 at 14:15, used wherever the date itself does not matter.
const double kInYear2015 = secondsSince1900(2015, 8, 3, 14.25);

TEST(SyntclimEvaluation, AsksForTimeThenBothStartFlags) {
  for (const int64_t flag2 : {0, 1}) {
    for (const int64_t flag3 : {0, 1}) {
      Syntclim m;
      m.evaluate(kInYear2015, flag2, flag3);
      // The model asks for the time first and then for start flags 2 and 3, whatever values the
      // flags have.
      EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_INFOBOOL 2",
                                                        "DLL_INFOBOOL 3"}));
      EXPECT_EQ(standinErrorCount(), 0);
      // SimDayStart takes the current time when either flag is raised, and keeps the sentinel
      // otherwise.
      EXPECT_EQ(m.local(loc::SimDayStart) == kInYear2015, flag2 != 0 || flag3 != 0);
    }
  }
  // Only bit 0 of a flag counts.
  Syntclim m;
  // 2 and 4 have bit 0 clear, so neither counts as raised; 3 has bit 0 set.
  m.evaluate(kInYear2015, 2, 4);
  EXPECT_EQ(m.local(loc::SimDayStart), kSentinel);
  m.evaluate(kInYear2015, 3, 0);
  EXPECT_EQ(m.local(loc::SimDayStart), kInYear2015);
}

TEST(SyntclimEvaluation, NegativeAndNonFiniteTimesAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double t;
    bool cycleDayWritten;  // DayFrom1901 >= 0
  };
  // -4.9e-324 is the negative number closest to zero. NaN is refused like any negative time, and
  // +inf is refused too, yet only +inf leaves a DayFrom1901 that is not negative.
  const Case cases[] = {{-1.0, false}, {-4.9e-324, false}, {-1e12, false},
                        {nan, false},  {-inf, false},      {inf, true}};
  for (const Case& c : cases) {
    Syntclim m;
    m.evaluate(c.t, 1, 1);
    // After a refused time the host sees only the time request and the error call; the start flags
    // are never asked for.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_ZEP_ERROR 37"}))
        << c.t;
    ASSERT_EQ(standinErrorCount(), 1);
    EXPECT_EQ(std::string(standinErrorText(0)), "Integration time must be non-negative");
    // 37 is the length of the message text without any terminator.
    EXPECT_EQ(standinErrorLength(0), 37);
    EXPECT_EQ(unwrittenOwn(m).size(), static_cast<size_t>(own::kCount)) << c.t;
    std::set<int> written;
    for (int v = 0; v < loc::kCount; ++v) {
      if (m.local(v) != kSentinel) written.insert(v);
    }
    // The calendar values computed before the check are the only ones left written.
    std::set<int> expected = {loc::Seconds, loc::DayFrom1901, loc::DayInYear};
    if (c.cycleDayWritten) expected.insert(loc::DayInFourYears);
    EXPECT_EQ(written, expected) << c.t;
  }
}

TEST(SyntclimEvaluation, RefusedTimeKeepsThePreviousOutputs) {
  Syntclim m;
  m.evaluate(kInYear2015);
  const std::vector<double> before = m.ownVars;
  m.evaluate(-3600.0);
  // Own outputs keep the values of the accepted call, while Seconds already holds the refused
  // time.
  EXPECT_EQ(m.ownVars, before);
  EXPECT_EQ(m.local(loc::Seconds), -3600.0);
}

// Every finite time that is not negative is evaluated, however far beyond the
// range in which a double holds every whole second: the calendar stays in
// doubles, and all outputs stay finite.
TEST(SyntclimEvaluation, HugeFiniteTimesStillEvaluate) {
  // 2^53 and 2^53 + 2 straddle the last point at which every whole second is representable; the
  // other times reach up to the largest double.
  const double times[] = {9007199254740992.0, 9007199254740994.0, 1e17, 3.7e19,
                          1e300, std::numeric_limits<double>::max()};
  struct Phase {
    const char* what;
    double nDaysStartup;
    int64_t flag;
  };
  // Start-up (flag raised: no day simulated yet), ramp (flag, no start-up
  // days) and design (no flag: SimDayStart holds the sentinel).
  const Phase phases[] = {{"start-up", 14.0, 1}, {"ramp", 0.0, 1}, {"design", 14.0, 0}};
  for (const double t : times) {
    for (const Phase& p : phases) {
      Syntclim m;
      m.set(par::nDaysStartup, p.nDaysStartup);
      m.evaluate(t, p.flag, 0);
      EXPECT_EQ(standinErrorCount(), 0) << t;
      EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_INFOBOOL 2",
                                                        "DLL_INFOBOOL 3"}))
          << t;
      // Only the two ramp parts may stay unwritten, and every written own value must be finite.
      for (int v = 0; v < own::kCount; ++v) {
        if (m.own(v) == kSentinel) {
          EXPECT_TRUE(v == own::TAirpart1 || v == own::TAirpart2) << v;
          continue;
        }
        EXPECT_TRUE(std::isfinite(m.own(v))) << p.what << " " << t << " " << v;
      }
      for (int v = 0; v < loc::kCount; ++v) {
        EXPECT_TRUE(m.local(v) == kSentinel || std::isfinite(m.local(v)))
            << p.what << " " << t << " " << v;
      }
      // TAirpart1 is written in the ramp phase alone.
      EXPECT_EQ(m.own(own::TAirpart1) != kSentinel, std::string(p.what) == "ramp") << t;
      EXPECT_GE(m.local(loc::Hour), 0.0) << t;
      EXPECT_LT(m.local(loc::Hour), 24.0) << t;
      EXPECT_GE(m.local(loc::MonthInYear), 1.0) << t;
      EXPECT_LE(m.local(loc::MonthInYear), 12.0) << t;
      // Year follows the day count in whole 365-day steps: for example, a DayFrom1901 of -365
      // gives floor(-1) + 1901 = 1900.
      EXPECT_EQ(m.local(loc::Year), std::floor(m.local(loc::DayFrom1901) / 365.0) + 1901.0);
    }
  }
}

TEST(SyntclimEvaluation, StartOfTheTimeScale) {
  Syntclim m;
  m.evaluate(0.0);
  EXPECT_EQ(standinErrorCount(), 0);
  // The day count starts at 1901, so time 0 lies 365 days before it, and the negative count leaves
  // DayInFourYears unwritten.
  EXPECT_EQ(m.local(loc::DayFrom1901), -365.0);
  EXPECT_NEAR(m.local(loc::DayInYear), 1.0 / 24.0, 1e-12);
  // Hour runs one hour ahead of the clock, which the calendar test's fmod(clock + 1, 24) also
  // shows.
  EXPECT_NEAR(m.local(loc::Hour), 1.0, 1e-10);
  EXPECT_NEAR(m.local(loc::HourMinSum), 2.0, 1e-10);
  EXPECT_EQ(m.local(loc::DayInFourYears), kSentinel);
  EXPECT_EQ(m.local(loc::Year), 1900.0);
  EXPECT_EQ(m.local(loc::MonthInYear), 1.0);
  EXPECT_EQ(m.local(loc::J), 1.0);
}

TEST(SyntclimEvaluation, CalendarOfTheFourYearCycle) {
  struct Case {
    int year, month, day;
    double clock;
    double dayInYear;  // 1/24 past the days since 1 January
    double month1to12, j;
  };
  // Each dayInYear is the days since 1 January plus (clock + 1)/24. For 1901-12-31 at 23:30 that
  // is 364 + 24.5/24 = 365 + 0.5/24.
  const Case cases[] = {
      {1901, 1, 1, 0.0, 1.0 / 24, 1, 1},
      {1901, 12, 31, 23.5, 365.0 + 0.5 / 24, 12, 366},  // last hour of a 365-day year
      {1902, 3, 1, 12.0, 59.0 + 13.0 / 24, 3, 60},
      {1904, 2, 29, 12.0, 59.0 + 13.0 / 24, 2, 60},  // the cycle's leap day
      {1904, 12, 31, 6.0, 7.0 / 24, 1, 1},           // the cycle's 1461st day counts as day 0
      {2015, 8, 3, 14.25, 214.0 + 15.25 / 24, 8, 215},
  };
  for (const Case& c : cases) {
    Syntclim m;
    m.evaluate(secondsSince1900(c.year, c.month, c.day, c.clock));
    EXPECT_EQ(standinErrorCount(), 0);
    EXPECT_NEAR(m.local(loc::DayInYear), c.dayInYear, 1e-8) << c.year << "-" << c.month;
    EXPECT_EQ(m.local(loc::MonthInYear), c.month1to12) << c.year << "-" << c.month;
    EXPECT_EQ(m.local(loc::J), c.j) << c.year << "-" << c.month;
    EXPECT_NEAR(m.local(loc::Hour), std::fmod(c.clock + 1.0, 24.0), 1e-8);
    // TimeHr is DayInYear expressed in hours, and it is exact because both sides do the same
    // multiplication.
    EXPECT_EQ(m.local(loc::TimeHr), 24.0 * m.local(loc::DayInYear));
    // JSol and JPrime come from solPosDayInYear, which is 196 by default, and not from the date,
    // so every case gives the same values.
    EXPECT_EQ(m.local(loc::JSol), 196.0);
    EXPECT_EQ(m.local(loc::JPrime), 196.0 * 0.9863013698630136);
  }
}

// Compares, as whole sets, which own variables and locals each branch leaves at the sentinel.
TEST(SyntclimEvaluation, UnwrittenValuesOfEachBranch) {
  struct Case {
    const char* what;
    double t;
    bool flag, tCalc;
    double nDaysStartup;
    std::set<int> own, locals;
  };
  const std::set<int> longWave = {loc::SkyCover, loc::a1, loc::a2, loc::a3, loc::Pc,
                                  loc::Psky,     loc::Pgrd};
  std::set<int> designWithoutLongWave = longWave;
  // Without a flag SimDayStart is not set, and a time before 1901 gives a negative day count that
  // leaves DayInFourYears unwritten. TCalc 0 skips the long-wave locals.
  designWithoutLongWave.insert({loc::SimDayStart, loc::DayInFourYears});
  const Case cases[] = {
      // Before 1901, no flag, TCalc 0, design phase.
      {"1900 design", secondsSince1900(1900, 6, 1, 10.0), false, false, 14.0,
       {own::TAirpart1, own::TAirpart2}, designWithoutLongWave},
      // Start flag with no start-up days: the ramp writes everything.
      {"ramp", kInYear2015, true, true, 0.0, {}, {}},
      // Start flag, start-up phase: no ramp parts.
      {"start-up", kInYear2015, true, true, 14.0, {own::TAirpart1, own::TAirpart2}, {}},
  };
  for (const Case& c : cases) {
    Syntclim m;
    m.set(par::TCalc, c.tCalc ? 1.0 : 0.0);
    m.set(par::nDaysStartup, c.nDaysStartup);
    m.evaluate(c.t, c.flag ? 1 : 0, 0);
    EXPECT_EQ(unwrittenOwn(m), c.own) << c.what;
    EXPECT_EQ(unwrittenLocals(m), c.locals) << c.what;
  }
}

TEST(SyntclimEvaluation, TouchesNoOtherArray) {
  Syntclim m;
  const std::vector<double> pars = m.realPars;
  // The constructor's 12 is replaced with the sentinel, so any write to the integer parameter
  // would show.
  m.intPars[0] = vdi_test::kSentinelInt;
  m.evaluate(kInYear2015, 1, 0);
  EXPECT_EQ(m.realPars, pars);
  EXPECT_EQ(m.intPars[0], vdi_test::kSentinelInt);
  for (double v : m.residuals) EXPECT_EQ(v, kSentinel);
  for (double v : m.inputs) EXPECT_EQ(v, kSentinel);
  for (double v : m.stateDerivs) EXPECT_EQ(v, kSentinel);
  // Nothing of its own carries over: the same call from other arrays gives the
  // same outputs.
  Syntclim other;
  // Evaluates other at an earlier time first: if anything carried over between calls, its second
  // results would differ from m's.
  other.evaluate(kInYear2015 - 86400.0 * 3.3);
  other.evaluate(kInYear2015, 1, 0);
  EXPECT_EQ(other.ownVars, m.ownVars);
  EXPECT_EQ(other.localVars, m.localVars);
}

TEST(SyntclimEvaluation, JacobianWritesNothing) {
  vdi_test::useFreshStandinHost();
  std::vector<int64_t> ints(16, vdi_test::kSentinelInt);
  std::vector<double> reals(16, kSentinel);
  int64_t jacCount = vdi_test::kSentinelInt;
  const int64_t ownVarCount = 22, capacity = 4;
  // All integer and real array arguments share the same sentinel-filled buffers, so a write
  // through any of them would show. Three modes are tried.
  for (const int64_t mode : {0, 1, 2}) {
    vdi::VDI2078SYNTCLIM_JAC(ints.data(), &ownVarCount, ints.data(), ints.data(), ints.data(),
                             ints.data(), ints.data(), reals.data(), ints.data(), reals.data(),
                             ints.data(), ints.data(), reals.data(), ints.data(), reals.data(),
                             &mode, &capacity, &jacCount, ints.data());
  }
  EXPECT_EQ(jacCount, vdi_test::kSentinelInt);
  for (int64_t v : ints) EXPECT_EQ(v, vdi_test::kSentinelInt);
  for (double v : reals) EXPECT_EQ(v, kSentinel);
  // No host routine is called either.
  EXPECT_EQ(standinCallCount(), 0);
}

}  // namespace
