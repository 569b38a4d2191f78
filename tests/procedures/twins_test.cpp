// Every derivative twin against central differences of its value procedure,
// taken here with a small step, at points away from the kinks; and the twins'
// values on the clamped and dry branches.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "fresh_cache.h"
#include "procedures/moist_air.h"
#include "procedures/moist_air_twins.h"

namespace {

using Value = std::function<double(const double*)>;
using Twin = std::function<void(const double*, double*)>;

// One case per value procedure: the twin gets the same argument array and writes one derivative
// per argument into its output, in argument order.
struct TwinCase {
  const char* name;
  std::vector<double> args;
  Value value;
  Twin twin;
  // Relative tolerance: tight for analytic twins, looser for twins that are
  // themselves 1 % central differences.
  double tolerance;
};

// Fine central difference of the value by argument i.
double fineDerivative(const TwinCase& c, size_t i) {
  // Copies of the arguments, so that only argument i moves and the rest stay as the case gives
  // them.
  std::vector<double> up = c.args, down = c.args;
  // The step is 1e-5 of the argument's size, but never below 1e-8. For example, 35 degC gives a
  // step of 3.5e-4, while an argument of 0 gives 1e-8.
  const double step = 1e-5 * std::fmax(std::fabs(c.args[i]), 1e-3);
  up[i] += step;
  down[i] -= step;
  // Divides by the spacing actually reached after rounding, not by 2 * step, so the rounding of
  // the argument plus the step does not bias the quotient.
  return (c.value(up.data()) - c.value(down.data())) / (up[i] - down[i]);
}

// Set apart from 101325, so that a PAtm twin that ignored the stored value would not match its P
// twin in SitePressureTwinsUseThePublishedPressure.
constexpr double kSitePressure = 93000.0;

std::vector<TwinCase> twinCases() {
  using namespace vdi;
  return {
      {"satVapPress ice", {-25.0}, [](const double* a) { return satVapPress(a); },
       [](const double* a, double* d) { satVapPressD(a, d); }, 1e-7},
      {"satVapPress blend", {0.02}, [](const double* a) { return satVapPress(a); },
       [](const double* a, double* d) { satVapPressD(a, d); }, 1e-7},
      {"satVapPress water", {35.0}, [](const double* a) { return satVapPress(a); },
       [](const double* a, double* d) { satVapPressD(a, d); }, 1e-7},
      {"humRatioFromPVap", {101325.0, 2000.0},
       [](const double* a) { return humRatioFromPVap(&a[0], &a[1]); },
       [](const double* a, double* d) { humRatioFromPVapD(&a[0], &a[1], d); }, 1e-7},
      {"dewPointFromPVap", {1500.0}, [](const double* a) { return dewPointFromPVap(a); },
       [](const double* a, double* d) { dewPointFromPVapD(a, d); }, 1e-3},
      {"moistAirDensity", {18.0, 0.009},
       [](const double* a) { return moistAirDensity(&a[0], &a[1]); },
       [](const double* a, double* d) { moistAirDensityD(&a[0], &a[1], d); }, 1e-7},
      {"moistAirDensityP", {18.0, 0.009, 97000.0},
       [](const double* a) { return moistAirDensityP(&a[0], &a[1], &a[2]); },
       [](const double* a, double* d) { moistAirDensityPD(&a[0], &a[1], &a[2], d); }, 1e-7},
      {"dryAirDensity", {-5.0, 0.002, 99000.0},
       [](const double* a) { return dryAirDensity(&a[0], &a[1], &a[2]); },
       [](const double* a, double* d) { dryAirDensityD(&a[0], &a[1], &a[2], d); }, 1e-7},
      {"dryAirDensityPAtm", {30.0, 0.015},
       [](const double* a) { return dryAirDensityPAtm(&a[0], &a[1]); },
       [](const double* a, double* d) { dryAirDensityPAtmD(&a[0], &a[1], d); }, 1e-7},
      {"dewPointFromHumRatio", {0.007, 100000.0},
       [](const double* a) { return dewPointFromHumRatio(&a[0], &a[1]); },
       [](const double* a, double* d) { dewPointFromHumRatioD(&a[0], &a[1], d); }, 1e-3},
      {"dewPointFromHumRatioPAtm", {0.005},
       [](const double* a) { return dewPointFromHumRatioPAtm(a); },
       [](const double* a, double* d) { dewPointFromHumRatioPAtmD(a, d); }, 1e-3},
      {"moistAirEnthalpy", {21.0, 0.008},
       [](const double* a) { return moistAirEnthalpy(&a[0], &a[1]); },
       [](const double* a, double* d) { moistAirEnthalpyD(&a[0], &a[1], d); }, 1e-7},
      {"satEnthalpy", {24.0, 101325.0},
       [](const double* a) { return satEnthalpy(&a[0], &a[1]); },
       [](const double* a, double* d) { satEnthalpyD(&a[0], &a[1], d); }, 1e-3},
      {"satEnthalpyPAtm", {12.0}, [](const double* a) { return satEnthalpyPAtm(a); },
       [](const double* a, double* d) { satEnthalpyPAtmD(a, d); }, 1e-3},
      {"tempFromEnthalpy", {50000.0, 0.01},
       [](const double* a) { return tempFromEnthalpy(&a[0], &a[1]); },
       [](const double* a, double* d) { tempFromEnthalpyD(&a[0], &a[1], d); }, 1e-7},
      {"humRatioFromEnthalpy", {22.0, 48000.0},
       [](const double* a) { return humRatioFromEnthalpy(&a[0], &a[1]); },
       [](const double* a, double* d) { humRatioFromEnthalpyD(&a[0], &a[1], d); }, 1e-7},
      {"relHumFromHumRatio", {101325.0, 2300.0, 0.007},
       [](const double* a) { return relHumFromHumRatio(&a[0], &a[1], &a[2]); },
       [](const double* a, double* d) { relHumFromHumRatioD(&a[0], &a[1], &a[2], d); }, 1e-7},
      {"satTempFromEnthalpy", {60000.0}, [](const double* a) { return satTempFromEnthalpy(a); },
       [](const double* a, double* d) { satTempFromEnthalpyD(a, d); }, 2e-3},
      {"wetBulbTemp", {30.0, 0.01, 101325.0},
       [](const double* a) { return wetBulbTemp(&a[0], &a[1], &a[2]); },
       [](const double* a, double* d) { wetBulbTempD(&a[0], &a[1], &a[2], d); }, 3e-3},
      {"wetBulbTempPAtm", {26.0, 0.008},
       [](const double* a) { return wetBulbTempPAtm(&a[0], &a[1]); },
       [](const double* a, double* d) { wetBulbTempPAtmD(&a[0], &a[1], d); }, 3e-3},
  };
}

// Each test starts from a fresh host and cache. kSitePressure is then stored under 101325 before
// any facade reads it, so the PAtm twins see 93000.
class TwinTest : public FreshHostAndCache {
 protected:
  void SetUp() override {
    FreshHostAndCache::SetUp();
    standinGlobPut(101325, kSitePressure);
  }
};

// The -7 fill marks slots that the twin did not write.
TEST_F(TwinTest, EveryTwinMatchesCentralDifferences) {
  for (const TwinCase& c : twinCases()) {
    double d[3] = {-7.0, -7.0, -7.0};
    c.twin(c.args.data(), d);
    for (size_t i = 0; i < c.args.size(); ++i) {
      const double expected = fineDerivative(c, i);
      // The absolute 1e-15 lets a derivative whose fine difference is 0 pass without demanding an
      // exact zero.
      EXPECT_NEAR(d[i], expected, c.tolerance * std::fabs(expected) + 1e-15)
          << c.name << " by argument " << i;
    }
    // Nothing is written beyond one derivative per argument.
    for (size_t i = c.args.size(); i < 3; ++i) EXPECT_EQ(d[i], -7.0) << c.name;
  }
}

// Holds bit for bit only because SetUp stored kSitePressure. Both comparisons use the same T and
// x.
TEST_F(TwinTest, SitePressureTwinsUseThePublishedPressure) {
  const double T = 18.0, x = 0.009, P = kSitePressure;
  double atSite[2], atP[3];
  vdi::moistAirDensityD(&T, &x, atSite);
  vdi::moistAirDensityPD(&T, &x, &P, atP);
  EXPECT_EQ(atSite[0], atP[0]);
  EXPECT_EQ(atSite[1], atP[1]);
  vdi::dryAirDensityPAtmD(&T, &x, atSite);
  vdi::dryAirDensityD(&T, &x, &P, atP);
  EXPECT_EQ(atSite[0], atP[0]);
  EXPECT_EQ(atSite[1], atP[1]);
}

// -230 lies below the -200 clamp, so the slope in T is 0, but the slope in P stays positive. With
// negative x the density follows the dry branch P / (R T): d/dT = -P / (R T^2), which is about
// -0.004345 at 283.15 K and 100000 Pa.
TEST(TwinBranches, ClampedAndDryBranchesHaveZeroSlopes) {
  const double cold = -230.0, x = 0.001, dry = -0.001, T = 10.0, P = 100000.0;
  double d[3];
  vdi::moistAirDensityPD(&cold, &x, &P, d);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_GT(d[2], 0.0);
  vdi::dryAirDensityD(&cold, &x, &P, d);
  EXPECT_EQ(d[0], 0.0);
  vdi::moistAirDensityPD(&T, &dry, &P, d);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_DOUBLE_EQ(d[0], -P / (287.055 * 283.15 * 283.15));
  vdi::dryAirDensityD(&T, &dry, &P, d);
  EXPECT_EQ(d[1], 0.0);
  // At x = 0 the dry-air density still depends on x.
  const double zero = 0.0;
  vdi::dryAirDensityD(&T, &zero, &P, d);
  // Works out to -100000 / (0.62198 * 287.055 * 283.15), about -1.978.
  EXPECT_DOUBLE_EQ(d[1], -P / (0.62198 * 287.055 * 283.15));
}

// Arguments are (P, pVap). When pVap reaches or exceeds P, the ratio is capped and both or the
// pVap slope vanish. A negative pVap drops the slope in P, and a negative P with a negative pVap
// drops the slope in pVap.
TEST(TwinBranches, HumidityRatioCapAndNegativePressures) {
  double d[2] = {-7.0, -7.0};
  const double P = 1000.0, same = 1000.0, above = 1500.0, negative = -1.0;
  vdi::humRatioFromPVapD(&P, &same, d);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
  vdi::humRatioFromPVapD(&P, &above, d);
  EXPECT_EQ(d[1], 0.0);
  vdi::humRatioFromPVapD(&P, &negative, d);
  EXPECT_EQ(d[0], 0.0);
  vdi::humRatioFromPVapD(&negative, &negative, d);
  EXPECT_EQ(d[1], 0.0);
}

// At -300 the slope in x uses -273.15 as its temperature: 2501000 - 1805 * 273.15 = 2007964.25.
// The slope in T, 1006 + 1805 * x, stays as it is.
TEST(TwinBranches, EnthalpyTwinsOnTheirBoundaryBranches) {
  double d[3];
  const double cold = -300.0, x = 0.002, none = 0.0;
  vdi::moistAirEnthalpyD(&cold, &x, d);
  EXPECT_EQ(d[0], 1006.0 + 1805.0 * 0.002);
  EXPECT_EQ(d[1], 2501000.0 + 1805.0 * -273.15);
  const double T = 20.0;
  vdi::moistAirEnthalpyD(&T, &none, d);
  EXPECT_EQ(d[0], 1006.0);
  const double hv = 30000.0;
  vdi::tempFromEnthalpyD(&hv, &none, d);
  EXPECT_EQ(d[0], 1.0 / 1006.0);
  EXPECT_EQ(d[1], 0.0);
  const double P = 100000.0, pws = 2000.0;
  // With x = 0 the relative humidity has no slope in P or pws. Its slope in x is P / 0.62198 /
  // pws, about 80.39 here.
  vdi::relHumFromHumRatioD(&P, &pws, &none, d);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_EQ(d[2], P / 0.62198 / pws);
}

// A zero vapour pressure gives a zero slope rather than an unbounded one.
TEST(TwinBranches, DewPointTwinsAtTheSmallHumidityLimit) {
  double d[2] = {-7.0, -7.0};
  const double zero = 0.0;
  vdi::dewPointFromPVapD(&zero, d);
  EXPECT_EQ(d[0], 0.0);
  // Below the smallest humidity ratio: no slope in x, the slope in P that of
  // the vapour pressure at the limit.
  const double x = 1e-10, P = 100000.0;
  // 1e-10 lies below the 1e-9 humidity limit used in OneSidedNextToTheLimitAndTwoReads.
  vdi::dewPointFromHumRatioD(&x, &P, d);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_GT(d[1], 0.0);
}

using DewPointSiteTwin = FreshHostAndCache;

// At exactly 1e-9 the twin returns 0 without any host call. At 1.005e-9 the 1 % step s = 1.005e-11
// would reach 9.9495e-10, below the limit, so the difference runs forward from 1e-9 to 1e-9 + s.
// It matches that quotient at P = 101325, and the host's store is read twice, one read per
// evaluation.
TEST_F(DewPointSiteTwin, OneSidedNextToTheLimitAndTwoReads) {
  double d[1] = {-7.0};
  const double tiny = 1e-9;
  vdi::dewPointFromHumRatioPAtmD(&tiny, d);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(standinCallCount(), 0);
  // x - 1 % x falls below 1e-9: one-sided from the limit.
  const double x = 1.005e-9;
  vdi::dewPointFromHumRatioPAtmD(&x, d);
  const double s = 0.01 * x, low = 1e-9, up = 1e-9 + s, P = 101325.0;
  EXPECT_DOUBLE_EQ(d[0], (vdi::dewPointFromHumRatio(&up, &P) - vdi::dewPointFromHumRatio(&low, &P)) / s);
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 2);
}

}  // namespace
