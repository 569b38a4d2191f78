// Preparation of the two climate-file models: mode 2 publishes the site
// pressure to the host's global store before it derives the conversion
// factors and the wind-profile coefficient; the other modes but 0 and 3 do
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "procedures/moist_air.h"
#include "procedures/patm_cache_testing.h"
#include "tests/climate/climate_file_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace climate_file_test;

// The parameter positions that preparation mode 2 reads and writes, per model.
struct PrepCase {
  // The name generator at the bottom uses this as each instance's test-name suffix, so the two
  // entries must differ and be valid gtest identifiers.
  const char* name;
  vdi::PrepRoutine* prep;
  // The derivation step called directly, with pointers in this order: heightRef, height, aExp,
  // a0Coeff, pAtm, then the outputs deg2rad, rad2deg and windCoeff.
  void (*derived)(const double*, const double*, const double*, const double*, const double*,
                  double*, double*, double*);
  // count is the model's parameter count; the other eight are indices into realPars for that
  // model.
  int count, heightRef, height, aExp, a0Coeff, pAtm, deg2rad, rad2deg, windCoeff;
};

namespace n = vdi::newclimfile::par;
namespace o = vdi::climfile::par;

const PrepCase kCases[] = {
    {"NEWVDI2078CLIMATEFILE", vdi::NEWVDI2078CLIMATEFILE_PREP,
     vdi::NEWVDI2078CLIMATEFILE_PREP_DERIVED, n::kCount, n::HeightRef, n::Height, n::a_exp,
     n::a0_coeff, n::PAtm, n::deg2rad, n::rad2deg, n::WindCoeff},
    {"VDI2078CLIMATEFILE", vdi::VDI2078CLIMATEFILE_PREP, vdi::VDI2078CLIMATEFILE_PREP_DERIVED,
     o::kCount, o::HeightRef, o::Height, o::a_exp, o::a0_coeff, o::PAtm, o::deg2rad, o::rad2deg,
     o::WindCoeff},
};

class ClimateFilePreparation : public ::testing::TestWithParam<PrepCase> {
 protected:
  // Every test starts with a fresh host and an empty pressure cache, so recorded host calls and
  // the published pressure cannot carry over from an earlier test or model.
  void SetUp() override {
    vdi_test::useFreshStandinHost();
    vdi::resetPAtmCacheForTesting();
  }
  void TearDown() override { vdi::resetPAtmCacheForTesting(); }

  // realPars all sentinel but the four profile parameters and PAtm.
  std::vector<double> parameters(double heightRef, double height, double aExp, double a0,
                                 double pAtm) const {
    const PrepCase& c = GetParam();
    // The tail of kSpare extra slots past count is filled with the sentinel like the rest, so a
    // write anywhere outside the named positions shows up as a changed value.
    std::vector<double> p(static_cast<size_t>(c.count + kSpare), kSentinel);
    p[c.heightRef] = heightRef;
    p[c.height] = height;
    p[c.aExp] = aExp;
    p[c.a0Coeff] = a0;
    p[c.pAtm] = pAtm;
    return p;
  }
  void prepare(int64_t mode, std::vector<double>& realPars, std::vector<int64_t>& intPars) {
    // Only mode, intPars and realPars are passed; the other arguments are nullptr.
    GetParam().prep(&mode, nullptr, nullptr, nullptr, intPars.data(), nullptr, realPars.data());
  }
};

TEST_P(ClimateFilePreparation, ModeTwoStoresThePressureThenDerives) {
  const PrepCase& c = GetParam();
  std::vector<double> realPars = parameters(10.0, 20.0, 0.25, 1.3, 98765.4321);
  std::vector<int64_t> intPars(kSpare, vdi_test::kSentinelInt);
  prepare(2, realPars, intPars);

  // Exactly one host call is expected, in the text form the host records.
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"DLL_GLOB_STORE 101325 8"});
  EXPECT_EQ(storedSitePressure(), 98765.4321);
  // The moist-air procedures now work at the published pressure.
  EXPECT_EQ(vdi::getPAtm(), 98765.4321);

  // These expected values use pi as 3.1415927, so they are compared bit for bit.
  EXPECT_EQ(realPars[c.deg2rad], 0.01745329277777778);  // 3.1415927 / 180
  EXPECT_EQ(realPars[c.rad2deg], 57.29577866666166);    // 180 / 3.1415927
  // windCoeff is a0 * (height / heightRef)^aExp, so 1.3 * (20 / 10)^0.25.
  EXPECT_NEAR(realPars[c.windCoeff], 1.3 * 1.189207115002721, 1e-15);  // 1.3 * 2^0.25
  // Every position not read or written by mode 2 must keep its sentinel, including the kSpare
  // tail.
  for (int p = 0; p < c.count + kSpare; ++p) {
    if (p == c.heightRef || p == c.height || p == c.aExp || p == c.a0Coeff || p == c.pAtm ||
        p == c.deg2rad || p == c.rad2deg || p == c.windCoeff) {
      continue;
    }
    EXPECT_EQ(realPars[p], kSentinel) << p;
  }
  for (int64_t v : intPars) EXPECT_EQ(v, vdi_test::kSentinelInt);
}

TEST_P(ClimateFilePreparation, StoreComesBeforeTheDerivedValues) {
  // PAtm handed over at the address that receives deg2rad: the store sees the
  // pressure only when it precedes the derivation.
  double shared = 100200.5;
  const double heightRef = 10.0, height = 10.0, aExp = 0.1, a0 = 1.0;
  double rad2deg = kSentinel, windCoeff = kSentinel;
  // pAtm and the deg2rad output share one address, so if deg2rad were written first, the stored
  // pressure would be 0.01745... instead of 100200.5.
  GetParam().derived(&heightRef, &height, &aExp, &a0, &shared, &shared, &rad2deg, &windCoeff);
  EXPECT_EQ(storedSitePressure(), 100200.5);
  EXPECT_EQ(shared, 0.01745329277777778);
  EXPECT_EQ(rad2deg, 57.29577866666166);
  // Equal heights with a0 = 1 give 1 * 1^0.1 = 1.
  EXPECT_EQ(windCoeff, 1.0);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"DLL_GLOB_STORE 101325 8"});
}

TEST_P(ClimateFilePreparation, WindCoefficientStaysFinite) {
  const PrepCase& c = GetParam();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Profile {
    double heightRef, height, aExp, a0, expected;
  };
  // Ratios of zero, infinity, overflow and NaN. A ratio of exactly 0 gives 0, but a ratio that is
  // not finite or is 0/0 falls back to a0_coeff. For example, 1e300 / 1e-300 overflows, so the
  // result is 1.2.
  const Profile profiles[] = {
      {10.0, 10.0, 0.3, 2.5, 2.5},        // equal heights: a0_coeff
      {10.0, 40.0, 0.5, 1.0, 2.0},        // 4^0.5
      {16.0, 1.0, 0.25, 3.0, 1.5},        // (1/16)^0.25
      {10.0, 0.0, 0.1, 1.7, 0.0},         // at the ground: no wind, a finite value
      {0.0, 6.0, 0.1, 1.7, 1.7},          // reference height 0: a0_coeff
      {0.0, 0.0, 0.1, 1.7, 1.7},          // 0 / 0
      {1e-300, 1e300, 2.0, 1.2, 1.2},     // the power overflows
      {10.0, inf, 0.1, 0.8, 0.8},         // infinite height
      {10.0, nan, 0.1, 0.8, 0.8},         // height not a number
  };
  for (const Profile& p : profiles) {
    std::vector<double> realPars = parameters(p.heightRef, p.height, p.aExp, p.a0, 101325.0);
    std::vector<int64_t> intPars(kSpare, vdi_test::kSentinelInt);
    prepare(2, realPars, intPars);
    EXPECT_NEAR(realPars[c.windCoeff], p.expected, 1e-15)
        << p.heightRef << " " << p.height << " " << p.aExp;
    EXPECT_TRUE(std::isfinite(realPars[c.windCoeff]));
  }
}

TEST_P(ClimateFilePreparation, OtherModesWriteAndAskNothing) {
  // Positive, negative and out-of-range modes. Per the file's comment, 0 and 3 are left out.
  for (const int64_t mode : {1, 4, 7, -1, -3, 99}) {
    // 180 sentinels each, whatever the model's count.
    std::vector<double> realPars(static_cast<size_t>(3 * 60), kSentinel);
    std::vector<int64_t> intPars(static_cast<size_t>(3 * 60), vdi_test::kSentinelInt);
    prepare(mode, realPars, intPars);
    // ASSERT stops at the first changed slot, so one bad mode reports once.
    for (double v : realPars) ASSERT_EQ(v, kSentinel) << mode;
    for (int64_t v : intPars) ASSERT_EQ(v, vdi_test::kSentinelInt) << mode;
  }
  // Counted over all six modes: none of them calls the host.
  EXPECT_EQ(standinCallCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothModels, ClimateFilePreparation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PrepCase>& info) {
                           // For example, ModeTwoStoresThePressureThenDerives/VDI2078CLIMATEFILE
                           // under the BothModels prefix.
                           return std::string(info.param.name);
                         });

}  // namespace
