// Dew point from the vapour pressure and the humidity ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "fresh_cache.h"
#include "procedures/moist_air.h"
#include "procedures/root_find.h"

namespace {

double pws(double T) { return vdi::satVapPress(&T); }
double dewPoint(double pv) { return vdi::dewPointFromPVap(&pv); }

TEST(DewPointFromPVap, RoundTripOfTheSaturationPressure) {
  // Over ice, across the blend, over water and up to the boiling range.
  const double temperatures[] = {-80.0, -45.0, -10.0, -0.05, 0.0, 0.03, 5.0,
                                 15.0,  20.0,  37.5,  60.0,  99.97, 150.0, 190.0};
  for (double T : temperatures) {
    const double Td = dewPoint(pws(T));
    EXPECT_NEAR(Td, T, 2e-5 * std::fmax(std::fabs(T), 1.0)) << T;
  }
}

// The stepped solve as its callers run it: from 19.61 ln pv - 131.7, at most 50
// steps, the last proposal.
double steppedDewPoint(double pv, int64_t* done) {
  double T = 19.61 * std::log(pv) - 131.7, x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
  for (int64_t k = 1; k <= 50; ++k) {
    const double f = pv - pws(T);
    T = vdi::rootFindStep(&T, &f, &x1, &f1, &x2, &f2, &k, done);
    if (*done == 1) break;
  }
  return T;
}

TEST(DewPointFromPVap, ConvergedSolvesAreKeptToTheLastBit) {
  for (double pv : {5.0, 100.0, 611.0, 1234.5, 2339.0, 20000.0, 101325.0, 1e6}) {
    int64_t done = 0;
    const double stepped = steppedDewPoint(pv, &done);
    ASSERT_EQ(done, 1) << pv;
    EXPECT_EQ(dewPoint(pv), stepped) << pv;
  }
}

TEST(DewPointFromPVap, BoilingTemperatureAtStandardPressure) {
  EXPECT_NEAR(dewPoint(101325.0), 99.974, 0.001);
}

TEST(DewPointFromPVap, VeryLowVapourPressuresAreSolvedExactly) {
  // Down to the saturation pressure at -200 degC the answer satisfies
  // satVapPress(Td) = pv closely, in the range where the stepped solve alone
  // goes astray.
  const double pressures[] = {1e-20, 1e-10, 1e-6, 0.00073683, 0.001, 0.01, 0.1,
                              0.5,   1.0,   2.0,  3.0,        3.9,   4.0,  7.0};
  for (double pv : pressures) {
    const double Td = dewPoint(pv);
    ASSERT_GE(Td, -200.0) << pv;
    ASSERT_LE(Td, 200.0) << pv;
    EXPECT_NEAR(pws(Td) / pv, 1.0, 1e-6) << pv;
  }
}

TEST(DewPointFromPVap, Minus200AtOrBelowTheLowestSaturationPressure) {
  const double lowest = pws(-200.0);
  EXPECT_EQ(dewPoint(0.0), -200.0);
  EXPECT_EQ(dewPoint(-5.0), -200.0);
  EXPECT_EQ(dewPoint(lowest), -200.0);
  EXPECT_EQ(dewPoint(0.5 * lowest), -200.0);
}

TEST(DewPointFromPVap, AboveTheHighestSaturationPressureGives200) {
  EXPECT_EQ(dewPoint(pws(200.0) * 1.01), 200.0);
  EXPECT_EQ(dewPoint(1e9), 200.0);
}

TEST(DewPointFromPVap, NotANumberStaysNotANumber) {
  EXPECT_TRUE(std::isnan(dewPoint(std::nan(""))));
}

TEST(DewPointFromHumRatio, KnownDewPointAndSmallHumidity) {
  // Air at 20 degC and 50 % relative humidity has its dew point at 9.27 degC.
  const double P = 101325.0;
  const double pv = 0.5 * pws(20.0);
  const double x = 0.62198 * pv / (P - pv);
  EXPECT_NEAR(vdi::dewPointFromHumRatio(&x, &P), 9.27, 0.01);
  const double tiny = 0.999e-9;
  EXPECT_EQ(vdi::dewPointFromHumRatio(&tiny, &P), -999.0);
  const double limit = 1e-9;
  EXPECT_GT(vdi::dewPointFromHumRatio(&limit, &P), -200.0);
}

using DewPointAtSitePressure = FreshHostAndCache;

TEST_F(DewPointAtSitePressure, UsesThePublishedPressureAndSkipsTheHostBelowTheLimit) {
  standinGlobPut(101325, 80000.0);
  const double tiny = 1e-10;
  EXPECT_EQ(vdi::dewPointFromHumRatioPAtm(&tiny), -999.0);
  EXPECT_EQ(standinCallCount(), 0);
  const double x = 0.006, P = 80000.0;
  EXPECT_EQ(vdi::dewPointFromHumRatioPAtm(&x), vdi::dewPointFromHumRatio(&x, &P));
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 1);
}

}  // namespace
