// VDI2078CLIMATEFILE's reduced evaluation: the air temperature passed on,
// ground and sky temperatures from the two long-wave fluxes or from the air
// temperature, exact zeros in every other output it writes, and SolarTime
// and ElevSunMax as the host holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/climate/climate_file_fixture.h"
#include "tests/support/test_host.h"

namespace {

using namespace climate_file_test;
namespace own = vdi::climfile::own;
namespace in = vdi::climfile::in;
namespace par = vdi::climfile::par;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Long-wave emissivity times the Stefan-Boltzmann constant, W/(m2 K4).
constexpr double kEmissivitySigma = 0.93 * 5.67e-8;

// Black-body-like flux of a surface at T degC.
double flux(double t) { return kEmissivitySigma * std::pow(t + 273.15, 4); }

// A record with a distinct non-zero value in every place.
void fillRecord(ClimateFile& m) {
  const double record[] = {-2500, 12.5, 612, 40, 200, 3, -300, 300, 650, 120, 35, 7};
  for (int i = 0; i < in::kCount; ++i) m.inputs[i] = record[i];
}

TEST(ClimateFilePassThrough, LongWaveRoundTrip) {
  ClimateFile m;
  fillRecord(m);
  m.set(par::TSkyFile, 1.0);
  const double temperatures[] = {-40.0, -10.0, 0.0, 1.49, 20.0, 45.0};
  for (const double ground : temperatures) {
    for (const double sky : temperatures) {
      m.inputs[in::WindX] = -flux(ground);  // the ground's flux counts negative
      m.inputs[in::WindY] = flux(sky);
      m.evaluate();
      EXPECT_NEAR(m.own(own::TGround), ground, 1e-10) << ground << " " << sky;
      EXPECT_NEAR(m.own(own::TSky), sky, 1e-10) << ground << " " << sky;
      EXPECT_EQ(m.own(own::TAir2), 12.5);
    }
  }
  // The start values of the two fluxes: 300 W/m2 each way, about 1.49 degC.
  m.inputs[in::WindX] = -300.0;
  m.inputs[in::WindY] = 300.0;
  m.evaluate();
  const double t300 = std::pow(300.0 / 5.2731e-8, 0.25) - 273.15;
  EXPECT_NEAR(m.own(own::TGround), t300, 1e-9);
  EXPECT_NEAR(m.own(own::TSky), t300, 1e-9);
  EXPECT_NEAR(t300, 1.49, 0.01);
}

TEST(ClimateFilePassThrough, TSkyFileBoundaryAndTheAirTemperature) {
  struct Case {
    double tSkyFile;
    bool fromFluxes;
  };
  const Case cases[] = {{0.0, false},
                        {0.5, false},
                        {std::nextafter(0.5, 1.0), true},
                        {1.0, true},
                        {kNaN, false}};
  ClimateFile m;
  fillRecord(m);
  m.inputs[in::WindX] = -flux(-5.0);
  m.inputs[in::WindY] = flux(-20.0);
  for (const Case& c : cases) {
    m.set(par::TSkyFile, c.tSkyFile);
    m.clearOutputs();
    m.evaluate();
    EXPECT_NEAR(m.own(own::TGround), c.fromFluxes ? -5.0 : 12.5, 1e-10) << c.tSkyFile;
    EXPECT_NEAR(m.own(own::TSky), c.fromFluxes ? -20.0 : 12.5, 1e-10) << c.tSkyFile;
  }
}

TEST(ClimateFilePassThrough, FluxWithoutARealFourthRootTakesTheAirTemperature) {
  ClimateFile m;
  fillRecord(m);
  m.set(par::TSkyFile, 1.0);
  struct Case {
    double groundFlux, skyFlux, ground, sky;
  };
  const double good = flux(7.0);
  const Case cases[] = {
      {300.0, good, 12.5, 7.0},   // ground flux of the wrong sign
      {0.0, good, 12.5, 7.0},     // zero
      {-0.0, good, 12.5, 7.0},
      {kNaN, good, 12.5, 7.0},
      {-good, -300.0, 7.0, 12.5},  // sky flux of the wrong sign
      {-good, 0.0, 7.0, 12.5},
      {-good, kNaN, 7.0, 12.5},
      {300.0, -300.0, 12.5, 12.5},
  };
  for (const Case& c : cases) {
    m.inputs[in::WindX] = c.groundFlux;
    m.inputs[in::WindY] = c.skyFlux;
    m.evaluate();
    EXPECT_NEAR(m.own(own::TGround), c.ground, 1e-10) << c.groundFlux << " " << c.skyFlux;
    EXPECT_NEAR(m.own(own::TSky), c.sky, 1e-10) << c.groundFlux << " " << c.skyFlux;
  }
}

bool isPositiveZero(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits == 0;
}

TEST(ClimateFilePassThrough, ExactZerosAndUntouchedValues) {
  for (const double tSkyFile : {0.0, 1.0}) {
    ClimateFile m;
    fillRecord(m);
    m.set(par::TSkyFile, tSkyFile);
    vdi_test::useFreshStandinHost();
    const std::vector<double> inputs = m.inputs;
    const std::vector<double> realPars = m.realPars;
    m.evaluate(-5.0);  // the evaluation does not ask for the time
    for (const int i : {own::PAir2, own::XAir2, own::HumAir, own::WindX2, own::WindY2,
                        own::WindDir2, own::WindVel2, own::WindVRef2, own::IDirNorm2,
                        own::IDiffHor2, own::IDiffHor1, own::ElevSun, own::AzimutSun,
                        own::ssw}) {
      EXPECT_TRUE(isPositiveZero(m.own(i))) << "own " << i << " = " << m.own(i);
    }
    EXPECT_EQ(m.own(own::TAir2), 12.5);
    EXPECT_NE(m.own(own::TGround), kSentinel);
    EXPECT_NE(m.own(own::TSky), kSentinel);
    // SolarTime, ElevSunMax and everything behind the own variables.
    EXPECT_EQ(m.own(own::SolarTime), kSentinel);
    EXPECT_EQ(m.own(own::ElevSunMax), kSentinel);
    for (int i = 0; i < kSpare; ++i) EXPECT_EQ(m.ownVars[own::kCount + i], kSentinel);
    for (double v : m.localVars) EXPECT_EQ(v, kSentinel);
    for (double v : m.residuals) EXPECT_EQ(v, kSentinel);
    for (double v : m.stateDerivs) EXPECT_EQ(v, kSentinel);
    EXPECT_EQ(m.inputs, inputs);
    EXPECT_EQ(m.realPars, realPars);
    EXPECT_EQ(standinCallCount(), 0);  // no host service
  }
}

TEST(ClimateFilePassThrough, WorkRoutineOnSeparateArguments) {
  const double tSkyFile = 0.75, tAir = -3.5, groundFlux = -flux(-8.0), skyFlux = flux(-30.0);
  std::vector<double> ownVars(own::kCount + kSpare, kSentinel);
  vdi::VDI2078CLIMATEFILE_RES_WORK(&tSkyFile, &tAir, &groundFlux, &skyFlux, ownVars.data());
  EXPECT_EQ(ownVars[own::TAir2], -3.5);
  EXPECT_NEAR(ownVars[own::TGround], -8.0, 1e-10);
  EXPECT_NEAR(ownVars[own::TSky], -30.0, 1e-10);
  EXPECT_EQ(ownVars[own::ssw], 0.0);
  EXPECT_EQ(ownVars[own::SolarTime], kSentinel);
  EXPECT_EQ(ownVars[own::ElevSunMax], kSentinel);

  // The same as the evaluation through the host's arrays.
  ClimateFile m;
  m.set(par::TSkyFile, tSkyFile);
  m.inputs[in::TAir] = tAir;
  m.inputs[in::WindX] = groundFlux;
  m.inputs[in::WindY] = skyFlux;
  m.evaluate();
  for (int i = 0; i < own::kCount + kSpare; ++i) EXPECT_EQ(m.ownVars[i], ownVars[i]) << i;
}

}  // namespace
