// Enthalpy with its inversions, and the wet-bulb temperature.
#include <gtest/gtest.h>

#include <cmath>

#include "fresh_cache.h"
#include "procedures/moist_air.h"
#include "procedures/root_find.h"

namespace {

double h(double T, double x) { return vdi::moistAirEnthalpy(&T, &x); }

TEST(MoistAirEnthalpy, KnownValuesAndFloor) {
  EXPECT_DOUBLE_EQ(h(20.0, 0.01), 1006.0 * 20.0 + 0.01 * (2501000.0 + 1805.0 * 20.0));
  EXPECT_NEAR(h(20.0, 0.01), 45491.0, 1e-9);
  EXPECT_EQ(h(25.0, 0.0), 25150.0);
  EXPECT_EQ(h(25.0, -0.01), 25150.0);
  EXPECT_EQ(h(-300.0, 0.005), h(-273.15, 0.005));
  EXPECT_EQ(h(-273.15, 0.0), 1006.0 * -273.15);
}

TEST(EnthalpyInversions, RoundTrips) {
  struct Case {
    double T, x;
  } cases[] = {{-20.0, 0.0005}, {0.0, 0.003}, {22.5, 0.0091}, {45.0, 0.04}};
  for (const auto& c : cases) {
    const double hv = h(c.T, c.x);
    EXPECT_NEAR(vdi::tempFromEnthalpy(&hv, &c.x), c.T, 1e-11);
    EXPECT_NEAR(vdi::humRatioFromEnthalpy(&c.T, &hv), c.x, 1e-15);
  }
  const double hv = 30180.0, none = 0.0;
  EXPECT_EQ(vdi::tempFromEnthalpy(&hv, &none), 30.0);
}

TEST(SatEnthalpy, SaturatedAirAt20C) {
  const double T = 20.0, P = 101325.0;
  const double pws = vdi::satVapPress(&T);
  const double xs = 0.62198 * pws / (P - pws);
  EXPECT_DOUBLE_EQ(vdi::satEnthalpy(&T, &P), h(T, xs));
  // About 57.5 kJ/kg on the psychrometric chart.
  EXPECT_NEAR(vdi::satEnthalpy(&T, &P), 57.4e3, 0.2e3);
}

using AtSitePressure = FreshHostAndCache;

TEST_F(AtSitePressure, SaturationTemperatureRoundTrip) {
  standinGlobPut(101325, 90000.0);
  const double P = 90000.0;
  for (double T : {-15.0, 5.0, 18.0, 32.0, 55.0}) {
    const double hs = vdi::satEnthalpy(&T, &P);
    EXPECT_NEAR(vdi::satTempFromEnthalpy(&hs), T, 1e-4 * std::fmax(1.0, std::fabs(T))) << T;
    EXPECT_EQ(vdi::satEnthalpyPAtm(&T), hs);
  }
}

TEST_F(AtSitePressure, SaturationTemperatureSpendsOneAttemptPerStep) {
  // No value published: every evaluation of the saturated enthalpy is a read.
  const double hs = 40000.0;
  vdi::satTempFromEnthalpy(&hs);
  const int reads = standinCallsOf("DLL_GLOB_READ");
  EXPECT_GE(reads, 3);
  EXPECT_LE(reads, 10);
}

// Adiabatic saturation balance at the wet bulb Tw: the enthalpy of the air
// plus that of the water evaporated at Tw equals the enthalpy of saturated air
// at Tw.
double saturatorImbalance(double T, double x, double Tw, double P) {
  const double pws = vdi::satVapPress(&Tw);
  const double xs = 0.62198 * pws / (P - pws);
  const double in = 1006.0 * T + x * (2501000.0 + 1805.0 * T) + (xs - x) * 4186.0 * Tw;
  const double out = 1006.0 * Tw + xs * (2501000.0 + 1805.0 * Tw);
  return (in - out) / out;
}

TEST(WetBulbTemp, SatisfiesTheAdiabaticSaturationBalance) {
  struct Case {
    double T, x, P;
  } cases[] = {{30.0, 0.010, 101325.0}, {25.0, 0.0093, 101325.0}, {40.0, 0.005, 95000.0},
               {12.0, 0.004, 101325.0}};
  for (const auto& c : cases) {
    const double Tw = vdi::wetBulbTemp(&c.T, &c.x, &c.P);
    EXPECT_LT(Tw, c.T);
    EXPECT_NEAR(saturatorImbalance(c.T, c.x, Tw, c.P), 0.0, 1e-5) << c.T;
  }
  // Chart value: 25 degC dry bulb at 50 % relative humidity (9.88 g/kg) has
  // its wet bulb at about 17.9 degC.
  const double T = 25.0, x = 0.00988, P = 101325.0;
  EXPECT_NEAR(vdi::wetBulbTemp(&T, &x, &P), 17.9, 0.15);
}

TEST(WetBulbTemp, SaturatedAirGivesItsOwnTemperature) {
  const double P = 101325.0;
  for (double T : {5.0, 20.0, 35.0, 60.0}) {
    const double pws = vdi::satVapPress(&T);
    const double xs = vdi::humRatioFromPVap(&P, &pws);
    const double Tw = vdi::wetBulbTemp(&T, &xs, &P);
    EXPECT_LE(Tw, T);
    EXPECT_NEAR(Tw, T, 1e-4 * T) << T;
  }
}

TEST(WetBulbTemp, NeverAboveTheDryBulbNorTheBoilingPoint) {
  const double P = 101325.0;
  for (double T : {-10.0, -1.0, 0.0, 3.0, 150.0}) {
    for (double x : {0.0, 0.001, 0.05, 0.3}) {
      const double Tw = vdi::wetBulbTemp(&T, &x, &P);
      EXPECT_LE(Tw, T) << T << " " << x;
      EXPECT_LT(Tw, 99.974 - 0.09) << T << " " << x;
    }
  }
}

// The wet-bulb solve written out step by step: the boiling temperature Tb at
// P, the start max(0, min(T, Tb - 0.1)), before each evaluation Tw held at
// Tb - 0.1 once it reaches Tb - 0.09, the saturator balance as residual, at
// most 20 steps, the result never above T.
struct WrittenOutWetBulb {
  double result;
  double start;
  int holds;  // evaluations at which Tw was held below the boiling point
};

WrittenOutWetBulb wetBulbWrittenOut(double T, double x, double P) {
  WrittenOutWetBulb w{0.0, 0.0, 0};
  const double Tb = vdi::dewPointFromPVap(&P);
  double t = T < Tb - 0.1 ? T : Tb - 0.1;
  if (t < 0.0) t = 0.0;
  w.start = t;
  double x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
  int64_t done = 0;
  for (int64_t k = 1; k <= 20; ++k) {
    if (t >= Tb - 0.09) {
      t = Tb - 0.1;
      ++w.holds;
    }
    const double pws = vdi::satVapPress(&t);
    const double xs = vdi::humRatioFromPVap(&P, &pws);
    const double numerator = (2501000.0 - 2381.0 * t) * xs - 1006.0 * (T - t);
    const double denominator = 2501000.0 + 1805.0 * T - 4186.0 * t;
    const double f = x - numerator / denominator;
    t = vdi::rootFindStep(&t, &f, &x1, &f1, &x2, &f2, &k, &done);
    if (done == 1) break;
  }
  w.result = t < T ? t : T;
  return w;
}

TEST(WetBulbTemp, BelowFreezingStartsAtZero) {
  struct Case {
    double T, x, P;
  } cases[] = {{-10.0, 0.001, 101325.0}, {-25.0, 0.0002, 90000.0}, {-0.5, 0.003, 101325.0},
               {-40.0, 0.0, 101325.0}};
  for (const auto& c : cases) {
    const WrittenOutWetBulb w = wetBulbWrittenOut(c.T, c.x, c.P);
    ASSERT_EQ(w.start, 0.0) << c.T;
    EXPECT_EQ(vdi::wetBulbTemp(&c.T, &c.x, &c.P), w.result) << c.T;
    EXPECT_LE(w.result, c.T);
  }
}

TEST(WetBulbTemp, NearTheBoilingPointIsHeldBelowIt) {
  struct Case {
    double T, x, P;
    bool startsAtTheHold;  // T >= Tb - 0.1: the start is Tb - 0.1
  } cases[] = {
      {150.0, 2.0, 101325.0, true},  {99.95, 0.5, 101325.0, true}, {120.0, 0.01, 101325.0, true},
      {40.0, 0.1, 5000.0, true},     {33.0, 0.05, 5000.0, true},
      // Just below Tb - 0.1: the start is T, the kick from it is held.
      {99.8, 5.0, 101325.0, false},  {99.87, 0.3, 101325.0, false},
      {99.5, 1.0, 101325.0, false},  {32.6, 0.2, 5000.0, false},
  };
  for (const auto& c : cases) {
    const WrittenOutWetBulb w = wetBulbWrittenOut(c.T, c.x, c.P);
    const double Tb = vdi::dewPointFromPVap(&c.P);
    ASSERT_EQ(w.start, c.startsAtTheHold ? Tb - 0.1 : c.T) << c.T;
    // The kick 1.1 Tw passes Tb - 0.09 and is held at Tb - 0.1.
    ASSERT_GE(w.holds, 1) << c.T;
    EXPECT_EQ(vdi::wetBulbTemp(&c.T, &c.x, &c.P), w.result) << c.T;
    EXPECT_LT(w.result, Tb - 0.09) << c.T;
  }
}

TEST_F(AtSitePressure, WetBulbAtSitePressureRefreshesOnce) {
  standinGlobPut(101325, 85000.0);
  const double T = 28.0, x = 0.008, P = 85000.0;
  EXPECT_EQ(vdi::wetBulbTempPAtm(&T, &x), vdi::wetBulbTemp(&T, &x, &P));
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 1);
}

}  // namespace
