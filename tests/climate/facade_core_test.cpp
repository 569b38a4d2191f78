// The facade core as both facade models evaluate it: pass-through, geometry,
// wind, local wind, film coefficient and direct irradiance, and what one call
// leaves unwritten.
#include <gtest/gtest.h>

#include <cmath>

#include "procedures/elementary.h"
#include "tests/climate/facade_fixture.h"

namespace {

using facade_test::Facade;
using facade_test::kSentinel;
using facade_test::radians;

class FacadeCore : public ::testing::TestWithParam<int> {};

TEST_P(FacadeCore, PassesTheWeatherOnToEveryPartner) {
  Facade f(GetParam());
  f.in("TAir") = 23.5;
  f.in("TGround") = 17.25;
  f.in("TSky") = -4.75;
  f.in("XAir") = 611.0;
  f.in("HumAir") = 0.0093;
  f.in("ElevSun") = 41.5;
  f.evaluate();
  for (const char* name : {"TAirWal", "TAirWdw", "TAirArb", "TAirLeak"}) EXPECT_EQ(f.out(name), 23.5);
  for (const char* name : {"TGroundWal", "TGroundWdw", "TGroundArb"}) EXPECT_EQ(f.out(name), 17.25);
  for (const char* name : {"TSkyWal", "TSkyWdw", "TSkyArb"}) EXPECT_EQ(f.out(name), -4.75);
  EXPECT_EQ(f.out("XAirLeak"), 611.0);
  EXPECT_EQ(f.out("HumAirLeak"), 0.0093);
  EXPECT_EQ(f.out("ElevSunWdw"), 41.5);
  EXPECT_EQ(f.out("ElevSunArb"), 41.5);
  EXPECT_EQ(f.out("AngleIncArb"), 90.0 - 41.5);
}

TEST_P(FacadeCore, IncidenceAgreesWithTheStandardFormula) {
  Facade f(GetParam());
  f.in("IDirNorm") = 800.0;
  for (double elev : {-10.0, 3.0, 27.0, 55.0, 89.0}) {
    for (double azSun : {-150.0, -60.0, 0.0, 35.0, 120.0}) {
      for (double azFace : {0.0, 90.0, 180.0, 247.5}) {
        for (double slope : {0.0, 30.0, 90.0, 135.0, 180.0}) {
          f.in("ElevSun") = elev;
          f.in("AzimutSun") = azSun;
          f.par("azimutFace") = azFace;
          f.par("slopeFace") = slope;
          f.evaluate();
          // The sun's compass bearing is its azimuth from south plus 180.
          const double z = radians(90.0 - elev), b = radians(slope);
          const double cosInc = std::cos(b) * std::cos(z) +
                                std::sin(b) * std::sin(z) * std::cos(radians(azSun + 180.0 - azFace));
          SCOPED_TRACE(::testing::Message() << elev << " " << azSun << " " << azFace << " " << slope);
          EXPECT_EQ(f.out("AzSun2Face"), azSun + 180.0 - azFace);
          EXPECT_EQ(f.out("AzSun2Arb"), f.out("AzSun2Face"));
          EXPECT_NEAR(std::cos(radians(f.out("AngleIncFace"))), cosInc, 2e-7);
          const double inc = f.out("AngleIncFace");
          EXPECT_GE(inc, 0.0);
          if (inc < 90.0) {
            EXPECT_NEAR(f.out("IDirWal"), 800.0 * cosInc, 2e-4);
          } else {
            EXPECT_EQ(f.out("IDirWal"), 0.0);
          }
          EXPECT_NEAR(f.out("IDirHor" ), 800.0 * std::sin(radians(elev)), 1e-4);
          EXPECT_EQ(f.out("IDirNormWind"), 800.0);
          EXPECT_EQ(f.out("IDirArb"), 800.0);
        }
      }
    }
  }
}

TEST_P(FacadeCore, NormalIncidenceThatRoundsAboveOneStaysFinite) {
  Facade f(GetParam());
  f.in("ElevSun") = 0.619314;
  f.in("AzimutSun") = 0.0;
  f.par("azimutFace") = 180.0;
  f.par("slopeFace") = 89.380685;
  f.in("IDirNorm") = 900.0;
  // The cosine of the incidence as the model's constants give it lies a
  // rounding step above 1 here.
  const double d2r = 0.01745329277777778;
  const double h = d2r * 0.619314, b = d2r * 89.380685;
  const double raw = vdi::em::sin(h) * vdi::em::cos(b) +
                     vdi::em::sin(b) * vdi::em::cos(d2r * 0.0) * vdi::em::cos(h);
  EXPECT_GT(raw, 1.0);
  f.evaluate();
  EXPECT_EQ(f.out("AngleIncFace"), 0.0);
  EXPECT_EQ(f.out("IDirWal"), 900.0);
  EXPECT_FALSE(std::isnan(f.out("ITotWal")));
}

TEST_P(FacadeCore, GrazingBeamJustBelowNinetyDegreesIsKeptAsComputed) {
  // Sun on the horizon, a hair more than 90 degrees off the normal of a
  // vertical facade: the conversions' pi of 3.1415927 makes 90 degrees about
  // 1.3e-6 degrees more than a right angle, so the incidence comes out below
  // 90 while its cosine is below 0, and the beam on the facade is that small
  // negative.
  Facade f(GetParam());
  f.in("ElevSun") = 0.0;
  f.in("AzimutSun") = 0.0;
  f.par("azimutFace") = 90.0000005;
  f.par("slopeFace") = 90.0;
  f.in("IDirNorm") = 1000.0;
  f.evaluate();
  EXPECT_LT(f.out("AngleIncFace"), 90.0);
  EXPECT_GT(f.out("AngleIncFace"), 90.0 - 1e-5);
  EXPECT_LT(f.out("IDirWal"), 0.0);
  EXPECT_GT(f.out("IDirWal"), -1e-4);
}

TEST_P(FacadeCore, WindDirectionIsTheBearingTheWindComesFrom) {
  Facade f(GetParam());
  const struct {
    double windX, windY, speed, direction;
    bool negative;  // the sign the direction carries, zero and 180 included
  } cases[] = {
      {0.0, -3.0, 3.0, 0.0, true},     // from the north; -WindX is -0
      {-0.0, -3.0, 3.0, 0.0, false},   // the same with the other zero
      {0.0, 3.0, 3.0, -180.0, true},   // from the south: atan2(-0, -3)
      {-0.0, 3.0, 3.0, 180.0, false},  // atan2(+0, -3)
      {3.0, 0.0, 3.0, -90.0, true},    // blowing east: from the west
      {-3.0, 0.0, 3.0, 90.0, false},   // from the east
      {3.0, 3.0, std::sqrt(18.0), -135.0, true},
      {-3.0, -3.0, std::sqrt(18.0), 45.0, false},
      {-1.0, 2.0, std::sqrt(5.0), 180.0 - 26.56505117707799, false},
  };
  for (const auto& c : cases) {
    f.in("WindX") = c.windX;
    f.in("WindY") = c.windY;
    f.evaluate();
    SCOPED_TRACE(::testing::Message() << c.windX << " " << c.windY);
    EXPECT_EQ(f.out("WindVel"), c.speed);
    EXPECT_NEAR(f.out("WindDir"), c.direction, 2e-5);
    EXPECT_EQ(std::signbit(f.out("WindDir")), c.negative);
  }
}

double linearFilm(double v) { return 5.67 * (1.09 + 0.23 * v / 0.3048); }

TEST_P(FacadeCore, CalmWindOnEachFacade) {
  // Calm: no direction (0), so the facade facing north is windward.  With the
  // conversions' pi of 3.1415927, cos(90 deg) comes out slightly negative and
  // cos(270 deg) slightly positive: east is leeward, west windward.
  const struct {
    double azimutFace, windVelLoc;
  } cases[] = {{0.0, 0.5}, {90.0, 0.3}, {180.0, 0.3}, {270.0, 0.5}, {45.0, 0.5}, {135.0, 0.3}};
  for (const auto& c : cases) {
    Facade f(GetParam());
    f.in("WindX") = 0.0;
    f.in("WindY") = 0.0;
    f.in("PAir") = 1234.5;
    f.pCoeff()[0] = 0.7;
    f.par("azimutFace") = c.azimutFace;
    f.evaluate();
    SCOPED_TRACE(c.azimutFace);
    EXPECT_EQ(f.out("WindVel"), 0.0);
    EXPECT_EQ(f.out("WindDir"), 0.0);
    EXPECT_EQ(f.out("WindVelLoc"), c.windVelLoc);
    EXPECT_EQ(f.out("hOutside"), linearFilm(c.windVelLoc));
    EXPECT_EQ(f.out("PGround"), 1234.5);
  }
  EXPECT_NEAR(linearFilm(0.5), 8.3196, 1e-4);
  EXPECT_NEAR(linearFilm(0.3), 7.4638, 1e-4);
}

TEST_P(FacadeCore, LocalWindAndFilmCoefficientAtTheirSwitches) {
  const double below = std::nextafter(19.52, 0.0);
  const struct {
    double windVel, givenHOutside, windVelLoc, hOutside;
  } cases[] = {
      {2.0, -1.0, 0.5, linearFilm(0.5)},             // windward at 2: either formula
      {std::nextafter(2.0, 0.0), -1.0, 0.5, linearFilm(0.5)},
      {8.0, -1.0, 2.0, linearFilm(2.0)},
      {19.52, -1.0, 4.88, 5.67 * 0.53 * std::pow(4.88 / 0.3048, 0.78)},  // power law at 4.88
      {below, -1.0, 0.25 * below, linearFilm(0.25 * below)},
      {30.0, -1.0, 7.5, 5.67 * 0.53 * std::pow(7.5 / 0.3048, 0.78)},
      {8.0, 0.0, 2.0, 0.0},                           // given 0 is used
      {8.0, 12.5, 2.0, 12.5},
      {8.0, -0.5, 2.0, linearFilm(2.0)},
  };
  for (const auto& c : cases) {
    Facade f(GetParam());
    // The wind comes from the facade's own bearing (north): windward.
    f.par("azimutFace") = 0.0;
    f.par("givenHOutside") = c.givenHOutside;
    f.in("WindX") = 0.0;
    f.in("WindY") = -c.windVel;
    f.evaluate();
    SCOPED_TRACE(c.windVel);
    EXPECT_EQ(f.out("WindVelLoc"), c.windVelLoc);
    EXPECT_NEAR(f.out("hOutside"), c.hOutside, 1e-12 * std::fabs(c.hOutside));
  }
  EXPECT_NEAR(5.67 * 0.53 * std::pow(4.88 / 0.3048, 0.78), 26.14, 0.01);
  EXPECT_NEAR(linearFilm(4.88), 27.06, 0.01);
  // Leeward: 0.3 + 0.05 v whatever the speed.
  Facade f(GetParam());
  f.par("azimutFace") = 180.0;
  f.in("WindX") = 0.0;
  f.in("WindY") = -10.0;
  f.evaluate();
  EXPECT_EQ(f.out("WindVelLoc"), 0.3 + 0.05 * 10.0);
}

TEST_P(FacadeCore, WritesEveryCoreOutputAndNothingElse) {
  for (int64_t nLeak : {0, 2}) {
    Facade f(GetParam(), 4, nLeak);
    f.in("WindX") = 2.0;
    f.in("WindY") = -1.0;
    f.in("IDirNorm") = 500.0;
    f.evaluate();
    SCOPED_TRACE(nLeak);
    EXPECT_TRUE(f.guardsIntact());
    for (int64_t i = 0; i < f.view.coreOwn; ++i) {
      const std::string& name = f.view.variables[static_cast<size_t>(i)];
      if (nLeak > 0 && name == "PGround") {
        EXPECT_EQ(f.ownVars[static_cast<size_t>(i)], kSentinel);
      } else {
        EXPECT_NE(f.ownVars[static_cast<size_t>(i)], kSentinel) << name;
      }
    }
    for (int64_t i = 0; i < f.view.coreLocals; ++i) {
      const std::string& name =
          f.view.variables[static_cast<size_t>(f.view.coreOwn + f.view.coreInputs + i)];
      if (nLeak > 0 && name == "PressCoeff") {
        EXPECT_EQ(f.localVars[static_cast<size_t>(i)], kSentinel);
      } else {
        EXPECT_NE(f.localVars[static_cast<size_t>(i)], kSentinel) << name;
      }
    }
    for (int64_t j = 0; j < nLeak; ++j) {
      EXPECT_NE(f.leakPressure(j), kSentinel);
      EXPECT_NE(f.leakCoeff(j), kSentinel);
    }
    // The residuals and time derivatives of an assignment-form model stay alone.
    for (double r : f.residuals) EXPECT_EQ(r, kSentinel);
    for (double d : f.stateDerivs) EXPECT_EQ(d, kSentinel);
  }
}

TEST(FacadeCoreShared, BothModelsGiveTheSameCoreOutputs) {
  // The same weather into both models: every quantity of the core agrees to
  // the bit, although the two models keep it at different positions.
  Facade a(3, 4, 0), b(12, 4, 0);
  for (Facade* f : {&a, &b}) {
    f->in("PAir") = 1500.0;
    f->in("TAir") = 28.0;
    f->in("TGround") = 24.0;
    f->in("TSky") = 9.0;
    f->in("XAir") = 700.0;
    f->in("HumAir") = 0.011;
    f->in("WindX") = -2.5;
    f->in("WindY") = 4.0;
    f->in("IDirNorm") = 640.0;
    f->in("ElevSun") = 38.0;
    f->in("AzimutSun") = 52.0;
    f->par("azimutFace") = 200.0;
    f->par("slopeFace") = 75.0;
    f->par("refPCoef") = 30.0;
    const double c[] = {0.6, -0.2, -0.5, 0.1};
    for (int k = 0; k < 4; ++k) f->pCoeff()[k] = c[k];
    f->evaluate();
  }
  for (const char* name :
       {"TAirWal", "TGroundWal", "TSkyWal", "TAirWdw", "TGroundWdw", "TSkyWdw", "TAirArb",
        "TGroundArb", "TSkyArb", "hOutside", "PGround", "TAirLeak", "XAirLeak", "HumAirLeak",
        "WindVelLoc", "IDirWal", "IDirNormWind", "IDirArb", "AzSun2Face", "AngleIncFace",
        "ElevSunWdw", "ElevSunArb", "AzSun2Arb", "AngleIncArb", "WindDir", "WindVel", "IDirHor",
        "PressCoeff"}) {
    EXPECT_EQ(a.out(name), b.out(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothModels, FacadeCore, ::testing::Values(3, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 12 ? "ClimateFile" : "Face");
                         });

}  // namespace
