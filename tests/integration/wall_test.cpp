// The wall of the day run under constant temperatures: backward Euler steps of
// one hour from a node at 20 degC approach the steady heat flow through the
// layer stack's resistance, taken here from the layers themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/integration/integration_host.h"
#include "tools/link_connection.h"
#include "tools/newton_solver.h"

namespace {

TEST(WallOfTheDayRun, HeatFlowApproachesTheSteadyValueForConstantTemperatures) {
  if (vdi_integration::libraryModels().find(7) == nullptr) GTEST_SKIP() << "no VDIWALL";
  const vdi_driver::DayOptions o = vdi_integration::chainOptions(1);
  auto wall = vdi_integration::preparedInstance(o, vdi_driver::kWall);
  const double outside = 32.0, room = 24.0;
  (*wall)[vdi_driver::linkMember(*wall, "Term_a", 0)] = outside;
  (*wall)[vdi_driver::linkMember(*wall, "Term_b", 0)] = room;
  // The driver's layer stack, outside to inside, over 10 m2.
  const double resistance = (0.12 / 0.035 + 0.175 / 0.99 + 0.015 / 0.7) / 10.0;
  const double steady = (outside - room) / resistance;

  ASSERT_EQ(wall->stateIndices().size(), 1u);
  const int searchesBefore = standinCallsOf("DLL_SEARCH_IM");
  wall->value("T") = 20.0;
  std::vector<double> previous = {20.0};
  double lastGap = HUGE_VAL;
  for (int hour = 1; hour <= 24 * 10; ++hour) {
    const vdi_driver::NewtonResult r = vdi_driver::solveResiduals(*wall, previous, 3600.0);
    ASSERT_TRUE(r.converged) << "hour " << hour << ", residual norm " << r.residualNorm;
    // One step with a right Jacobian lands on the solution of the linear
    // residuals; none is needed once the node stands still within tolerance.
    EXPECT_LE(r.iterations, 1) << "hour " << hour;
    previous = {wall->value("T")};
    // The flow into the room closes on the steady value from below, the gap
    // never growing.
    const double gap = steady - (-wall->value("Qb"));
    EXPECT_LE(gap, lastGap) << "hour " << hour;
    EXPECT_GE(gap, -1e-9 * steady) << "hour " << hour;
    lastGap = gap;
  }
  EXPECT_NEAR(-wall->value("Qb"), steady, 1e-6 * steady);
  EXPECT_NEAR(wall->value("Qa"), steady, 1e-6 * steady);
  EXPECT_GT(steady, 0.0);
  // The wall placed its searched entries through the host's DLL_SEARCH_IM.
  EXPECT_GT(standinCallsOf("DLL_SEARCH_IM"), searchesBefore);

  // The steady state solved directly (every state derivative 0) is the same.
  const vdi_driver::NewtonResult s = vdi_driver::solveResiduals(*wall, {}, 0.0);
  ASSERT_TRUE(s.converged);
  EXPECT_NEAR(wall->value("Qa"), steady, 1e-9 * steady);
  EXPECT_NEAR(-wall->value("Qb"), steady, 1e-9 * steady);
}

}  // namespace
