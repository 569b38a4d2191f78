// Sparse Jacobian of the window: the listed positions against a generator
// written from the entry table, the values against central differences of the
// residuals, the recomputed locals against the evaluation's, the work-area
// check and the edge cases of the modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "models/envelope/window.h"
#include "tests/envelope/window_host.h"
#include "tests/support/test_host.h"

namespace {

using window_test::JacobianCall;
using window_test::Window;
namespace par = window_test::par;
namespace in = window_test::in;
namespace own = window_test::own;
namespace loc = window_test::loc;

// Non-finite multipliers and inputs show whether the Jacobian keeps or drops such entries.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One (row, column) pair of the sparse list; operator== and operator<< let gtest compare and print
// vectors of them.
struct Entry {
  int64_t row, column;
  bool operator==(const Entry& o) const { return row == o.row && column == o.column; }
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << "(" << e.row << ", " << e.column << ")";
}

// The entries in the order of the table, for n bands, with the side-B rows
// (multF) and the side-A rows (multB) present or not, and input j in column
// c + j.
std::vector<Entry> expectedList(int64_t n, bool F, bool B, int64_t c) {
  // Fixed entries come first: QA and QB in rows 4n+3 and 4n+4, the back-convection variables in
  // rows 1 and 2, then the band outputs. For n = 1 this gives (7,1), (8,2), (1,3), (2,4), (4,5),
  // (3,6), (6,7), (5,8).
  std::vector<Entry> e = {{4 * n + 3, 1}, {4 * n + 4, 2}, {1, 3}, {2, 4}};
  for (int64_t i = 1; i <= n; ++i) e.push_back({4 * i, 4 + i});
  for (int64_t i = 1; i <= n; ++i) e.push_back({4 * i - 1, 4 + n + i});
  for (int64_t i = 1; i <= n; ++i) e.push_back({4 * i + 2, 4 + 2 * n + i});
  for (int64_t i = 1; i <= n; ++i) e.push_back({4 * i + 1, 4 + 3 * n + i});
  // sides adds heat-flow row 4n+3 only for a non-zero multB and row 4n+4 only for a non-zero
  // multF. diffuse adds band i's diffuse rows, 4i+1 for F and 4i+2 for B.
  auto sides = [&](int64_t col) {
    if (B) e.push_back({4 * n + 3, col});
    if (F) e.push_back({4 * n + 4, col});
  };
  auto diffuse = [&](int64_t i, int64_t col) {
    if (F) e.push_back({4 * i + 1, col});
    if (B) e.push_back({4 * i + 2, col});
  };
  // Input numbers here count from 1: GPart is 4, CPart 5, schedShading 6, TASurf 7 and TBSurf 8.
  // Band input k of array a is 10 + a*n + k. Sun position, wind and air temperatures get no
  // column.
  for (int64_t input : {4, 5}) {  // GPart, CPart
    for (int64_t i = 1; i <= n; ++i) diffuse(i, c + input);
    sides(c + input);
  }
  // Only the schedule reaches the direct rows of both sides: 4i-1 with F and 4i with B.
  for (int64_t i = 1; i <= n; ++i) {  // schedShading
    if (F) e.push_back({4 * i - 1, c + 6});
    if (B) e.push_back({4 * i, c + 6});
    diffuse(i, c + 6);
  }
  sides(c + 6);
  sides(c + 7);  // TASurf
  sides(c + 8);  // TBSurf
  // Direct radiation of band k reaches the side-F direct row of every band i, not only band k.
  for (int64_t k = 1; k <= n; ++k) {  // RADirIn(k)
    for (int64_t i = 1; i <= n; ++i) {
      if (F) e.push_back({4 * i - 1, c + 10 + k});
      diffuse(i, c + 10 + k);
    }
    sides(c + 10 + k);
  }
  for (int64_t k = 1; k <= n; ++k) {  // RBDirIn(k)
    for (int64_t i = 1; i <= n; ++i) {
      if (B) e.push_back({4 * i, c + 10 + n + k});
      diffuse(i, c + 10 + n + k);
    }
    sides(c + 10 + n + k);
  }
  // Diffuse band inputs reach only diffuse and heat-flow rows.
  for (int64_t array : {2, 3}) {  // RADiffIn(k), RBDiffIn(k)
    for (int64_t k = 1; k <= n; ++k) {
      for (int64_t i = 1; i <= n; ++i) diffuse(i, c + 10 + array * n + k);
      sides(c + 10 + array * n + k);
    }
  }
  return e;
}

// Reads the first count pairs through the 1-based accessors, so count must not exceed capacity.
std::vector<Entry> listed(const JacobianCall& j) {
  std::vector<Entry> e;
  for (int64_t i = 1; i <= j.count; ++i) e.push_back({j.row(i), j.column(i)});
  return e;
}

// Large enough for every list used with it; n = 3 needs 10·9+60+14 = 164 entries.
constexpr int64_t kCapacity = 400;

TEST(WindowJacobianList, PositionsFollowTheTableForEveryBandCountAndMultiplier) {
  // Only 0 and −0 drop rows, because −0.0 == 0.0 holds while NaN != 0.0 holds.
  const double multipliers[] = {1.0, 0.0, -0.0, kNaN};
  for (int64_t n = 1; n <= 3; ++n) {
    for (double multF : multipliers) {
      for (double multB : multipliers) {
        SCOPED_TRACE(testing::Message() << "n " << n << " multF " << multF << " multB " << multB);
        Window w = window_test::activeWindow(n);
        vdi_test::useFreshStandinHost();  // after the range message of nSpec 3
        w.realPars[par::multF] = multF;
        w.realPars[par::multB] = multB;
        const bool F = multF != 0.0, B = multB != 0.0;  // NaN counts as non-zero
        const std::vector<Entry> expected = expectedList(n, F, B, 4 + 4 * n);
        // For n = 1 each multiplier owns 18 entries, so the list has 44 entries with both sides,
        // 26 with one and 8 with none.
        const int64_t perMultiplier = 5 * n * n + 8 * n + 5;
        EXPECT_EQ(static_cast<int64_t>(expected.size()),
                  10 * n * n + 20 * n + 14 - (F ? 0 : perMultiplier) - (B ? 0 : perMultiplier));

        // Mode 0 only counts: every list word must stay a sentinel.
        const JacobianCall counted = window_test::jacobian(w, 0, kCapacity);
        EXPECT_EQ(counted.count, static_cast<int64_t>(expected.size()));
        for (int64_t word : counted.rowCol) EXPECT_EQ(word, window_test::kSentinelWord);
        for (double value : counted.values) EXPECT_EQ(value, window_test::kSentinel);

        // Mode 1 writes positions but leaves every value untouched.
        const JacobianCall positions = window_test::jacobian(w, 1, kCapacity);
        EXPECT_EQ(listed(positions), expected);
        for (double value : positions.values) EXPECT_EQ(value, window_test::kSentinel);
        EXPECT_TRUE(positions.guardIntact());
        // No host service such as a message or throw0 was called.
        EXPECT_EQ(standinCallCount(), 0);
      }
    }
  }
}

TEST(WindowJacobianList, CountsAndLeadingEntriesForOneAndTwoBands) {
  vdi_test::useFreshStandinHost();
  Window one = window_test::activeWindow(1);
  EXPECT_EQ(window_test::jacobian(one, 0, 0).count, 44);
  // A capacity of exactly 44 and an own count of 8, equal to 4+4n, leave the columns at their
  // defaults.
  const JacobianCall p = window_test::jacobian(one, 1, 44, 8);
  const std::vector<Entry> first = {{7, 1}, {8, 2}, {1, 3}, {2, 4}, {4, 5}, {3, 6}, {6, 7}, {5, 8}};
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ((Entry{p.row(static_cast<int64_t>(i + 1)), p.column(static_cast<int64_t>(i + 1))}),
              first[i]);
  }
  // Collapsing runs of equal columns in entries 9 to 44 gives the input columns in order. With c =
  // 8, columns 12–16 are GPart through TBSurf and 19–22 are the four band inputs. This works
  // because the generator keeps each column's entries together.
  std::vector<int64_t> inputColumns;
  for (int64_t i = 9; i <= 44; ++i) {
    if (inputColumns.empty() || inputColumns.back() != p.column(i)) {
      inputColumns.push_back(p.column(i));
    }
  }
  EXPECT_EQ(inputColumns, (std::vector<int64_t>{12, 13, 14, 15, 16, 19, 20, 21, 22}));
  EXPECT_TRUE(p.guardIntact());

  Window two = window_test::activeWindow(2);
  EXPECT_EQ(window_test::jacobian(two, 0, 0).count, 94);
  // A zero multF removes 41 entries for two bands and 18 for one.
  two.realPars[par::multF] = 0.0;
  EXPECT_EQ(window_test::jacobian(two, 0, 0).count, 53);
  one.realPars[par::multF] = 0.0;
  EXPECT_EQ(window_test::jacobian(one, 0, 0).count, 26);
  // A host that numbers its own variables otherwise: the input columns move.
  Window moved = window_test::activeWindow(1);
  // With 100 own variables, input j moves to column 100 + j, while own-variable columns stay put.
  const JacobianCall m = window_test::jacobian(moved, 1, 44, 100);
  EXPECT_EQ(listed(m), expectedList(1, true, true, 100));
}

// ---------------------------------------------------------------------------
// Values.

// Dense matrix of a mode-2 list, rows 1..R by columns 1..C.
std::map<std::pair<int64_t, int64_t>, double> denseOf(const JacobianCall& j) {
  std::map<std::pair<int64_t, int64_t>, double> m;
  // Keyed by position so that a missing key means no listed value; a repeated pair would keep its
  // last value.
  for (int64_t i = 1; i <= j.count; ++i) m[{j.row(i), j.column(i)}] = j.value(i);
  return m;
}

// True when every entry of b stands in a, in the same order.
bool isSubsequence(const std::vector<Entry>& b, const std::vector<Entry>& a) {
  // Greedy scan: each entry of b is searched for after the previous match, so relative order must
  // agree. Mode 2 omits zero entries but keeps the order of mode 1.
  size_t at = 0;
  for (const Entry& e : b) {
    while (at < a.size() && !(a[at] == e)) ++at;
    if (at == a.size()) return false;
    ++at;
  }
  return true;
}

// Central difference of every residual by one host variable.
std::vector<double> centralDifference(Window& w, double* variable, double h) {
  // The variable is restored afterwards, but residuals and locals keep the state of the x − h
  // evaluation. Only the first 4+4n residuals, the Jacobian's rows, are copied.
  const double x = *variable;
  *variable = x + h;
  w.evaluate();
  std::vector<double> up(w.residuals.begin(), w.residuals.begin() + 4 + 4 * w.n);
  *variable = x - h;
  w.evaluate();
  std::vector<double> down(w.residuals.begin(), w.residuals.begin() + 4 + 4 * w.n);
  *variable = x;
  std::vector<double> d(up.size());
  for (size_t r = 0; r < up.size(); ++r) d[r] = (up[r] - down[r]) / (2.0 * h);
  return d;
}

// Holds the band count, the nPanes and ShadePos parameters, the schedule input, aOutside and
// aConv_0.
struct Scenario {
  const char* name;
  int64_t n;
  double nPanes, shadePos, schedule, aOutside, aConv0;
};

TEST(WindowJacobianValues, EveryListedColumnAgreesWithCentralDifferences) {
  const Scenario scenarios[] = {
      {"one band, device between two panes", 1, 2.0, 2.0, 0.4, 1.0, 0.1},
      {"two bands, device between two panes", 2, 2.0, 2.0, 0.4, 1.0, 0.1},
      {"two bands, three panes, side A indoors", 2, 3.0, 1.5, 0.7, 0.0, 0.06},
      {"three bands, one pane, device outside", 3, 1.0, 1.0, 0.25, 1.0, 0.1},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(s.n);
    w.realPars[par::nPanes] = s.nPanes;
    w.realPars[par::ShadePos] = s.shadePos;
    w.realPars[par::aOutside] = s.aOutside;
    w.realPars[par::aConv_0] = s.aConv0;
    w.derive();
    if (s.aOutside < 0.5) {
      // Both sides release absorbed heat at the arrival side, differently per
      // shading state, so every blended fraction carries a derivative.
      const double* p = w.realPars.data();
      EXPECT_NE(p[par::fFrA_0], p[par::fFrA_1]);
      EXPECT_NE(p[par::fFrB_0], p[par::fFrB_1]);
      EXPECT_NE(p[par::absInFrA_0], p[par::absInFrA_1]);
      EXPECT_NE(p[par::absOtFrB_0], p[par::absOtFrB_1]);
      EXPECT_GT(p[par::fFrA_0] * p[par::fFrA_1], 0.0);
    }
    w.inputs[in::schedShading] = s.schedule;
    // Distinct own values 10, 13, 16, … make terms that multiply them show up in the differences.
    for (size_t i = 0; i < w.ownCount(); ++i) w.ownVars[i] = 10.0 + 3.0 * static_cast<double>(i);
    const double relShadePos = w.realPars[par::RelShadePos];
    EXPECT_GT(relShadePos, 0.0);
    w.evaluate();
    // A ShadingOn equal to the schedule means the two shading states are blended, so derivatives
    // through the blend are non-zero.
    ASSERT_EQ(w.localVars[loc::ShadingOn], s.schedule);  // strictly between the states

    const int64_t ownCount = static_cast<int64_t>(w.ownCount());
    const JacobianCall positions = window_test::jacobian(w, 1, kCapacity);
    // Mode 2 drops zero-valued entries, so it lists fewer entries than mode 1, in the same order.
    const JacobianCall values = window_test::jacobian(w, 2, kCapacity);
    EXPECT_TRUE(isSubsequence(listed(values), listed(positions)));
    EXPECT_LT(values.count, positions.count);
    EXPECT_TRUE(values.guardIntact());
    const auto jac = denseOf(values);
    const auto listedPositions = denseOf(positions);

    const int64_t rows = ownCount;
    const int64_t columns = ownCount + static_cast<int64_t>(w.inputCount());
    int compared = 0;
    for (int64_t col = 1; col <= columns; ++col) {
      // Columns up to ownCount perturb own variable col−1; later ones perturb input
      // col−ownCount−1.
      double* variable = col <= ownCount ? &w.ownVars[static_cast<size_t>(col - 1)]
                                         : &w.inputs[static_cast<size_t>(col - ownCount - 1)];
      const int64_t input = col - ownCount - 1;
      // The sun position is held fixed by the Jacobian: no column.
      if (input == in::AzimutSun || input == in::ElevSun) continue;
      // The step is 1e-5 when |x| ≤ 1 and 1e-5·|x| otherwise; for example, TASurf 31 gets 3.1e-4.
      const double h = 1e-5 * std::fmax(1.0, std::fabs(*variable));
      const std::vector<double> fd = centralDifference(w, variable, h);
      for (int64_t row = 1; row <= rows; ++row) {
        const auto it = jac.find({row, col});
        const double value = it == jac.end() ? 0.0 : it->second;
        const double expected = fd[static_cast<size_t>(row - 1)];
        EXPECT_NEAR(value, expected, 1e-6 * (1.0 + std::fabs(expected)))
            << "row " << row << " column " << col;
        // Whatever is not listed has no derivative.
        if (listedPositions.count({row, col}) == 0) {
          EXPECT_EQ(expected, 0.0) << "row " << row << " column " << col;
        }
        ++compared;
      }
    }
    // Every row is compared in every column except the two sun columns; for n = 1 that is 8 × 20
    // comparisons.
    EXPECT_EQ(compared, rows * (columns - 2));
  }
}

TEST(WindowJacobianValues, FixedEntriesAndTheSurfaceTemperatureColumns) {
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(n);
    const JacobianCall j = window_test::jacobian(w, 2, kCapacity);
    // The first four values are the +1 coefficients of QA, QB and the back-convection variables;
    // the next 4n are the −1 coefficients of the band outputs.
    for (int64_t i = 1; i <= 4; ++i) EXPECT_EQ(j.value(i), 1.0) << i;
    for (int64_t i = 5; i <= 4 + 4 * n; ++i) EXPECT_EQ(j.value(i), -1.0) << i;
    // The second half of values is never written in mode 2.
    for (int64_t i = 1; i <= j.count; ++i) EXPECT_EQ(j.byTimeDerivative(i), window_test::kSentinel);
    const auto m = denseOf(j);
    const int64_t c = 4 + 4 * n;
    const double conductance = w.localVars[loc::hPanes] * (0.5 + 2.0);  // aFrame + aGlass
    // TASurf (c+7) and TBSurf (c+8) enter with opposite signs, scaled by multB 3 in row A and
    // multF 2 in row B.
    const int64_t rowA = 4 * n + 3, rowB = 4 * n + 4;
    EXPECT_NEAR(m.at({rowA, c + 7}), -3.0 * conductance, 1e-12);
    EXPECT_NEAR(m.at({rowB, c + 7}), 2.0 * conductance, 1e-12);
    EXPECT_NEAR(m.at({rowA, c + 8}), 3.0 * conductance, 1e-12);
    EXPECT_NEAR(m.at({rowB, c + 8}), -2.0 * conductance, 1e-12);
    // No direct row in an input column carries a value.
    for (int64_t i = 4 + 4 * n + 1; i <= j.count; ++i) {
      // Remainders 1 and 2 are diffuse rows and rows above 4n+2 are heat flows, so direct rows
      // 4i−1 and 4i hold no value in input columns.
      EXPECT_TRUE(j.row(i) % 4 == 1 || j.row(i) % 4 == 2 || j.row(i) > 4 * n + 2) << j.row(i);
    }
    EXPECT_LE(j.count, n == 1 ? 40 : 94);
  }
}

TEST(WindowJacobianValues, AVisibleBandInputReachesOnlyItsOwnDiffuseRow) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(2);
  // c is the own count for two bands, 4+4·2.
  const int64_t c = 12;
  const JacobianCall positions = window_test::jacobian(w, 1, kCapacity);
  std::vector<int64_t> rows;
  for (const Entry& e : listed(positions)) {
    if (e.column == c + 10 + 2) rows.push_back(e.row);  // RADirIn(2)
  }
  // Positions list direct rows 3 and 7, diffuse rows 5, 6, 9 and 10, and heat rows 11 and 12, but
  // mode 2 keeps only band 2's diffuse row.
  EXPECT_EQ(rows, (std::vector<int64_t>{3, 5, 6, 7, 9, 10, 11, 12}));
  const JacobianCall values = window_test::jacobian(w, 2, kCapacity);
  std::map<int64_t, std::vector<int64_t>> rowsByColumn;
  for (const Entry& e : listed(values)) rowsByColumn[e.column].push_back(e.row);
  // RADirIn(2), RBDirIn(2), RADiffIn(2), RBDiffIn(2).
  EXPECT_EQ(rowsByColumn[c + 12], (std::vector<int64_t>{9}));
  EXPECT_EQ(rowsByColumn[c + 14], (std::vector<int64_t>{10}));
  EXPECT_EQ(rowsByColumn[c + 16], (std::vector<int64_t>{9}));
  EXPECT_EQ(rowsByColumn[c + 18], (std::vector<int64_t>{10}));
  const auto m = denseOf(values);
  const double* l = w.localVars.data();
  const double T2 = w.locBand(loc::T, 1), fr = 0.8;
  // A-side inputs scale by multF/multB = 2/3 and B-side inputs by 3/2.
  EXPECT_NEAR(m.at({9, c + 12}), 2.0 * l[loc::FThruADir] * T2 * fr / 3.0, 1e-14);
  EXPECT_NEAR(m.at({10, c + 14}), 3.0 * l[loc::FThruBDir] * T2 * fr / 2.0, 1e-14);
  EXPECT_NEAR(m.at({9, c + 16}), 2.0 * w.locBand(loc::IAMDA, 1) * T2 * fr / 3.0, 1e-14);
  EXPECT_NEAR(m.at({10, c + 18}), 3.0 * w.locBand(loc::IAMDB, 1) * T2 * fr / 2.0, 1e-14);
}

TEST(WindowJacobianValues, ScheduleColumnOffItsBranchIsListedButCarriesNothing) {
  struct Case {
    const char* name;
    int position;  // a parameter, or -1 for an input
    int input;
    double value;
  };
  const Case cases[] = {
      {"no device", par::ShadePos, -1, 0.4},      {"solar control", par::solarCtrl, -1, 1.0},
      {"wind", -1, in::WindVel, 12.0},            {"cold air", -1, in::TAAir, 10.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vdi_test::useFreshStandinHost();
    Window w = window_test::activeWindow(1);
    if (k.position >= 0) w.realPars[static_cast<size_t>(k.position)] = k.value;
    if (k.input >= 0) w.inputs[static_cast<size_t>(k.input)] = k.value;
    w.derive();
    // Own count 8 plus input number 6.
    const int64_t schedule = 8 + 6;
    const JacobianCall positions = window_test::jacobian(w, 1, kCapacity);
    // The schedule column keeps its 6 positions (rows 3–8), while mode 2 lists none of them
    // because each value is zero off the shading branch.
    EXPECT_EQ(positions.count, 44);
    int listedSchedule = 0;
    for (const Entry& e : listed(positions)) listedSchedule += e.column == schedule ? 1 : 0;
    EXPECT_EQ(listedSchedule, 6);
    const JacobianCall values = window_test::jacobian(w, 2, kCapacity);
    for (const Entry& e : listed(values)) EXPECT_NE(e.column, schedule) << e;
    EXPECT_EQ(w.localVars[loc::ShadingOn], 0.0);
  }
}

TEST(WindowJacobianValues, NotANumberAndInfinityAreWritten) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(1);
  w.inBand(in::RADirIn, 0) = kInf;
  const JacobianCall j = window_test::jacobian(w, 2, kCapacity);
  // 0 times an infinite derivative in the direct row of the schedule column.
  const auto m = denseOf(j);
  ASSERT_EQ(m.count({3, 8 + 6}), 1u);
  EXPECT_TRUE(std::isnan(m.at({3, 8 + 6})));

  Window v = window_test::activeWindow(1);
  v.realPars[par::multB] = kNaN;
  const JacobianCall k = window_test::jacobian(v, 2, kCapacity);
  // A NaN multB keeps every entry of the full list; the second-to-last, row 7 in the RBDiffIn(1)
  // column, is NaN.
  EXPECT_EQ(listed(k), expectedList(1, true, true, 8));  // every value NaN or non-zero
  EXPECT_TRUE(std::isnan(k.value(k.count - 1)));          // row 7 of RBDiffIn(1)
}

// ---------------------------------------------------------------------------
// Recomputed locals and modes.

TEST(WindowJacobianLocals, WrittenBackLocalsHaveTheEvaluationsBits) {
  // These locals are not written back and keep their sentinels. All others from index 1 must match
  // the evaluation bit for bit, which memcmp also checks for NaN and signed zero. Mode −1
  // recomputes them too.
  const int kept[] = {loc::G,     loc::aConv,  loc::xA,    loc::xB,
                      loc::QSolar, loc::QSolar1, loc::QTransm, loc::QAtot,
                      loc::QBtot, loc::RThruCurrA, loc::reflFractA};
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    for (int64_t mode : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{-1}}) {
      SCOPED_TRACE(testing::Message() << "n " << n << " mode " << mode);
      vdi_test::useFreshStandinHost();
      Window evaluated = window_test::activeWindow(n);
      evaluated.evaluate();
      Window w = window_test::activeWindow(n);
      window_test::jacobian(w, mode, kCapacity);
      for (size_t i = 1; i < w.localCount(); ++i) {
        bool isKept = false;
        for (int k : kept) isKept = isKept || static_cast<size_t>(k) == i;
        if (isKept) {
          EXPECT_EQ(w.localVars[i], window_test::kSentinel) << "local " << i;
        } else {
          EXPECT_EQ(0, std::memcmp(&w.localVars[i], &evaluated.localVars[i], sizeof(double)))
              << "local " << i;
        }
      }
      EXPECT_EQ(w.localVars[loc::On], 1.0);
      EXPECT_TRUE(w.guardsIntact());
    }
  }
}

// The evaluation switches On to 1 while ShadingOn stays 0. The Jacobian called with On 0 leaves
// both at 0; with On 1 it sets ShadingOn to 1, so On is read as given.
TEST(WindowJacobianLocals, OnIsReadAsPassedAndNeverWritten) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::defaultWindow(1);
  w.realPars[par::solarCtrl] = 1.0;
  w.realPars[par::ctrlAngle] = 180.0;
  w.realPars[par::ShadePos] = 1.0;
  w.derive();
  w.realPars[par::SensorSide] = 1.0;
  w.derive();
  w.inputs[in::schedShading] = 1.0;
  w.inBand(in::RADirIn, 0) = 900.0;
  w.localVars[loc::On] = 0.0;
  Window evaluated = w;
  evaluated.evaluate();
  EXPECT_EQ(evaluated.localVars[loc::On], 1.0);  // the evaluation switches it on
  EXPECT_EQ(evaluated.localVars[loc::ShadingOn], 0.0);
  window_test::jacobian(w, 2, kCapacity);
  EXPECT_EQ(w.localVars[loc::On], 0.0);
  EXPECT_EQ(w.localVars[loc::ShadingOn], 0.0);
  w.localVars[loc::On] = 1.0;
  window_test::jacobian(w, 0, kCapacity);
  EXPECT_EQ(w.localVars[loc::ShadingOn], 1.0);
}

// Modes 3 and 99 reproduce mode 2 bit for bit; mode −1 reports the 94 entries of two bands and
// writes nothing.
TEST(WindowJacobianModes, ModesAboveTwoActAsTwoANegativeModeOnlyCounts) {
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(2);
  const JacobianCall two = window_test::jacobian(w, 2, kCapacity);
  for (int64_t mode : {int64_t{3}, int64_t{99}}) {
    const JacobianCall j = window_test::jacobian(w, mode, kCapacity);
    EXPECT_EQ(j.count, two.count);
    EXPECT_EQ(j.rowCol, two.rowCol);
    EXPECT_EQ(0, std::memcmp(j.values.data(), two.values.data(), j.values.size() * sizeof(double)));
  }
  const JacobianCall negative = window_test::jacobian(w, -1, kCapacity);
  EXPECT_EQ(negative.count, 94);
  for (int64_t word : negative.rowCol) EXPECT_EQ(word, window_test::kSentinelWord);
  for (double value : negative.values) EXPECT_EQ(value, window_test::kSentinel);
  EXPECT_EQ(standinCallCount(), 0);
}

TEST(WindowJacobianModes, WithoutBandsTheCountIsZeroAndNothingIsWritten) {
  // The last two counts reach the model only through intPars[0]; the window is built with −4 or 0
  // bands.
  for (int64_t n : {int64_t{0}, int64_t{-4}, std::numeric_limits<int64_t>::min()}) {
    for (int64_t mode : {int64_t{0}, int64_t{1}, int64_t{2}}) {
      SCOPED_TRACE(testing::Message() << "n " << n << " mode " << mode);
      vdi_test::useFreshStandinHost();
      Window w = window_test::defaultWindow(n > -5 ? n : 0);
      w.intPars[0] = n;
      // A fresh host after building, so preparation messages are not counted.
      vdi_test::useFreshStandinHost();
      const std::vector<double> locals = w.localVars;
      const JacobianCall j = window_test::jacobian(w, mode, 8);
      EXPECT_EQ(j.count, 0);
      for (int64_t word : j.rowCol) EXPECT_EQ(word, window_test::kSentinelWord);
      for (double value : j.values) EXPECT_EQ(value, window_test::kSentinel);
      EXPECT_EQ(0, std::memcmp(locals.data(), w.localVars.data(), locals.size() * sizeof(double)));
      EXPECT_EQ(standinCallCount(), 0);
    }
  }
}

// ---------------------------------------------------------------------------
// The derivative work area.

TEST(WindowJacobianWorkArea, NeedIsComputedWithoutOverflow) {
  // The need is 25 + 9n: 108 bands need 997 of the 1000 provided and 109 need 1006. It saturates
  // at the int64 maximum once 9n would overflow, and the minimum maps to itself.
  EXPECT_EQ(vdi::windowDerivativeNeed(1), 34);
  EXPECT_EQ(vdi::windowDerivativeNeed(2), 43);
  EXPECT_EQ(vdi::windowDerivativeNeed(108), 997);
  EXPECT_EQ(vdi::windowDerivativeNeed(109), 1006);
  EXPECT_EQ(vdi::windowDerivativeNeed(0), 25);
  EXPECT_EQ(vdi::windowDerivativeNeed(-3), -2);
  const int64_t largest = (std::numeric_limits<int64_t>::max() - 25) / 9;
  EXPECT_EQ(vdi::windowDerivativeNeed(largest), 25 + 9 * largest);
  EXPECT_EQ(vdi::windowDerivativeNeed(largest + 1), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(vdi::windowDerivativeNeed(std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(vdi::windowDerivativeNeed(std::numeric_limits<int64_t>::min()),
            std::numeric_limits<int64_t>::min());
}

TEST(WindowJacobianWorkArea, TooManyBandsTakeTheFatalPathInEveryMode) {
  struct Case {
    int64_t nSpec;
    std::string required;
  };
  // Each required value is 25 + 9n, saturated for the largest count; for example, 200 gives 1825.
  const Case cases[] = {{109, "1006"}, {200, "1825"},
                        {std::numeric_limits<int64_t>::max(), "9223372036854775807"}};
  for (const Case& c : cases) {
    for (int64_t mode : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{3}, int64_t{-1}}) {
      SCOPED_TRACE(testing::Message() << "nSpec " << c.nSpec << " mode " << mode);
      vdi_test::useFreshStandinHost();
      Window w = window_test::activeWindow(1);
      w.intPars[0] = c.nSpec;
      const std::vector<double> locals = w.localVars;
      JacobianCall j;
      // Every mode, including −1, takes the fatal path before writing locals.
      EXPECT_TRUE(window_test::leavesThroughThrow0([&] { j = window_test::jacobian(w, mode, 8); }));
      ASSERT_EQ(standinErrorCount(), 1);
      const std::string expected =
          "Insufficient heap size for derivatives: requierd " + c.required + ", provided 1000";
      EXPECT_EQ(std::string(standinErrorText(0)), expected);
      EXPECT_EQ(standinErrorLength(0), static_cast<int64_t>(expected.size()));
      if (c.nSpec == 109) {
        EXPECT_EQ(expected.size(), 68u);
      }
      EXPECT_EQ(standinCallsOf("throw0"), 1);
      EXPECT_EQ(0, std::memcmp(locals.data(), w.localVars.data(), locals.size() * sizeof(double)));
    }
  }
}

TEST(WindowJacobianWorkArea, TheLargestBandCountThatFitsRunsInEveryMode) {
  const int64_t n = 108;
  // 10·108² + 20·108 + 14 = 118814 entries, and the call gets exactly that capacity.
  const int64_t count = 10 * n * n + 20 * n + 14;
  vdi_test::useFreshStandinHost();
  Window w = window_test::activeWindow(n);
  // A fresh host after building, so messages from activeWindow are not counted.
  vdi_test::useFreshStandinHost();
  EXPECT_EQ(window_test::jacobian(w, 0, 0).count, count);
  const JacobianCall j = window_test::jacobian(w, 2, count);
  EXPECT_GT(j.count, 4 + 4 * n);
  EXPECT_LE(j.count, count);
  EXPECT_TRUE(j.guardIntact());
  EXPECT_TRUE(w.guardsIntact());
  EXPECT_EQ(standinCallCount(), 0);
  // The last band's visible input reaches its diffuse row.
  const auto m = denseOf(j);
  // RADirIn(108) is column c+10+n and row 4n+1 = 433 is band 108's side-F diffuse row.
  EXPECT_EQ(m.count({4 * n + 1, 4 + 4 * n + 10 + n}), 1u);  // RADirIn(108)
}

}  // namespace
