// Residuals of the two walls: the node balance and Fourier's law on each side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "models/envelope/walls.h"
#include "tests/envelope/wall_host.h"
#include "tests/envelope/wall_reference.h"

namespace {

using wall_test::Wall;

TEST(WallResiduals, OneSidedWallBalancesStorageAgainstTheSideFlow) {
  // C1 1000 J/K, R1 0.5 K/W; values chosen so that every operation is exact.
  std::vector<double> realPars = {5.3, 1000.0, 0.5, 0.15, 1.7, 2400.0, 880.0};
  const wall_test::Evaluation e =
      wall_test::evaluate(Wall::OneSided, realPars, {20.0, 700.0}, {30.0}, 0.5);
  EXPECT_EQ(e.residuals[0], 700.0 - 1000.0 * 0.5);
  EXPECT_EQ(e.residuals[1], (30.0 - 20.0) / 0.5 - 700.0);
  EXPECT_EQ(e.residuals[2], wall_test::kSentinel);
  for (double v : e.localVars) EXPECT_EQ(v, wall_test::kSentinel);
}

TEST(WallResiduals, TwoSidedWallAddsTheFlowThroughSideB) {
  std::vector<double> realPars = {5.3, 2000.0, 0.25, 1.5, 0.5, 0.15, 1.7, 2400.0, 880.0};
  const wall_test::Evaluation e =
      wall_test::evaluate(Wall::TwoSided, realPars, {18.0, 40.0, -6.0}, {21.0, -2.0}, 0.015625);
  EXPECT_EQ(e.residuals[0], (40.0 - 2000.0 * 0.015625) + -6.0);
  EXPECT_EQ(e.residuals[1], (21.0 - 18.0) / 0.25 - 40.0);
  EXPECT_EQ(e.residuals[2], (-2.0 - 18.0) / (1.5 + 0.5) - -6.0);
  EXPECT_EQ(e.residuals[3], wall_test::kSentinel);
  for (double v : e.localVars) EXPECT_EQ(v, wall_test::kSentinel);
}

TEST(WallResiduals, ValuesPassedOneByOneGiveTheSameResiduals) {
  std::vector<double> two = {5.3, 123456.7, 0.031, 0.22, 0.17, 0.15, 1.7, 2400.0, 880.0};
  const wall_test::Evaluation e =
      wall_test::evaluate(Wall::TwoSided, two, {17.3, 12.1, -3.7}, {22.9, 4.1}, 1.3e-4);
  double r[3];
  const double Tpa = 22.9, Tpb = 4.1, T = 17.3, Qa = 12.1, Qb = -3.7, dTdt = 1.3e-4;
  vdi::VDIWALL_RES_WORK(nullptr, r, &two[1], &two[2], &two[3], &two[4], &Tpa, &Tpb, &T, &Qa, &Qb,
                        &dTdt);
  EXPECT_EQ(0, std::memcmp(r, e.residuals.data(), sizeof r));

  std::vector<double> sym = {5.3, 98765.4, 0.043, 0.15, 1.7, 2400.0, 880.0};
  const wall_test::Evaluation f = wall_test::evaluate(Wall::OneSided, sym, {T, Qa}, {Tpa}, dTdt);
  double s[2];
  vdi::VDIWALLSYM_RES_WORK(nullptr, s, &sym[1], &sym[2], &Tpa, &T, &Qa, &dTdt);
  EXPECT_EQ(0, std::memcmp(s, f.residuals.data(), sizeof s));
}

// Steady state: no storage, and the heat flow through the whole wall is
// A (Tpa - Tpb) / (sum of l / lambda).
TEST(WallResiduals, SteadyStateIsFouriersLaw) {
  const std::vector<wall_test::Layer> layers = {
      {0.015, 0.7, 1400.0, 1000.0}, {0.2, 1.7, 2400.0, 880.0}, {0.08, 0.035, 20.0, 1400.0}};
  const double area = 8.0;
  std::vector<int64_t> intPars = {3};
  std::vector<double> realPars = wall_test::wallRealPars(layers, area, 5, 0.0);
  wall_test::prepare(Wall::TwoSided, 2, intPars.data(), realPars.data());
  double perArea = 0.0;
  for (const wall_test::Layer& layer : layers) perArea += layer.l / layer.lambda;
  const double Tpa = 22.0, Tpb = -8.0;
  const double Q = area * (Tpa - Tpb) / perArea;
  const double T = Tpa - Q * realPars[2];  // the node sits R1 below side a
  EXPECT_LT(T, Tpa);
  EXPECT_GT(T, Tpb);
  const wall_test::Evaluation e =
      wall_test::evaluate(Wall::TwoSided, realPars, {T, Q, -Q}, {Tpa, Tpb}, 0.0);
  EXPECT_EQ(e.residuals[0], 0.0);
  EXPECT_NEAR(e.residuals[1], 0.0, 1e-12 * Q);
  EXPECT_NEAR(e.residuals[2], 0.0, 1e-12 * Q);
  // A flow off Fourier's law by one percent is seen at both sides.
  const wall_test::Evaluation off =
      wall_test::evaluate(Wall::TwoSided, realPars, {T, 1.01 * Q, -1.01 * Q}, {Tpa, Tpb}, 0.0);
  EXPECT_NEAR(off.residuals[1], -0.01 * Q, 1e-9 * Q);
  EXPECT_NEAR(off.residuals[2], 0.01 * Q, 1e-9 * Q);

  // The one-sided wall in steady state carries no flow and sits at Tpa.
  std::vector<int64_t> symInt = {3};
  std::vector<double> sym = wall_test::wallRealPars(layers, area, 3, 0.0);
  wall_test::prepare(Wall::OneSided, 2, symInt.data(), sym.data());
  const wall_test::Evaluation s = wall_test::evaluate(Wall::OneSided, sym, {Tpa, 0.0}, {Tpa}, 0.0);
  EXPECT_EQ(s.residuals[0], 0.0);
  EXPECT_EQ(s.residuals[1], 0.0);
}

}  // namespace
