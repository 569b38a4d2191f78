// Wind pressures of the two facade models: the coefficient interpolated over
// the wind-direction sectors, for the facade or for each leak, and the site
// pressure's cache reads that the density makes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "host_standin/standin_control.h"
#include "procedures/moist_air.h"
#include "tests/climate/facade_fixture.h"

namespace {

using facade_test::Facade;
using facade_test::kSentinel;
using facade_test::radians;

// A wind of speed v from the compass bearing (degrees).
void windFrom(Facade& f, double bearing, double v) {
  f.in("WindX") = -v * std::sin(radians(bearing));
  f.in("WindY") = -v * std::cos(radians(bearing));
}

double densityOf(const Facade& f) {
  const double T = f.inputs[static_cast<size_t>(f.view.variableNumber("TAir") - f.view.coreOwn)];
  const double x = f.inputs[static_cast<size_t>(f.view.variableNumber("HumAir") - f.view.coreOwn)];
  return vdi::moistAirDensityP(&T, &x, std::array<double, 1>{101325.0}.data());
}

class FacadePressure : public ::testing::TestWithParam<int> {};

TEST_P(FacadePressure, WorkedPointBetweenTwoSectors) {
  Facade f(GetParam(), 4, 0);
  const double c[] = {0.8, -0.4, -0.6, -0.2};
  for (int k = 0; k < 4; ++k) f.pCoeff()[k] = c[k];
  f.in("PAir") = 1325.0;
  f.in("TAir") = 20.0;
  f.in("HumAir") = 0.008;
  windFrom(f, 45.0, 5.0);
  f.evaluate();
  EXPECT_NEAR(f.out("WindDir"), 45.0, 1e-5);
  EXPECT_NEAR(f.out("PressCoeff"), 0.2, 1e-7);
  // Moist air at 20 degC and 8 g/kg under 101325 Pa, from the ideal gas.
  const double rho = 101325.0 / (287.06 * 293.15) * (1.0 + 0.008) / (1.0 + 1.6078 * 0.008);
  EXPECT_NEAR(densityOf(f), rho, 1e-3);
  EXPECT_NEAR(f.out("PGround"), 25.0 * rho * 0.2 * 0.5 + 1325.0, 2e-3);
  // To the bit, with the library's own density.
  EXPECT_EQ(f.out("PGround"),
            f.out("WindVel") * f.out("WindVel") * densityOf(f) * f.out("PressCoeff") * 0.5 + 1325.0);

  // From the bearing 315: between the last sector and the first.
  windFrom(f, 315.0, 5.0);
  f.evaluate();
  EXPECT_NEAR(f.out("WindDir"), -45.0, 1e-5);
  EXPECT_NEAR(f.out("PressCoeff"), 0.3, 1e-7);
}

TEST_P(FacadePressure, OneSectorGivesItsCoefficientForEveryWind) {
  Facade f(GetParam(), 1, 0);
  f.pCoeff()[0] = -0.35;
  for (double bearing : {0.0, 33.0, 179.0, 181.0, 300.0}) {
    windFrom(f, bearing, 3.0);
    f.evaluate();
    EXPECT_EQ(f.out("PressCoeff"), -0.35) << bearing;
  }
}

TEST_P(FacadePressure, RotatingSectorsFacadeAndWindTogetherChangesNothing) {
  const double c[] = {0.7, 0.1, -0.5, -0.3, -0.45, 0.05};
  const auto run = [&](double turn) {
    Facade f(GetParam(), 6, 0);
    for (int k = 0; k < 6; ++k) f.pCoeff()[k] = c[k];
    f.par("refPCoef") = std::fmod(20.0 + turn, 360.0);
    f.par("azimutFace") = std::fmod(110.0 + turn, 360.0);
    windFrom(f, 75.0 + turn, 6.5);
    f.evaluate();
    return f;
  };
  const Facade base = run(0.0);
  for (double turn : {30.0, 90.0, 145.0, 200.0, 290.0}) {
    const Facade turned = run(turn);
    SCOPED_TRACE(turn);
    // The wind's bearing comes back through the conversion's pi of 3.1415927:
    // a few millionths of a degree per turn.
    EXPECT_NEAR(turned.out("PressCoeff"), base.out("PressCoeff"), 1e-6);
    EXPECT_NEAR(turned.out("PGround"), base.out("PGround"), 1e-5);
    EXPECT_NEAR(turned.out("WindVelLoc"), base.out("WindVelLoc"), 1e-12);
    EXPECT_NEAR(turned.out("hOutside"), base.out("hOutside"), 1e-12);
  }
}

TEST_P(FacadePressure, ContinuousWhereTheWindDirectionJumpsAcross180) {
  // WindDir runs from +180 to -180 where the wind turns through south; the
  // coefficient must not notice.
  const double c[] = {0.6, -0.1, -0.7, 0.3, -0.2};
  double previous = NAN;
  for (double bearing = 179.9; bearing <= 180.1; bearing += 0.01) {
    Facade f(GetParam(), 5, 0);
    for (int k = 0; k < 5; ++k) f.pCoeff()[k] = c[k];
    f.par("refPCoef") = 12.0;
    windFrom(f, bearing, 4.0);
    f.evaluate();
    if (!std::isnan(previous)) {
      EXPECT_NEAR(f.out("PressCoeff"), previous, 1e-3) << bearing;
    }
    previous = f.out("PressCoeff");
  }
  // refPCoef 0 and 360 name the same sectors.
  Facade a(GetParam(), 5, 0), b(GetParam(), 5, 0);
  for (Facade* f : {&a, &b}) {
    for (int k = 0; k < 5; ++k) f->pCoeff()[k] = c[k];
    windFrom(*f, 250.0, 4.0);
  }
  b.par("refPCoef") = 360.0;
  a.evaluate();
  b.evaluate();
  EXPECT_NEAR(a.out("PressCoeff"), b.out("PressCoeff"), 1e-12);
}

TEST_P(FacadePressure, EachLeakReadsItsOwnColumnOfTheTable) {
  // Three leaks over four sectors; the coefficient of sector i and leak j is
  // element i nLeak + j, given as 10 i + j so that a transposed index shows.
  const int64_t nWDir = 4, nLeak = 3;
  Facade f(GetParam(), nWDir, nLeak);
  for (int64_t i = 0; i < nWDir; ++i) {
    for (int64_t j = 0; j < nLeak; ++j) f.pLeakCoeff()[i * nLeak + j] = 10.0 * i + j;
  }
  f.pCoeff()[0] = 99.0;  // the facade's own table is not used with leaks
  f.in("PAir") = 1400.0;
  windFrom(f, 135.0, 3.0);  // halfway between sectors 1 and 2
  f.evaluate();
  for (int64_t j = 0; j < nLeak; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(f.leakCoeff(j), 15.0 + j, 1e-5);
    EXPECT_EQ(f.leakPressure(j),
              densityOf(f) * f.leakCoeff(j) * f.out("WindVel") * f.out("WindVel") * 0.5 + 1400.0);
  }
  // The facade's pressure and coefficient keep what the host's arrays hold.
  EXPECT_EQ(f.out("PGround"), kSentinel);
  EXPECT_EQ(f.out("PressCoeff"), kSentinel);
  EXPECT_TRUE(f.guardsIntact());
}

TEST_P(FacadePressure, NoSectorsGiveTheAirPressureAndReadNoCoefficient) {
  for (int64_t nWDir : {0, -2}) {
    for (int64_t nLeak : {0, 2}) {
      // The coefficient tables are empty: the words after realPars are guards.
      Facade f(GetParam(), nWDir, nLeak);
      f.in("PAir") = 1250.0;
      windFrom(f, 60.0, 7.0);
      f.evaluate();
      SCOPED_TRACE(::testing::Message() << nWDir << " " << nLeak);
      if (nLeak == 0) {
        EXPECT_EQ(f.out("PressCoeff"), 0.0);
        EXPECT_EQ(f.out("PGround"), 1250.0);
      }
      for (int64_t j = 0; j < nLeak; ++j) {
        EXPECT_EQ(f.leakCoeff(j), 0.0);
        EXPECT_EQ(f.leakPressure(j), 1250.0);
      }
      EXPECT_TRUE(f.guardsIntact());
    }
  }
}

TEST_P(FacadePressure, SectorReferenceOutsideItsBoundsStaysInTheTable) {
  const double c[] = {0.5, -0.5, 0.25};
  for (double ref : {540.0, 600.0, 1000.0, -800.0, -1e6, 1e12}) {
    for (int64_t nLeak : {0, 1}) {
      Facade f(GetParam(), 3, nLeak);
      for (int k = 0; k < 3; ++k) f.pCoeff()[k] = c[k];
      for (int k = 0; k < 3 * nLeak; ++k) f.pLeakCoeff()[k] = c[k];
      f.par("refPCoef") = ref;
      windFrom(f, 200.0, 2.0);
      f.evaluate();
      const double coeff = nLeak == 0 ? f.out("PressCoeff") : f.leakCoeff(0);
      EXPECT_GE(coeff, -0.5) << ref;
      EXPECT_LE(coeff, 0.5) << ref;
      EXPECT_TRUE(f.guardsIntact());
    }
  }
}

TEST_P(FacadePressure, NaNSectorAngleGivesNaNPressures) {
  for (int64_t nLeak : {0, 2}) {
    Facade f(GetParam(), 4, nLeak);
    f.par("refPCoef") = std::nan("");
    windFrom(f, 30.0, 2.0);
    f.evaluate();
    if (nLeak == 0) {
      EXPECT_TRUE(std::isnan(f.out("PressCoeff")));
      EXPECT_TRUE(std::isnan(f.out("PGround")));
    }
    for (int64_t j = 0; j < nLeak; ++j) {
      EXPECT_TRUE(std::isnan(f.leakCoeff(j)));
      EXPECT_TRUE(std::isnan(f.leakPressure(j)));
    }
  }
}

TEST_P(FacadePressure, OneSitePressureLookPerDensity) {
  // Nothing stored under the key: every density call costs one read attempt,
  // once for the facade and once per leak.
  for (int64_t nLeak : {0, 1, 3}) {
    Facade f(GetParam(), 2, nLeak);
    f.evaluate();
    const int64_t densities = nLeak == 0 ? 1 : nLeak;
    EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), densities) << nLeak;
    EXPECT_EQ(standinCallsOf("DLL_GLOB_START"), 1);
    f.evaluate();
    EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 2 * densities) << nLeak;
  }
  // Once a read succeeds the cache is final: no more reads, and the density
  // follows the site pressure.
  Facade f(GetParam(), 1, 2);
  f.pLeakCoeff()[0] = f.pLeakCoeff()[1] = 1.0;
  f.in("PAir") = 0.0;
  windFrom(f, 10.0, 10.0);
  standinGlobPut(101325, 90000.0);
  f.evaluate();
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 1);
  f.evaluate();
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 1);
  const double T = 20.0, x = f.in("HumAir"), P = 90000.0;
  EXPECT_EQ(f.leakPressure(1), vdi::moistAirDensityP(&T, &x, &P) * 1.0 * f.out("WindVel") *
                                   f.out("WindVel") * 0.5 + 0.0);
}

INSTANTIATE_TEST_SUITE_P(BothModels, FacadePressure, ::testing::Values(3, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 12 ? "ClimateFile" : "Face");
                         });

}  // namespace
