// Evaluation of the window: the glazing ratio, the energy balance of band 1 and
// the side sums at the solution of the own variables, the shading selection,
// the solar control's hysteresis at its exact edges, the incidence geometry and
// what an evaluation writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "models/envelope/window.h"
#include "procedures/elementary.h"
#include "tests/envelope/window_host.h"
#include "tests/support/test_host.h"

namespace {

using window_test::Window;
namespace par = window_test::par;
namespace in = window_test::in;
namespace own = window_test::own;
namespace loc = window_test::loc;

double ratio(double A, double B, double nPanes) { return vdi::glazingGRatio(&A, &B, &nPanes); }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(WindowGlazing, RatioOfOneTwoAndThreePanes) {
  struct Case {
    double A, B, nPanes, expected;
  };
  // 40-digit values of the formulas, rounded to 20 digits.
  const Case cases[] = {
      {0.918, 0.917, 1.0, 1.0079827046229668417},  {0.918, 0.917, 1.5, 1.0079827046229668417},
      {0.918, 0.917, 0.2, 1.0079827046229668417},  {0.918, 0.917, 2.0, 1.0128183014525146816},
      {0.918, 0.917, 2.5, 1.0128183014525146816},  {0.918, 0.917, 3.0, 0.99698416303576854703},
      {0.918, 0.917, 2.5000001, 0.99698416303576854703},
      // Without reflection and absorption each ratio is the inverse of the
      // reference glazing's transmittance.
      {1.0, 1.0, 1.0, 1.0 / 0.8544},               {1.0, 1.0, 2.0, 1.0 / 0.7565},
      {1.0, 1.0, 3.0, 1.0 / 0.6766},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ratio(c.A, c.B, c.nPanes), c.expected, 2e-15)
        << "A " << c.A << " B " << c.B << " nPanes " << c.nPanes;
  }
  EXPECT_NEAR(ratio(0.918, 0.917, 1.0), 1.008, 5e-4);
  EXPECT_NEAR(ratio(0.918, 0.917, 2.0), 1.013, 5e-4);
  EXPECT_NEAR(ratio(0.918, 0.917, 3.0), 0.997, 5e-4);
}

// ---------------------------------------------------------------------------

TEST(WindowEvaluation, BandOneEnergyBalanceAndSideSumsAtTheSolution) {
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    SCOPED_TRACE(n);
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(n);
    w.solveOwnVariables();
    for (int64_t row = 1; row <= 4 * n + 4; ++row) {
      EXPECT_NEAR(w.residual(row), 0.0, 1e-12) << row;
    }
    EXPECT_TRUE(w.guardsIntact());
    const double multF = w.realPars[par::multF], multB = w.realPars[par::multB];
    const double* c = w.localVars.data();
    EXPECT_EQ(c[loc::ShadingOn], 0.4);

    // The direct outputs are held at 0: a beam leaves in the diffuse outputs.
    for (int64_t i = 0; i < n; ++i) {
      EXPECT_EQ(w.ownBand(own::RADirOut, i), 0.0);
      EXPECT_EQ(w.ownBand(own::RBDirOut, i), 0.0);
    }
    // Band 1, per unit window: what arrives leaves as radiation or as absorbed
    // solar heat at one of the sides.
    const double inA = (w.inBand(in::RADirIn, 0) + w.inBand(in::RADiffIn, 0)) / multB;
    const double inB = (w.inBand(in::RBDirIn, 0) + w.inBand(in::RBDiffIn, 0)) / multF;
    const double outA = (w.ownBand(own::RADirOut, 0) + w.ownBand(own::RADiffOut, 0)) / multB;
    const double outB = (w.ownBand(own::RBDirOut, 0) + w.ownBand(own::RBDiffOut, 0)) / multF;
    const double absorbedA = c[loc::QAbsAFrame] + c[loc::QAbsAFrA] + c[loc::QAbsFrB];
    const double absorbedB = c[loc::QAbsBFrame] + c[loc::QAbsFrA] + c[loc::QAbsBFrB];
    EXPECT_GT(absorbedA, 1.0);
    EXPECT_GT(absorbedB, 1.0);
    EXPECT_GT(outA, 1.0);
    EXPECT_GT(outB, 1.0);
    EXPECT_NEAR(inA + inB, outA + outB + absorbedA + absorbedB, 1e-11);
    // Absorbed at the frame: its share of the area and its absorptance.
    EXPECT_NEAR(c[loc::QAbsAFrame], 0.6 * 0.2 * inA, 1e-12);
    EXPECT_NEAR(c[loc::QAbsBFrame], 0.3 * 0.2 * inB, 1e-12);

    // The sides: conduction through the whole area less the absorbed heat
    // released there, each flow positive into the window.
    const double conduction = c[loc::hPanes] * 2.5 * (31.0 - 23.5);
    EXPECT_NEAR(c[loc::QGlassTransm] + c[loc::QFrameTransm], conduction, 1e-11);
    EXPECT_NEAR(c[loc::QFrameTransm] / c[loc::QGlassTransm], 0.2 / 0.8, 1e-14);
    EXPECT_NEAR(w.ownVars[own::QA], multB * (conduction - absorbedA), 1e-10);
    EXPECT_NEAR(w.ownVars[own::QB], -multF * (conduction + absorbedB), 1e-10);
    EXPECT_EQ(w.ownVars[own::QABackCv], 0.0);
    EXPECT_EQ(w.ownVars[own::QBBackCv], 0.0);

    // Output locals at the current iterate.
    const double netRadB = outB * multF - inB * multF;
    EXPECT_NEAR(c[loc::QBtot], (netRadB - w.ownVars[own::QB]) / multF, 1e-12);
    EXPECT_NEAR(c[loc::QAtot], (outA * multB - inA * multB - w.ownVars[own::QA]) / multB, 1e-12);
    EXPECT_EQ(c[loc::QTransm], c[loc::QBtot] - c[loc::QSolar]);
    EXPECT_EQ(c[loc::reflFractA], w.realPars[par::reflFrA_1]);
    EXPECT_EQ(c[loc::f_diff], 1.0);
  }
}

TEST(WindowEvaluation, NoRadiationAndNoTemperatureDifferenceGiveZeroEverywhere) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(2);
  for (size_t i = 10; i < w.inputCount(); ++i) w.inputs[i] = 0.0;
  w.inputs[in::TBSurf] = w.inputs[in::TASurf];
  w.solveOwnVariables();
  for (size_t i = 0; i < w.ownCount(); ++i) EXPECT_EQ(w.ownVars[i], 0.0) << i;
  EXPECT_EQ(w.localVars[loc::QSolar], 0.0);
  EXPECT_EQ(w.localVars[loc::QTransm], 0.0);
}

// The shading activity and how it divides between the two sides.
TEST(WindowEvaluation, ShadingFollowsWindTemperatureDeviceAndSchedule) {
  struct Case {
    double shadePos, windVel, tAAir, solarCtrl, on, expected;
  };
  // wShadLimit 12 and tShadLimit 10 in the active window; schedShading 0.4.
  const Case cases[] = {
      {2.0, 3.0, 29.0, 0.0, 1.0, 0.4},   {0.4, 3.0, 29.0, 0.0, 1.0, 0.0},
      {0.5, 3.0, 29.0, 0.0, 1.0, 0.4},   {2.0, 12.0, 29.0, 0.0, 1.0, 0.0},
      {2.0, 3.0, 10.0, 0.0, 1.0, 0.0},   {2.0, 3.0, 29.0, 0.5, 1.0, 0.4},
      // Solar control with the default control angle 0: never shading.
      {2.0, 3.0, 29.0, 1.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ShadePos " << c.shadePos << " WindVel " << c.windVel
                                    << " TAAir " << c.tAAir << " solarCtrl " << c.solarCtrl);
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(1);
    w.realPars[par::ShadePos] = c.shadePos;
    w.realPars[par::solarCtrl] = c.solarCtrl;
    w.derive();
    w.inputs[in::WindVel] = c.windVel;
    w.inputs[in::TAAir] = c.tAAir;
    w.localVars[loc::On] = c.on;
    w.evaluate();
    EXPECT_EQ(w.localVars[loc::ShadingOn], c.expected);
  }
  // The device's share before the panes: all of it at position 1, none below.
  for (double shadePos : {0.7, 1.0}) {
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(1);
    w.realPars[par::ShadePos] = shadePos;
    w.derive();
    w.inputs[in::schedShading] = 1.0;
    w.evaluate();
    const double gUnshaded = ratio(0.918, 0.917, 2.0), gShaded = ratio(0.84, 0.903, 2.0);
    const double* c = w.localVars.data();
    EXPECT_EQ(c[loc::T_normA], shadePos == 1.0 ? gShaded : gUnshaded) << shadePos;
    EXPECT_EQ(c[loc::T_normB], shadePos == 1.0 ? gUnshaded : gShaded) << shadePos;
  }
}

struct ControlCase {
  double onBefore, radiation, schedule, onAfter;
};

TEST(WindowEvaluation, SolarControlHysteresisAtItsExactEdges) {
  // ctrlLevel 100; the sensor sees side A, frame share 0, glass area 1 and
  // multB 1, so RThruCurrA is exactly the radiation arriving at side A.
  const ControlCase cases[] = {
      {1, 99.5, 1, 1},   {0, 99.5, 1, 0},    {1, 99.49, 1, 0},  {0, 100.5, 1, 0},
      {1, 100.5, 1, 1},  {0, 100.51, 1, 1},  {1, 100, 0.5, 1},  {0, 100, 0.5, 0},
      {0, 200, 0.51, 0}, {1, 200, 0.51, 1},  {0, 200, 0.52, 1}, {1, 200, 0.49, 1},
      {0, 200, 0.49, 0}, {1, 200, 0.48, 0},  {1, 500, 0.4, 0},  {0.7, 100, 0.5, 0.7},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "On " << c.onBefore << " radiation " << c.radiation
                                    << " schedule " << c.schedule);
    vdi_test::useFreshStandinHost();
    Window w = window_test::defaultWindow(1);
    w.realPars[par::solarCtrl] = 1.0;
    w.realPars[par::SensorSide] = 1.5;
    w.realPars[par::frameRat] = 0.0;
    w.realPars[par::ctrlLevel] = 100.0;
    w.realPars[par::ctrlAngle] = 180.0;
    w.realPars[par::ShadePos] = 1.0;
    w.derive();
    w.inBand(in::RADirIn, 0) = c.radiation;
    w.inputs[in::schedShading] = c.schedule;
    w.localVars[loc::On] = c.onBefore;
    w.evaluate();
    ASSERT_EQ(w.localVars[loc::RThruCurrA], c.radiation);
    EXPECT_EQ(w.localVars[loc::On], c.onAfter);
    // The shading of this evaluation follows the On it was given.
    EXPECT_EQ(w.localVars[loc::ShadingOn], c.onBefore > 0.5 ? 1.0 : 0.0);
  }
  // Without solar control On is neither used nor written.
  vdi_test::useFreshStandinHost();
  Window w = window_test::defaultWindow(1);
  w.realPars[par::solarCtrl] = 0.5;
  w.derive();
  w.inBand(in::RADirIn, 0) = 900.0;
  w.localVars[loc::On] = window_test::kSentinel;
  w.evaluate();
  EXPECT_EQ(w.localVars[loc::On], window_test::kSentinel);
}

TEST(WindowEvaluation, SensorBehindTheGlazingSeesTheTransmittedRadiation) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(1);
  w.realPars[par::SensorSide] = 2.0;
  w.evaluate();
  const double* c = w.localVars.data();
  const double transmitted = (c[loc::FThruADiff] * 160.0 + c[loc::FThruADir] * 420.0) *
                             w.realPars[par::T_0];
  EXPECT_NEAR(c[loc::RThruCurrA], transmitted * 0.8 / (2.5 * 0.8) / 3.0, 1e-12);
  w.realPars[par::SensorSide] = 1.5;
  w.evaluate();
  EXPECT_NEAR(w.localVars[loc::RThruCurrA], 580.0 * 0.8 / (2.5 * 0.8) / 3.0, 1e-12);
}

// ---------------------------------------------------------------------------

TEST(WindowEvaluation, IncidenceFromEitherSideOfTheWindowPlane) {
  struct Case {
    double azimutSun, elevSun, slope, azimutWind;
    bool sideA;  // the sun on side A's half of the space
  };
  const Case cases[] = {
      {0.0, 0.0, 90.0, 180.0, true},    // south window, sun due south on the horizon
      {180.0, 0.0, 90.0, 180.0, false}, // the sun behind it
      {-40.0, 30.0, 90.0, 180.0, true},
      {0.0, 60.0, 180.0, 0.0, true},    // side A facing the zenith
      {0.0, 60.0, 0.0, 0.0, false},     // side A facing the ground
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sun " << c.azimutSun << "/" << c.elevSun << " slope "
                                    << c.slope);
    vdi_test::useFreshStandinHost();
    Window w = window_test::defaultWindow(1);
    w.realPars[par::slopeWind] = c.slope;
    w.realPars[par::azimutWind] = c.azimutWind;
    w.derive();
    w.inputs[in::AzimutSun] = c.azimutSun;
    w.inputs[in::ElevSun] = c.elevSun;
    w.evaluate();
    const double* l = w.localVars.data();
    // The angle between the sun and the window's side-A normal.
    const double r = 3.14159265358979 / 180.0;
    const double az = (c.azimutSun + 180.0 - c.azimutWind) * r;
    const double cosInc = std::sin(c.slope * r) * std::cos(az) * std::cos(c.elevSun * r) -
                          std::cos(c.slope * r) * std::sin(c.elevSun * r);
    EXPECT_NEAR(l[loc::AngleInc], std::acos(cosInc) / r, 1e-4);
    EXPECT_EQ(l[loc::AIB], 180.0 - l[loc::AngleInc]);
    if (c.sideA) {
      EXPECT_LT(l[loc::AngleInc], 90.0);
      EXPECT_EQ(l[loc::Ts_dirB], 0.0001);
      EXPECT_GT(l[loc::Ts_dirA], 0.0001);
    } else {
      EXPECT_GE(l[loc::AngleInc], 90.0);
      EXPECT_EQ(l[loc::Ts_dirA], 0.0001);
      EXPECT_GT(l[loc::Ts_dirB], 0.0001);
    }
  }
}

TEST(WindowEvaluation, ArcCosineOfARoundedCosineStaysDefined) {
  // Inputs whose incidence cosine rounds just beyond 1 and just beyond -1.
  struct Case {
    double slope, elevSun, azimutSun, expected;
  };
  const double rad2deg = 180.0 / 3.1415927;
  const Case cases[] = {
      {146.6598838995894, 56.659885235798669, 0.0, 0.0},
      {7.7106763004774699, 82.289322305849495, 180.0, vdi::em::acos(-1.0) * rad2deg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slope);
    const double d = 3.1415927 / 180.0;
    const double az = (c.azimutSun + 180.0) - 180.0;
    const double raw = vdi::em::sin(c.slope * d) * vdi::em::cos(az * d) *
                           vdi::em::cos(c.elevSun * d) -
                       vdi::em::cos(c.slope * d) * vdi::em::sin(c.elevSun * d);
    ASSERT_GT(std::fabs(raw), 1.0);
    vdi_test::useFreshStandinHost();
    Window w = window_test::defaultWindow(1);
    w.realPars[par::slopeWind] = c.slope;
    w.realPars[par::azimutWind] = 180.0;
    w.derive();
    w.inputs[in::AzimutSun] = c.azimutSun;
    w.inputs[in::ElevSun] = c.elevSun;
    w.inBand(in::RADirIn, 0) = 500.0;
    w.evaluate();
    EXPECT_TRUE(sameBits(w.localVars[loc::AngleInc], c.expected));
    for (int64_t row = 1; row <= 8; ++row) EXPECT_FALSE(std::isnan(w.residual(row))) << row;
  }
}

TEST(WindowEvaluation, VisibleBandFollowsTheVisibleTransmittances) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(2);
  w.evaluate();
  const double s = 0.4;
  const double* p = w.realPars.data();
  EXPECT_EQ(w.locBand(loc::T, 0), p[par::T_0] * (1 - s) + p[par::T_Dir] * s);
  EXPECT_EQ(w.locBand(loc::T, 1), (110.0 / 125.0) * (0.8 * (1 - s) + 0.3 * s));
  const double fA = w.localVars[loc::FThruADiff], fB = w.localVars[loc::FThruBDiff];
  EXPECT_EQ(w.locBand(loc::IAMDA, 0), (1 - s) * fA + (p[par::T_Diff] / p[par::T_Dir]) * s);
  EXPECT_EQ(w.locBand(loc::IAMDB, 1), (1 - s) * fB + (0.25 / 0.3) * s);
  // One reflected value for every band, from band-1 quantities.
  EXPECT_TRUE(sameBits(w.locBand(loc::ReflADiff, 1), w.locBand(loc::ReflADiff, 0)));
  EXPECT_TRUE(sameBits(w.locBand(loc::ReflBDiff, 1), w.locBand(loc::ReflBDiff, 0)));
  // Band 2 transmits its own inputs.
  EXPECT_NEAR(w.locBand(loc::RA2BDir, 1),
              w.localVars[loc::FThruADir] * w.locBand(loc::T, 1) * 320.0 * 0.8 / 3.0, 1e-12);
  // No active direct transmittance: no extra diffuse factor in band 1.
  w.realPars[par::Tv_0] = 0.0;
  w.derive();
  w.evaluate();
  EXPECT_EQ(w.realPars[par::T_Dir], 0.0);
  EXPECT_EQ(w.locBand(loc::IAMDA, 0), (1 - s) * w.localVars[loc::FThruADiff]);
}

TEST(WindowEvaluation, WritesEveryRowAndLocalAndNothingBeyond) {
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(n);
    const double on = w.localVars[loc::On];
    w.evaluate();
    for (size_t i = 0; i < static_cast<size_t>(4 + 4 * n); ++i) {
      EXPECT_NE(w.residuals[i], window_test::kSentinel) << i;
    }
    for (size_t i = 1; i < w.localCount(); ++i) {
      EXPECT_NE(w.localVars[i], window_test::kSentinel) << i;
    }
    EXPECT_EQ(w.localVars[loc::On], on);
    EXPECT_TRUE(w.guardsIntact());
    EXPECT_EQ(standinCallCount(), 0);
  }
}

TEST(WindowEvaluation, WithoutBandsNothingIsReadOrWritten) {
  for (int64_t n : {int64_t{0}, int64_t{-3}}) {
    SCOPED_TRACE(n);
    vdi_test::useFreshStandinHost();
    Window w = window_test::defaultWindow(n);
    const std::vector<double> locals = w.localVars;
    w.evaluate();
    for (double r : w.residuals) EXPECT_EQ(r, window_test::kSentinel);
    EXPECT_EQ(0, std::memcmp(locals.data(), w.localVars.data(), locals.size() * sizeof(double)));
    EXPECT_TRUE(w.guardsIntact());
  }
}

// Arrays of exactly the size a host gives for no band, so that a sanitizer
// build sees any access beyond them.
TEST(WindowEvaluation, WithoutBandsExactlySizedArraysAreEnough) {
  vdi_test::useFreshStandinHost();
  const Window prepared = window_test::activeWindow(1);
  std::vector<double> realPars(prepared.realPars.begin(), prepared.realPars.begin() + 73);
  std::vector<int64_t> intPars = {0};
  std::vector<double> residuals(4, window_test::kSentinel), ownVars(4, 1.0), inputs(10, 2.0),
      localVars(44, window_test::kSentinel);
  double unused[7] = {};
  vdi::VDIWIND6_RES(&unused[0], &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
                    residuals.data(), realPars.data(), intPars.data(), ownVars.data(),
                    inputs.data(), localVars.data(), &unused[6]);
  for (double r : residuals) EXPECT_EQ(r, window_test::kSentinel);
  for (double l : localVars) EXPECT_EQ(l, window_test::kSentinel);

  const int64_t mode = 2, capacity = 4, ownVarCount = 4;
  int64_t count = -1;
  std::vector<int64_t> rowCol(8, window_test::kSentinelWord);
  std::vector<double> values(8, window_test::kSentinel);
  vdi::VDIWIND6_JAC(&unused[0], &ownVarCount, &unused[1], &unused[2], &unused[3], &unused[4],
                    &unused[5], values.data(), &unused[6], realPars.data(), intPars.data(),
                    &unused[0], inputs.data(), &unused[1], localVars.data(), &mode, &capacity,
                    &count, rowCol.data());
  EXPECT_EQ(count, 0);
  for (int64_t word : rowCol) EXPECT_EQ(word, window_test::kSentinelWord);
  for (double l : localVars) EXPECT_EQ(l, window_test::kSentinel);
}

// Exactly sized arrays for one and two bands: the same results as with room
// to spare, and (in a sanitizer build) no access beyond them.
TEST(WindowEvaluation, ExactlySizedArraysGiveTheSameResults) {
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    SCOPED_TRACE(n);
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(n);
    w.evaluate();
    const size_t own = w.ownCount(), inputs = w.inputCount(), locals = w.localCount();
    std::vector<double> realPars(w.realPars.begin(), w.realPars.begin() + 73);
    std::vector<int64_t> intPars = {n};
    std::vector<double> residuals(own), ownVars(w.ownVars.begin(), w.ownVars.begin() + own),
        inputVars(w.inputs.begin(), w.inputs.begin() + inputs), localVars(locals, 0.0);
    localVars[loc::On] = 1.0;
    double unused[7] = {};
    vdi::VDIWIND6_RES(&unused[0], &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
                      residuals.data(), realPars.data(), intPars.data(), ownVars.data(),
                      inputVars.data(), localVars.data(), &unused[6]);
    EXPECT_EQ(0, std::memcmp(residuals.data(), w.residuals.data(), own * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(localVars.data(), w.localVars.data(), locals * sizeof(double)));
    const int64_t mode = 2, capacity = 10 * n * n + 20 * n + 14;
    const int64_t ownVarCount = static_cast<int64_t>(own);
    int64_t count = -1;
    std::vector<int64_t> rowCol(static_cast<size_t>(2 * capacity));
    std::vector<double> values(static_cast<size_t>(2 * capacity));
    vdi::VDIWIND6_JAC(&unused[0], &ownVarCount, &unused[1], &unused[2], &unused[3], &unused[4],
                      &unused[5], values.data(), &unused[6], realPars.data(), intPars.data(),
                      &unused[0], inputVars.data(), &unused[1], localVars.data(), &mode,
                      &capacity, &count, rowCol.data());
    EXPECT_GT(count, 0);
    EXPECT_LE(count, capacity);
  }
}

}  // namespace
