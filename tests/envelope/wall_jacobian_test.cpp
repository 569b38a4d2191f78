// Sparse Jacobian of the two walls: the counts, the placement through the host's
// search, what is left unwritten, and the values against finite differences of
// the residuals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/envelope/wall_host.h"
#include "tests/envelope/wall_reference.h"
#include "tests/support/test_host.h"

namespace {

using wall_test::JacobianCall;
using wall_test::Wall;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// realPars with the given derived values and one default layer.
std::vector<double> oneSidedPars(double C1, double R1) {
  return {5.3, C1, R1, 0.15, 1.7, 2400.0, 880.0};
}
std::vector<double> twoSidedPars(double C1korr, double R1, double R2, double R3) {
  return {5.3, C1korr, R1, R2, R3, 0.15, 1.7, 2400.0, 880.0};
}

std::vector<std::string> searchCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) {
    const std::string call = standinCall(i);
    if (call.rfind("DLL_SEARCH_IM", 0) == 0) calls.push_back(call);
  }
  return calls;
}

struct Entry {
  int64_t row, column;
};

void expectEntries(const JacobianCall& j, const std::vector<Entry>& expected) {
  ASSERT_EQ(j.count, static_cast<int64_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(j.row(static_cast<int64_t>(i + 1)), expected[i].row) << "entry " << i + 1;
    EXPECT_EQ(j.column(static_cast<int64_t>(i + 1)), expected[i].column) << "entry " << i + 1;
  }
}

// ---------------------------------------------------------------------------
// Counting.

TEST(WallJacobianCount, CountsTheEntriesWhoseGatesPassWithoutSearching) {
  const double capacities[] = {0.0, -0.0, 24800.0, kInf, kNaN, -5.0};
  const double resistances[] = {0.0, 0.81, kInf, kNaN, -0.2};
  for (double C : capacities) {
    for (double R1 : resistances) {
      for (double R2 : resistances) {
        for (double R3 : {0.0, 0.03, kNaN}) {
          vdi_test::useFreshStandinHost();
          const int capacityGate = C != 0.0 ? 1 : 0;  // NaN passes
          const int sideA = R1 != 0.0 ? 1 : 0;
          const int sideB = (R2 != 0.0 || R3 != 0.0) ? 1 : 0;
          std::vector<double> two = twoSidedPars(C, R1, R2, R3);
          const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, 0, 4, 3);
          EXPECT_EQ(j.count, capacityGate + 4 + 2 * sideA + 2 * sideB)
              << "C " << C << " R1 " << R1 << " R2 " << R2 << " R3 " << R3;
          std::vector<double> sym = oneSidedPars(C, R1);
          const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 0, 4, 2);
          EXPECT_EQ(s.count, capacityGate + 2 + 2 * sideA);
          // Nothing but the count is written, and the host is not asked.
          for (const JacobianCall* call : {&j, &s}) {
            for (int64_t word : call->rowCol) EXPECT_EQ(word, wall_test::kSentinelWord);
            for (double value : call->values) EXPECT_EQ(value, wall_test::kSentinel);
          }
          EXPECT_EQ(standinCallCount(), 0);
        }
      }
    }
  }
}

TEST(WallJacobianCount, ANegativeModeOnlyCounts) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, 0.4, 0.3, 0.1);
  const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, -1, 9, 3);
  EXPECT_EQ(j.count, 9);
  for (int64_t word : j.rowCol) EXPECT_EQ(word, wall_test::kSentinelWord);
  EXPECT_EQ(standinCallCount(), 0);
}

// ---------------------------------------------------------------------------
// Placement with a host that answers the next free slot.

TEST(WallJacobianPlacement, SequentialSearchFillsTheListWithoutGaps) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, 0.4, 0.3, 0.1);
  const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, 1, 9, 3);
  expectEntries(j, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  // The second search sees the running end as the used count; the search
  // counter keeps its start.
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1", "DLL_SEARCH_IM 3 1 1 2"}));
  for (double value : j.values) EXPECT_EQ(value, wall_test::kSentinel);  // positions only
  EXPECT_TRUE(j.guardIntact());

  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(2.0e4, 0.8);
  const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 1, 5, 2);
  expectEntries(s, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1"}));
  for (double value : s.values) EXPECT_EQ(value, wall_test::kSentinel);
  EXPECT_TRUE(s.guardIntact());
}

TEST(WallJacobianPlacement, ValuesGoOnlyIntoTheNamedColumn) {
  vdi_test::useFreshStandinHost();
  const double C = 1.5e5, R1 = 0.4, R2 = 0.3, R3 = 0.1;
  std::vector<double> two = twoSidedPars(C, R1, R2, R3);
  for (int64_t mode : {int64_t{2}, int64_t{3}, int64_t{99}}) {
    SCOPED_TRACE(mode);
    const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, mode, 9, 3);
    expectEntries(j, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
    // The capacity entry by dT/dt only; every other entry by the variable only.
    EXPECT_EQ(j.byTimeDerivative(1), -C);
    EXPECT_EQ(j.byVariable(1), wall_test::kSentinel);
    const double expected[] = {-1.0 / R1, -1.0 / (R2 + R3), 1.0, -1.0, 1.0, -1.0,
                               1.0 / R1,  1.0 / (R2 + R3)};
    for (int64_t i = 2; i <= 9; ++i) {
      EXPECT_EQ(j.byVariable(i), expected[i - 2]) << i;
      EXPECT_EQ(j.byTimeDerivative(i), wall_test::kSentinel) << i;
    }
    EXPECT_TRUE(j.guardIntact());
  }
}

TEST(WallJacobianPlacement, InputColumnsFollowTheOwnVariableCount) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.0, 1.0, 1.0, 1.0);
  const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, 1, 9, 10);
  EXPECT_EQ(j.column(8), 11);
  EXPECT_EQ(j.column(9), 12);
  std::vector<double> sym = oneSidedPars(1.0, 1.0);
  const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 2, 5, 6);
  EXPECT_EQ(s.column(5), 7);
}

TEST(WallJacobianPlacement, WithoutCapacityTheSearchStartsFromZero) {
  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(0.0, 0.8);
  const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 2, 4, 2);
  expectEntries(s, {{2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 2 1 0 0"}));

  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(0.0, 0.4, 0.3, 0.1);
  const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, 1, 8, 3);
  expectEntries(j, {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 0 0", "DLL_SEARCH_IM 3 1 0 1"}));
}

TEST(WallJacobianPlacement, ExactZerosAreLeftOutWithoutASearchNotANumberIsKept) {
  // An infinite R1 makes entries 2 and 8 exactly zero: mode 1 lists them, mode 2
  // leaves them out and does not search for entry 2.
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, kInf, 0.3, 0.1);
  const JacobianCall positions = wall_test::jacobian(Wall::TwoSided, two, 1, 9, 3);
  EXPECT_EQ(positions.count, 9);
  vdi_test::useFreshStandinHost();
  const JacobianCall values = wall_test::jacobian(Wall::TwoSided, two, 2, 9, 3);
  expectEntries(values, {{1, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {3, 5}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 3 1 1 1"}));

  // R2 + R3 infinite: the side-b entries go the same way.
  vdi_test::useFreshStandinHost();
  std::vector<double> farB = twoSidedPars(1.5e5, 0.4, kInf, 0.1);
  const JacobianCall b = wall_test::jacobian(Wall::TwoSided, farB, 2, 9, 3);
  expectEntries(b, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}});

  // R2 + R3 = 0 with both non-zero passes the gate and gives infinite values.
  vdi_test::useFreshStandinHost();
  std::vector<double> opposite = twoSidedPars(1.5e5, 0.4, 0.2, -0.2);
  const JacobianCall o = wall_test::jacobian(Wall::TwoSided, opposite, 2, 9, 3);
  EXPECT_EQ(o.count, 9);
  EXPECT_EQ(o.byVariable(3), -kInf);
  EXPECT_EQ(o.byVariable(9), kInf);

  // Not a number passes every gate and is written.
  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(kNaN, kNaN);
  const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 2, 5, 2);
  expectEntries(s, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_TRUE(std::isnan(s.byTimeDerivative(1)));
  EXPECT_TRUE(std::isnan(s.byVariable(2)));
  EXPECT_TRUE(std::isnan(s.byVariable(5)));

  // A zero resistance drops its entries from every mode.
  vdi_test::useFreshStandinHost();
  std::vector<double> shorted = oneSidedPars(2.0e4, 0.0);
  const JacobianCall z = wall_test::jacobian(Wall::OneSided, shorted, 2, 5, 2);
  expectEntries(z, {{1, 1}, {1, 2}, {2, 2}});
  EXPECT_TRUE(searchCalls().empty());
}

// ---------------------------------------------------------------------------
// Placement with hosts that answer other slots.

TEST(WallJacobianPlacement, AnExistingSlotIsOverwrittenAndTheListContinuesAfterIt) {
  // The host answers slot 1, where the capacity entry stands: both searched
  // entries are written there in turn (only their by-variable column), and the
  // rest follow from slot 2.
  vdi_test::useFreshStandinHost();
  standinSearchOverride(1);
  const double C = 1.5e5, R1 = 0.4, R2 = 0.3, R3 = 0.1;
  std::vector<double> two = twoSidedPars(C, R1, R2, R3);
  const JacobianCall j = wall_test::jacobian(Wall::TwoSided, two, 2, 9, 3);
  expectEntries(j, {{3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  EXPECT_EQ(j.byVariable(1), -1.0 / (R2 + R3));
  EXPECT_EQ(j.byTimeDerivative(1), -C);
  EXPECT_EQ(j.byVariable(2), 1.0);
  EXPECT_EQ(j.byVariable(8), wall_test::kSentinel);
  EXPECT_EQ(j.row(8), wall_test::kSentinelWord);
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1", "DLL_SEARCH_IM 3 1 1 1"}));
  EXPECT_TRUE(j.guardIntact());
}

TEST(WallJacobianPlacement, AFarSlotMovesTheRunningEnd) {
  // Slot 6 of 12: the searched entries land there, the others after it.
  vdi_test::useFreshStandinHost();
  standinSearchOverride(6);
  std::vector<double> sym = oneSidedPars(2.0e4, 0.8);
  const JacobianCall s = wall_test::jacobian(Wall::OneSided, sym, 1, 12, 2);
  EXPECT_EQ(s.count, 9);
  EXPECT_EQ(s.row(1), 1);
  for (int64_t i = 2; i <= 5; ++i) EXPECT_EQ(s.row(i), wall_test::kSentinelWord) << i;
  EXPECT_EQ(s.row(6), 2);
  EXPECT_EQ(s.column(6), 1);
  EXPECT_EQ(s.row(7), 1);
  EXPECT_EQ(s.column(7), 2);
  EXPECT_EQ(s.row(9), 2);
  EXPECT_EQ(s.column(9), 3);
  EXPECT_TRUE(s.guardIntact());
}

struct OutOfRangeCase {
  Wall wall;
  double capacity;
  int64_t slot;
  int64_t listCapacity;
  int64_t count;               // the final running end
  std::vector<Entry> written;  // slots 1, 2, ... as written
};

TEST(WallJacobianPlacement, SlotsOutsideTheListAreNotWrittenTheCountFollowsTheRule) {
  const OutOfRangeCase cases[] = {
      // Slot 0 or negative: the running end stays at the used count (1).
      {Wall::TwoSided, 1.5e5, 0, 9, 7, {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}}},
      {Wall::TwoSided, 1.5e5, -5, 9, 7, {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}}},
      // Without the capacity the used count is 0, so the list starts at slot 1.
      {Wall::OneSided, 0.0, -5, 4, 3, {{1, 2}, {2, 2}, {2, 3}}},
      // Beyond the capacity: the running end jumps there and nothing after it
      // fits into the list.
      {Wall::TwoSided, 1.5e5, 10, 9, 16, {{1, 1}}},
      {Wall::OneSided, 2.0e4, 6, 5, 9, {{1, 1}}},
      {Wall::OneSided,
       2.0e4,
       std::numeric_limits<int64_t>::max(),
       5,
       std::numeric_limits<int64_t>::max(),
       {{1, 1}}},
  };
  for (const OutOfRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " capacity " << c.listCapacity);
    for (int64_t mode : {int64_t{1}, int64_t{2}}) {
      vdi_test::useFreshStandinHost();
      standinSearchOverride(c.slot);
      std::vector<double> pars = c.wall == Wall::OneSided ? oneSidedPars(c.capacity, 0.8)
                                                          : twoSidedPars(c.capacity, 0.4, 0.3, 0.1);
      const int64_t own = wall_test::ownCount(c.wall);
      const JacobianCall j = wall_test::jacobian(c.wall, pars, mode, c.listCapacity, own);
      EXPECT_EQ(j.count, c.count);
      for (size_t i = 0; i < c.written.size(); ++i) {
        EXPECT_EQ(j.row(static_cast<int64_t>(i + 1)), c.written[i].row) << i + 1;
        EXPECT_EQ(j.column(static_cast<int64_t>(i + 1)), c.written[i].column) << i + 1;
      }
      for (int64_t i = static_cast<int64_t>(c.written.size()) + 1; i <= c.listCapacity; ++i) {
        EXPECT_EQ(j.row(i), wall_test::kSentinelWord) << i;
        EXPECT_EQ(j.column(i), wall_test::kSentinelWord) << i;
        EXPECT_EQ(j.byVariable(i), wall_test::kSentinel) << i;
      }
      EXPECT_TRUE(j.guardIntact());
    }
  }
}

// ---------------------------------------------------------------------------
// Values against central finite differences of the residuals.

struct Point {
  std::vector<double> own, inputs;
  double dTdt;
};

std::vector<double> residualsAt(Wall w, std::vector<double>& realPars, const Point& x) {
  const wall_test::Evaluation e = wall_test::evaluate(w, realPars, x.own, x.inputs, x.dTdt);
  return std::vector<double>(e.residuals.begin(), e.residuals.begin() + wall_test::ownCount(w));
}

TEST(WallJacobianValues, RebuiltJacobianMatchesCentralDifferences) {
  const std::vector<wall_test::Layer> layers = wall_test::insulatedWall();
  for (Wall w : {Wall::OneSided, Wall::TwoSided}) {
    SCOPED_TRACE(static_cast<int>(w));
    vdi_test::useFreshStandinHost();
    const int own = wall_test::ownCount(w);
    const int inputs = wall_test::inputCount(w);
    std::vector<int64_t> intPars = {2};
    std::vector<double> realPars =
        wall_test::wallRealPars(layers, 6.0, wall_test::coreScalars(w), 0.0);
    wall_test::prepare(w, 2, intPars.data(), realPars.data());
    ASSERT_EQ(standinCallCount(), 0);

    const int64_t capacity = wall_test::jacobian(w, realPars, 0, 0, own).count;
    const JacobianCall j = wall_test::jacobian(w, realPars, 2, capacity, own, 0.0);
    ASSERT_EQ(j.count, capacity);
    // Dense by-variable and by-time-derivative matrices from the list.
    const int columns = own + inputs;
    std::vector<std::vector<double>> byVar(own, std::vector<double>(columns, 0.0));
    std::vector<std::vector<double>> byDer(own, std::vector<double>(columns, 0.0));
    for (int64_t i = 1; i <= j.count; ++i) {
      ASSERT_GE(j.row(i), 1);
      ASSERT_LE(j.row(i), own);
      ASSERT_GE(j.column(i), 1);
      ASSERT_LE(j.column(i), columns);
      byVar[j.row(i) - 1][j.column(i) - 1] += j.byVariable(i);
      byDer[j.row(i) - 1][j.column(i) - 1] += j.byTimeDerivative(i);
    }

    Point x = {{16.5, 35.0, -12.0}, {21.0, -4.0}, 2.5e-4};
    x.own.resize(static_cast<size_t>(own));
    x.inputs.resize(static_cast<size_t>(inputs));
    auto difference = [&](double* value, int column, std::vector<std::vector<double>>& dense) {
      const double saved = *value;
      const double h = 1e-3 * std::max(1.0, std::abs(saved));
      *value = saved + h;
      const std::vector<double> up = residualsAt(w, realPars, x);
      *value = saved - h;
      const std::vector<double> down = residualsAt(w, realPars, x);
      *value = saved;
      for (int r = 0; r < own; ++r) {
        const double fd = (up[r] - down[r]) / (2.0 * h);
        EXPECT_NEAR(dense[r][column], fd, 1e-7 * std::max(1.0, std::abs(fd)))
            << "residual " << r + 1 << " column " << column + 1;
      }
    };
    for (int k = 0; k < own; ++k) difference(&x.own[k], k, byVar);
    for (int k = 0; k < inputs; ++k) difference(&x.inputs[k], own + k, byVar);
    difference(&x.dTdt, 0, byDer);
    // Only T has a time derivative.
    for (int r = 0; r < own; ++r) {
      for (int c = 1; c < columns; ++c) EXPECT_EQ(byDer[r][c], 0.0);
    }
    EXPECT_EQ(byDer[0][0], -realPars[1]);
  }
}

}  // namespace
