// Both chains over the design day through the entry points: the Newton solves
// converge at once (the models are linear in their own variables, so one step
// with a right Jacobian lands on the solution), the facade sees direct sun
// exactly while the sun is up and in front of it, and no solar gain passes the
// window at night.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/integration/integration_host.h"

namespace {

class DayRuns : public ::testing::TestWithParam<int> {};

vdi_driver::DayRun run(int chain, double azimuth, double slope) {
  vdi_driver::DayOptions o = vdi_integration::chainOptions(chain);
  o.facadeAzimuth = azimuth;
  o.facadeSlope = slope;
  return vdi_driver::runDesignDay(vdi_integration::libraryModels(), o);
}

TEST_P(DayRuns, NewtonSolvesConvergeInOneStep) {
  SKIP_UNLESS_CHAIN_OFFERED(GetParam());
  for (double azimuth : {180.0, 90.0, 270.0, 0.0}) {
    const vdi_driver::DayRun day = run(GetParam(), azimuth, 90.0);
    ASSERT_EQ(day.rows.size(), 24u);
    // Window and wall, every hour of the warm-up days and the day.
    EXPECT_EQ(day.newtonSolves, 2 * 24 * 4);
    EXPECT_LE(day.largestNewtonIterations, 1) << "azimuth " << azimuth;
    for (const vdi_driver::HourRow& r : day.rows) EXPECT_GE(r.newtonIterations, 0);
  }
}

TEST_P(DayRuns, HorizontalFacadeHasDirectSunExactlyWhileTheSunIsUp) {
  SKIP_UNLESS_CHAIN_OFFERED(GetParam());
  const vdi_driver::DayRun day = run(GetParam(), 180.0, 0.0);
  int sunnyHours = 0;
  for (const vdi_driver::HourRow& r : day.rows) {
    EXPECT_EQ(r.sunElevation > 0.0, r.facadeDirect > 0.0)
        << r.hour << ":00, elevation " << r.sunElevation << ", direct " << r.facadeDirect;
    sunnyHours += r.sunElevation > 0.0;
  }
  EXPECT_EQ(sunnyHours, 16);  // 05:00 to 20:00 in mid-July at 50 degrees north
}

TEST_P(DayRuns, VerticalFacadesHaveDirectSunExactlyWhileTheSunIsUpInFrontOfThem) {
  SKIP_UNLESS_CHAIN_OFFERED(GetParam());
  for (double azimuth : {0.0, 90.0, 180.0, 270.0}) {
    const vdi_driver::DayRun day = run(GetParam(), azimuth, 90.0);
    int litHours = 0;
    for (const vdi_driver::HourRow& r : day.rows) {
      const bool inFront = r.sunElevation > 0.0 && r.angleOfIncidence < 90.0;
      EXPECT_EQ(inFront, r.facadeDirect > 0.0) << "azimuth " << azimuth << ", " << r.hour << ":00";
      litHours += inFront;
      // Direct and diffuse together never exceed what reaches the facade.
      EXPECT_GE(r.facadeTotal, r.facadeDirect);
    }
    EXPECT_GT(litHours, 0) << "azimuth " << azimuth;
  }
}

TEST_P(DayRuns, NoSolarGainThroughTheWindowAtNight) {
  SKIP_UNLESS_CHAIN_OFFERED(GetParam());
  for (double azimuth : {180.0, 270.0}) {
    const vdi_driver::DayRun day = run(GetParam(), azimuth, 90.0);
    for (const vdi_driver::HourRow& r : day.rows) {
      if (r.sunElevation <= 0.0) {
        EXPECT_EQ(r.facadeTotal, 0.0) << r.hour << ":00";
        EXPECT_EQ(r.windowSolarGain, 0.0) << r.hour << ":00";
      } else {
        // By day the 2 m2 window passes a part of what falls on it.
        EXPECT_GT(r.windowSolarGain, 0.0) << r.hour << ":00";
        EXPECT_LT(r.windowSolarGain, 2.0 * r.facadeTotal) << r.hour << ":00";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothChains, DayRuns, ::testing::Values(1, 2));

}  // namespace
