// Saturation vapour pressure: published values, the blend across 0 degC and the
// clamps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "procedures/moist_air.h"
#include "procedures/moist_air_twins.h"

namespace {

double pws(double T) { return vdi::satVapPress(&T); }
double dpws(double T) {
  double d = -1.0;
  vdi::satVapPressD(&T, &d);
  return d;
}
double below(double v) { return std::nextafter(v, -1e300); }

struct KnownPressure {
  double T;         // degC
  double expected;  // Pa
  double tolerance;
};

// Hyland-Wexler values as tabulated for 101.325 kPa psychrometrics (over ice
// below 0 degC).
TEST(SatVapPress, MatchesTabulatedValues) {
  const KnownPressure table[] = {
      {20.0, 2339.0, 0.5},     {25.0, 3169.2, 0.1},   {100.0, 101418.0, 1.0},
      {-10.0, 259.90, 0.005},  {0.0, 610.97, 0.005},  {-0.075, 607.39, 0.005},
      {0.075, 614.55, 0.005},  {-40.0, 12.84, 0.01},
  };
  for (const auto& row : table) EXPECT_NEAR(pws(row.T), row.expected, row.tolerance) << row.T;
}

TEST(SatVapPress, BlendJoinsIceAndWaterContinuously) {
  // The value just outside each end of the blend equals the blend's end value.
  EXPECT_NEAR(pws(below(-0.075)), pws(-0.075), 1e-9);
  EXPECT_NEAR(pws(below(0.075)), pws(0.075), 1e-9);
  // The blend has the slope of the water side at 0.075 degC at both its ends
  // (up to the rounded pi of its sine); the ice side is steeper.
  const double k = dpws(0.075);
  EXPECT_NEAR(dpws(-0.075), k, 1e-6);
  EXPECT_NEAR(dpws(below(0.075)), k, 1e-6);
  EXPECT_GT(dpws(below(-0.075)), k + 5.0);
  // The blend's slope factor is the logarithmic slope over water at 0.075 degC.
  EXPECT_NEAR(dpws(0.075) / pws(0.075), 0.07260053749684449, 1e-14);
}

TEST(SatVapPress, RisesStrictlyBetweenTheClamps) {
  double previous = pws(-200.0);
  for (double T = -199.9; T < 200.0; T += 0.0371) {
    const double p = pws(T);
    ASSERT_GT(p, previous) << T;
    previous = p;
  }
}

TEST(SatVapPress, ClampsAtMinus200AndPlus200) {
  EXPECT_EQ(pws(-250.0), pws(-200.0));
  EXPECT_EQ(pws(-1e6), pws(-200.0));
  EXPECT_EQ(pws(250.0), pws(200.0));
  EXPECT_EQ(pws(std::numeric_limits<double>::quiet_NaN()), pws(200.0));
  EXPECT_NEAR(pws(200.0), 1.5551e6, 1e3);
  // Beyond the clamps the twin gives the slope at the clamp, not zero.
  EXPECT_EQ(dpws(-250.0), dpws(-200.0));
  EXPECT_GT(dpws(-250.0), 0.0);
  EXPECT_NEAR(dpws(250.0), dpws(below(200.0)), 1e-9 * dpws(250.0));
  EXPECT_GT(dpws(250.0), 0.0);
}

}  // namespace

namespace {

// Value and slope to the last bit, over ice, over water and at both clamps.
// Each term C * TK^n takes the power first (TK^2 = TK*TK, TK^3 = TK*TK^2,
// TK^4 = TK^2*TK^2), then the coefficient, and in the slopes 3*C5*TK^2 is
// (3*C5)*TK^2 and -C1/TK^2 one division; each point above the clamps catches a
// different term formed in another order.
TEST(SatVapPress, PinnedBitPatterns) {
  struct Pin {
    double T, value, slope;
  } pins[] = {
      {-95.6, 0x1.ba23538c0ac8p-9, 0x1.57686f9e53097p-11},
      {-67.55, 0x1.8055e90b6a33ep-2, 0x1.bebfe17b19722p-5},
      {-57.2, 0x1.92716c0a89649p+0, 0x1.a8597591b1d64p-3},
      {-92.014, 0x1.b58c75778804ap-8, 0x1.46b324415273ep-10},
      {-22.487, 0x1.4491b8a2d3e9fp+6, 0x1.fc5827caa6131p+2},
      {21.8, 0x1.46951fa8454aap+11, 0x1.3f387fc566de5p+7},
      {59.6, 0x1.31e5b8667524fp+14, 0x1.c64e550f8c9f8p+9},
      {12.3, 0x1.65a53486163b5p+10, 0x1.787450663175ap+6},
      {35.0, 0x1.5fbd1c73f9b26p+12, 0x1.3743b9e40670ap+8},
      {80.0, 0x1.72673911b24ap+15, 0x1.dffb28b4981ap+10},
      {150.4, 0x1.d60b69ed3c194p+18, 0x1.925406aee1ca7p+13},
      {-200.0, 0x1.0db0bcae05629p-78, 0x1.2ac61db9b9765p-78},
      {200.0, 0x1.7ba81bee203d6p+20, 0x1.fc4b874c491e8p+14},
      {0.0, 0x1.317c34edfd2a2p+9, 0x1.8c36b773961f6p+5},
  };
  for (const auto& p : pins) {
    EXPECT_EQ(pws(p.T), p.value) << p.T;
    EXPECT_EQ(dpws(p.T), p.slope) << p.T;
  }
}

}  // namespace
