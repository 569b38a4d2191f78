// The twins that differentiate by central differences, bit for bit against the
// difference quotient written out here: the step 1 % of the variable (0.01 at
// zero, and where 1 % rounds to zero), 1 % of the pressure with no floor, the
// special steps of the dew-point twins, and the order of the two sides when
// each evaluation may refresh the site pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "frame/host_services.h"
#include "fresh_cache.h"
#include "procedures/moist_air.h"
#include "procedures/moist_air_twins.h"
#include "procedures/patm_cache.h"
#include "procedures/root_find.h"

namespace {

using namespace vdi;

constexpr double kSite = 93000.0;

// Quotients written out: the upper value first, then the lower one.
double quotient(double upper, double lower, double step) { return (upper - lower) * 0.5 / step; }

double Td(double pv) { return dewPointFromPVap(&pv); }
double TdX(double x, double P) { return dewPointFromHumRatio(&x, &P); }
double TdXSite(double x) { return dewPointFromHumRatioPAtm(&x); }
double hs(double T, double P) { return satEnthalpy(&T, &P); }
double hsSite(double T) { return satEnthalpyPAtm(&T); }
double Tw(double T, double x, double P) { return wetBulbTemp(&T, &x, &P); }
double TwSite(double T, double x) { return wetBulbTempPAtm(&T, &x); }

// The saturation temperature solve written out: from its own h / 2000, residual
// h - satEnthalpyPAtm, at most 20 steps, the last proposal.
double satTempSolve(double h) {
  double T = h / 2000.0, x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
  int64_t done = 0;
  for (int64_t k = 1; k <= 20; ++k) {
    const double f = h - satEnthalpyPAtm(&T);
    T = rootFindStep(&T, &f, &x1, &f1, &x2, &f2, &k, &done);
    if (done == 1) break;
  }
  return T;
}

// A fresh host with kSite published and already read: the cache is final.
class CentralTwins : public FreshHostAndCache {
 protected:
  void SetUp() override {
    FreshHostAndCache::SetUp();
    standinGlobPut(101325, kSite);
    ASSERT_EQ(getPAtm(), kSite);
    ASSERT_EQ(pAtmCache.attemptsLeft, 0);
  }
};

TEST_F(CentralTwins, DewPointFromVapourPressure) {
  for (double pv : {1500.0, 3.0, 101325.0}) {
    double d = -7.0;
    dewPointFromPVapD(&pv, &d);
    EXPECT_EQ(d, quotient(Td(1.01 * pv), Td(0.99 * pv), 0.01 * pv)) << pv;
  }
}

TEST_F(CentralTwins, DewPointFromHumidityRatio) {
  struct Case {
    double x, P;
  } cases[] = {{0.007, 100000.0}, {0.0004, 80000.0}};
  for (const auto& c : cases) {
    double d[2] = {-7.0, -7.0};
    dewPointFromHumRatioD(&c.x, &c.P, d);
    const double s = 0.01 * c.x, sP = 0.01 * c.P;
    EXPECT_EQ(d[0], quotient(TdX(c.x + s, c.P), TdX(c.x - s, c.P), s)) << c.x;
    EXPECT_EQ(d[1], quotient(TdX(c.x, c.P + sP), TdX(c.x, c.P - sP), sP)) << c.x;
  }
  // Next to the limit the lower side has no dew point and takes -999.
  const double x = 1.005e-9, P = 100000.0, s = 0.01 * x;
  double d[2];
  dewPointFromHumRatioD(&x, &P, d);
  EXPECT_EQ(d[0], quotient(TdX(x + s, P), -999.0, s));
}

// At or below the smallest humidity ratio: no slope in x; in P the vapour
// pressures (P +- 1 % P) 1e-9 / 0.621980001.
TEST_F(CentralTwins, DewPointBelowTheSmallestHumidityRatio) {
  for (double x : {1e-9, 1e-10, 0.0, -0.3}) {
    for (double P : {100000.0, 25000.0}) {
      double d[2] = {-7.0, -7.0};
      dewPointFromHumRatioD(&x, &P, d);
      const double s = 0.01 * P;
      EXPECT_EQ(d[0], 0.0);
      EXPECT_EQ(d[1], quotient(Td((P + s) * 1e-9 / 0.621980001),
                               Td((P - s) * 1e-9 / 0.621980001), s))
          << x << " " << P;
      EXPECT_GT(d[1], 0.0);
    }
  }
}

TEST_F(CentralTwins, DewPointAtTheSitePressure) {
  double d = -7.0;
  const double x = 0.005, s = 0.01 * x;
  dewPointFromHumRatioPAtmD(&x, &d);
  EXPECT_EQ(d, quotient(TdX(x + s, kSite), TdX(x - s, kSite), s));
  // x - 1 % x below 1e-9: one-sided from the limit, divided by the step once.
  const double near = 1.005e-9, sn = 0.01 * near;
  dewPointFromHumRatioPAtmD(&near, &d);
  EXPECT_EQ(d, (TdX(1e-9 + sn, kSite) - TdX(1e-9, kSite)) / sn);
}

TEST_F(CentralTwins, SaturatedEnthalpy) {
  for (double T : {24.0, -12.5, 0.0}) {
    for (double P : {101325.0, 60000.0}) {
      double d[2] = {-7.0, -7.0};
      satEnthalpyD(&T, &P, d);
      const double s = T == 0.0 ? 0.01 : 0.01 * T, sP = 0.01 * P;
      EXPECT_EQ(d[0], quotient(hs(T + s, P), hs(T - s, P), s)) << T;
      EXPECT_EQ(d[1], quotient(hs(T, P + sP), hs(T, P - sP), sP)) << T;
    }
    double d = -7.0;
    satEnthalpyPAtmD(&T, &d);
    const double s = T == 0.0 ? 0.01 : 0.01 * T;
    EXPECT_EQ(d, quotient(hs(T + s, kSite), hs(T - s, kSite), s)) << T;
  }
}

TEST_F(CentralTwins, SaturationTemperatureSolvesFromEachSideOwnStart) {
  for (double h : {60000.0, 9000.0, -4000.0, 0.0}) {
    double d = -7.0;
    satTempFromEnthalpyD(&h, &d);
    const double s = h == 0.0 ? 0.01 : 0.01 * h;
    EXPECT_EQ(d, quotient(satTempSolve(h + s), satTempSolve(h - s), s)) << h;
  }
}

TEST_F(CentralTwins, WetBulb) {
  struct Case {
    double T, x, P;
  } cases[] = {{30.0, 0.01, 101325.0}, {0.0, 0.002, 90000.0}, {15.0, 0.0, 101325.0},
               {-8.0, 0.001, 70000.0}};
  for (const auto& c : cases) {
    double d[3] = {-7.0, -7.0, -7.0};
    wetBulbTempD(&c.T, &c.x, &c.P, d);
    const double s = c.T == 0.0 ? 0.01 : 0.01 * c.T;
    const double sx = c.x == 0.0 ? 0.01 : 0.01 * c.x;
    const double sP = 0.01 * c.P;
    EXPECT_EQ(d[0], quotient(Tw(c.T + s, c.x, c.P), Tw(c.T - s, c.x, c.P), s)) << c.T;
    EXPECT_EQ(d[1], quotient(Tw(c.T, c.x + sx, c.P), Tw(c.T, c.x - sx, c.P), sx)) << c.T;
    EXPECT_EQ(d[2], quotient(Tw(c.T, c.x, c.P + sP), Tw(c.T, c.x, c.P - sP), sP)) << c.T;

    double e[3] = {-7.0, -7.0, -7.0};
    wetBulbTempPAtmD(&c.T, &c.x, e);
    EXPECT_EQ(e[0], quotient(TwSite(c.T + s, c.x), TwSite(c.T - s, c.x), s)) << c.T;
    EXPECT_EQ(e[1], quotient(TwSite(c.T, c.x + sx), TwSite(c.T, c.x - sx), sx)) << c.T;
    EXPECT_EQ(e[2], -7.0);
  }
}

// A variable so small that 1 % of it rounds to zero takes the step 0.01, as
// zero does; the quotient stays a number.
TEST_F(CentralTwins, StepThatRoundsToZeroTakesTheFloor) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (double v : {tiny, -tiny, 30.0 * tiny}) {
    ASSERT_EQ(0.01 * v, 0.0);
    const double P = 101325.0, T = 20.0, x = 0.006;
    double d[3] = {-7.0, -7.0, -7.0};
    satEnthalpyD(&v, &P, d);
    EXPECT_EQ(d[0], quotient(hs(v + 0.01, P), hs(v - 0.01, P), 0.01)) << v;
    satEnthalpyPAtmD(&v, d);
    EXPECT_EQ(d[0], quotient(hsSite(v + 0.01), hsSite(v - 0.01), 0.01)) << v;
    satTempFromEnthalpyD(&v, d);
    EXPECT_EQ(d[0], quotient(satTempSolve(v + 0.01), satTempSolve(v - 0.01), 0.01)) << v;
    EXPECT_TRUE(std::isfinite(d[0]));
    wetBulbTempD(&v, &x, &P, d);
    EXPECT_EQ(d[0], quotient(Tw(v + 0.01, x, P), Tw(v - 0.01, x, P), 0.01)) << v;
    wetBulbTempD(&T, &v, &P, d);
    EXPECT_EQ(d[1], quotient(Tw(T, v + 0.01, P), Tw(T, v - 0.01, P), 0.01)) << v;
    EXPECT_TRUE(std::isfinite(d[1]));
    wetBulbTempPAtmD(&T, &v, d);
    EXPECT_EQ(d[1], quotient(TwSite(T, v + 0.01), TwSite(T, v - 0.01), 0.01)) << v;
  }
}

// 1 % of a vapour pressure that rounds to zero: no quotient, the slope 0 as at
// pv = 0.  Just above, the quotient is formed as usual.
TEST(DewPointVapourPressureTwin, StepThatRoundsToZeroGivesZero) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (double pv : {0.0, tiny, 49.0 * tiny, -tiny}) {
    ASSERT_EQ(0.01 * pv, 0.0);
    double d = -7.0;
    dewPointFromPVapD(&pv, &d);
    EXPECT_EQ(d, 0.0) << pv;
  }
  const double pv = 1000.0 * tiny;
  double d = -7.0;
  dewPointFromPVapD(&pv, &d);
  EXPECT_EQ(d, quotient(Td(1.01 * pv), Td(0.99 * pv), 0.01 * pv));
}

// A host whose global-store read fails once and then succeeds with 80000 Pa:
// the first evaluation of a twin sees 101325 Pa, the following ones 80000 Pa.
int readCount = 0;
int64_t secondReadSucceeds(const int64_t*, void* destination, const int64_t*) {
  if (++readCount < 2) return 0;
  const double value = 80000.0;
  std::memcpy(destination, &value, sizeof value);
  return 1;
}

class TwinSideOrder : public FreshHostAndCache {
 protected:
  void SetUp() override {
    FreshHostAndCache::SetUp();
    saved_ = hostServices;
    hostServices.entries[DLL_GLOB_READ_ENTRY] =
        reinterpret_cast<HostEntryAddress>(&secondReadSucceeds);
    restart();
  }
  void TearDown() override {
    hostServices = saved_;
    FreshHostAndCache::TearDown();
  }
  // The cache as at load and the host's read count back to zero.
  static void restart() {
    resetPAtmCacheForTesting();
    readCount = 0;
  }
  HostServiceTable saved_;
};

// Each twin is replayed here by its value procedure, upper side first, from the
// same fresh cache; the reverse order gives another quotient, so the order is
// what the comparison checks.
TEST_F(TwinSideOrder, UpperSideIsEvaluatedFirst) {
  struct Case {
    const char* name;
    double v;
    double (*g)(double);
    void (*twin)(const double*, double*);
  } cases[] = {
      {"satEnthalpyPAtmD", 14.0, [](double T) { return hsSite(T); }, satEnthalpyPAtmD},
      {"satTempFromEnthalpyD", 30000.0, [](double h) { return satTempSolve(h); },
       satTempFromEnthalpyD},
      {"dewPointFromHumRatioPAtmD", 0.004, [](double x) { return TdXSite(x); },
       dewPointFromHumRatioPAtmD},
      {"wetBulbTempPAtmD by T", 24.0, [](double T) { return TwSite(T, 0.006); },
       [](const double* T, double* d) {
         const double x = 0.006;
         double both[2];
         wetBulbTempPAtmD(T, &x, both);
         d[0] = both[0];
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double s = 0.01 * c.v;
    restart();
    const double upper = c.g(c.v + s);
    const double lower = c.g(c.v - s);
    const double expected = quotient(upper, lower, s);
    restart();
    const double lowerFirst = c.g(c.v - s);
    const double upperSecond = c.g(c.v + s);
    ASSERT_NE(quotient(upperSecond, lowerFirst, s), expected);
    restart();
    double d = -7.0;
    c.twin(&c.v, &d);
    EXPECT_EQ(d, expected);
    EXPECT_EQ(pAtmCache.sitePressure, 80000.0);
  }
}

// Both partials of the wet bulb at the site pressure: the temperature pair
// straddles the successful read, the humidity pair is all at 80000 Pa.
TEST_F(TwinSideOrder, WetBulbAtTheSitePressureInCallOrder) {
  const double T = 24.0, x = 0.006, s = 0.24, sx = 0.01 * x;
  const double upper = TwSite(T + s, x);
  const double lower = TwSite(T - s, x);
  const double upperX = TwSite(T, x + sx);
  const double lowerX = TwSite(T, x - sx);
  restart();
  double d[2];
  wetBulbTempPAtmD(&T, &x, d);
  EXPECT_EQ(d[0], quotient(upper, lower, s));
  EXPECT_EQ(d[1], quotient(upperX, lowerX, sx));
  EXPECT_EQ(upperX, Tw(T, x + sx, 80000.0));
}

// The one-sided quotient next to the smallest humidity ratio: the upper dew
// point first, at 101325 Pa; the limit's dew point at 80000 Pa.
TEST_F(TwinSideOrder, OneSidedDewPointInCallOrder) {
  const double x = 1.005e-9, s = 0.01 * x;
  double d = -7.0;
  dewPointFromHumRatioPAtmD(&x, &d);
  EXPECT_EQ(d, (TdX(1e-9 + s, 101325.0) - TdX(1e-9, 80000.0)) / s);
  EXPECT_EQ(readCount, 2);
}

}  // namespace
