// Humidity ratio, relative humidity and the densities of moist and dry air.
#include <gtest/gtest.h>

#include "procedures/moist_air.h"

namespace {

constexpr double kRa = 287.055;
constexpr double kEps = 0.62198;

TEST(HumRatioFromPVap, LimitsInTheirOrder) {
  struct Case {
    double P, pv, expected;
  } cases[] = {
      {101325.0, 101325.0, 0.62198},  // vapour at the total pressure: the cap
      {1000.0, 2000.0, 0.62198},
      {101325.0, -1.0, 1e-4},         // negative vapour pressure
      {-5.0, -1.0, 1e-4},             // both negative: 1e-4 before the cap
      {-5.0, 3.0, 1e-4},
      {-5.0, -10.0, 1e-4},
  };
  for (const auto& c : cases) EXPECT_EQ(vdi::humRatioFromPVap(&c.P, &c.pv), c.expected);
}

TEST(HumRatioFromPVap, SaturatedAirAt20CMatchesPsychrometricTable) {
  // Ideal-gas psychrometric table, 101.325 kPa: 14.7 g/kg saturated at 20 degC.
  const double T = 20.0, P = 101325.0;
  const double pv = vdi::satVapPress(&T);
  EXPECT_NEAR(vdi::humRatioFromPVap(&P, &pv), 0.0147, 0.00005);
}

TEST(RelHumFromHumRatio, SaturatedAirIsOneAndDryAirZero) {
  const double T = 25.0, P = 98000.0;
  const double pws = vdi::satVapPress(&T);
  const double xs = vdi::humRatioFromPVap(&P, &pws);
  EXPECT_NEAR(vdi::relHumFromHumRatio(&P, &pws, &xs), 1.0, 1e-14);
  const double zero = 0.0, negative = -0.01;
  EXPECT_EQ(vdi::relHumFromHumRatio(&P, &pws, &zero), 0.0);
  EXPECT_EQ(vdi::relHumFromHumRatio(&P, &pws, &negative), 0.0);
}

// Density as the sum of the partial densities of dry air and vapour.
double partialDensitySum(double T, double x, double P) {
  const double pv = P * x / (kEps + x);
  const double TK = T + 273.15;
  return (P - pv) / (kRa * TK) + pv / (kRa / kEps * TK);
}

TEST(MoistAirDensity, SumOfPartialDensities) {
  struct Case {
    double T, x, P;
  } cases[] = {{20.0, 0.0147, 101325.0}, {-15.0, 0.001, 95000.0}, {35.0, 0.025, 101325.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(vdi::moistAirDensityP(&c.T, &c.x, &c.P), partialDensitySum(c.T, c.x, c.P), 1e-13);
    const double pv = c.P * c.x / (kEps + c.x);
    EXPECT_NEAR(vdi::dryAirDensity(&c.T, &c.x, &c.P), (c.P - pv) / (kRa * (c.T + 273.15)), 1e-13);
  }
  // Dry air at 20 degC and sea level: 1.204 kg/m3; saturated air is lighter.
  const double T = 20.0, zero = 0.0, xs = 0.0147, P = 101325.0;
  EXPECT_NEAR(vdi::moistAirDensityP(&T, &zero, &P), 1.2041, 1e-4);
  EXPECT_NEAR(vdi::moistAirDensityP(&T, &xs, &P), 1.1936, 1e-4);
}

TEST(MoistAirDensity, ClampBelowMinus200AndDryBranch) {
  const double x = 0.002, P = 101325.0, cold = -250.0, clamp = -200.0;
  EXPECT_EQ(vdi::moistAirDensityP(&cold, &x, &P), vdi::moistAirDensityP(&clamp, &x, &P));
  EXPECT_EQ(vdi::dryAirDensity(&cold, &x, &P), vdi::dryAirDensity(&clamp, &x, &P));
  EXPECT_DOUBLE_EQ(vdi::moistAirDensityP(&cold, &x, &P),
                   P * kEps / (kEps + x) * (1 + x) / (kRa * 73.15));
  // No humidity: both densities are that of dry air at P.
  const double T = 10.0, negative = -0.01;
  const double dry = P / (kRa * 283.15);
  EXPECT_DOUBLE_EQ(vdi::moistAirDensityP(&T, &negative, &P), dry);
  EXPECT_DOUBLE_EQ(vdi::dryAirDensity(&T, &negative, &P), dry);
}

}  // namespace
