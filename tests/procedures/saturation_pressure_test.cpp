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
