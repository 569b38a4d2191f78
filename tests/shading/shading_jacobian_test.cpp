// The residual-form shading models' sparse Jacobians: the lists entry by entry
// (one and two bands), the three modes, the conditions of the derivative
// entries, the values against central finite differences of the residuals, and
// the locals written back equal to the evaluation's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/model_records.h"
#include "tests/shading/shading_host.h"

namespace {

using shading_test::Evaluation;
using shading_test::Instance;
using shading_test::JacobianCall;
using shading_test::Shade;

// Used to poison inputs and the derivative work area.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Larger than every list checked here (at most 37 entries, for SHC with two bands), so no call is
// limited by capacity.
constexpr int64_t kCapacity = 64;

using Entry = std::pair<int64_t, int64_t>;  // row, column

std::vector<Entry> entriesOf(const JacobianCall& j) {
  std::vector<Entry> list;
  // Entries are 1-based, as JacobianCall's accessors take them.
  for (int64_t i = 1; i <= j.count; ++i) list.emplace_back(j.row(i), j.column(i));
  return list;
}

// An instance on the movable path with a blended control (VDISHADECF) or the
// self-closing device (VDI2078SHADE_C), away from every switching point.
Instance smoothInstance(Shade m, int64_t nSpec = 1) {
  // fitArrays must run again after nSpec changes, because the constructor sized the arrays for one
  // band. Each two-band split sums to 1.
  Instance x(m);
  x.nSpec = nSpec;
  x.fitArrays();
  if (nSpec == 2) {
    x.splitDir = {0.55, 0.45};
    x.splitDiff = {0.6, 0.4};
  }
  x.setInput("ctrl_in", 0.6);
  return x;
}

TEST(ShadingJacobian, OneBandListsInTheirOrder) {
  // Nine constants in own columns 1–9 come first. Input columns follow at ownCount + 1 + input
  // position, so with nine own variables, column 10 is input 0 and column 15 is input 5.
  const std::vector<Entry> constants = {{1, 1}, {8, 2}, {9, 3}, {2, 4}, {3, 5},
                                        {5, 6}, {4, 7}, {7, 8}, {6, 9}};
  std::vector<Entry> cf = constants;
  // CFC adds six column-10 entries and one at (3, 15), for 16 in all. SHC adds six rows in each of
  // three input columns, for 27.
  for (int64_t row : {2, 4, 5, 6, 7, 8}) cf.emplace_back(row, 10);
  cf.emplace_back(3, 15);
  std::vector<Entry> shade = constants;
  for (int64_t column : {12, 13, 19}) {
    for (int64_t row : {2, 3, 5, 7, 8, 9}) shade.emplace_back(row, column);
  }
  for (Shade m : {Shade::CFC, Shade::SHC}) {
    for (int64_t nCtrl : {1, 0}) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(m)) + " nCtrl " + std::to_string(nCtrl));
      Instance x = smoothInstance(m);
      x.nCtrl = nCtrl;
      std::vector<Entry> expected = m == Shade::CFC ? cf : shade;
      // Without control, an extra constant (9, 2) becomes the third entry, pushing (9, 3) to
      // fourth.
      if (nCtrl == 0) expected.insert(expected.begin() + 2, Entry{9, 2});
      // Mode 0 only counts and mode 1 lists without values. The checks below confirm mode 1 writes
      // no values and mode 0 writes no row or column word.
      const JacobianCall counted = shading_test::jacobian(x, 0, kCapacity);
      const JacobianCall listed = shading_test::jacobian(x, 1, kCapacity);
      EXPECT_EQ(counted.count, static_cast<int64_t>(expected.size()));
      EXPECT_EQ(entriesOf(listed), expected);
      EXPECT_TRUE(listed.onlyListWritten());
      EXPECT_EQ(listed.values, std::vector<double>(listed.values.size(), shading_test::kSentinel));
      EXPECT_EQ(counted.rowCol,
                std::vector<int64_t>(counted.rowCol.size(), shading_test::kSentinelWord));
      // The third constant is +1 when present.
      const JacobianCall valued = shading_test::jacobian(x, 2, kCapacity);
      // Entry 3 is the inserted (9, 2) when nCtrl is 0, and otherwise the (9, 3) constant.
      EXPECT_EQ(valued.value(3), nCtrl == 0 ? 1.0 : -1.0);
    }
  }
}

TEST(ShadingJacobian, TwoBandListsEntryByEntry) {
  // ownVarCount 13: QDifOut 6, 7; QDir_out 8, 9; IDifOut 10, 11; IDirOut 12, 13.
  const std::vector<Entry> constants = {{1, 1},   {12, 2}, {13, 3}, {2, 4}, {3, 5},
                                        {5, 6},   {9, 7},  {4, 8},  {8, 9}, {7, 10},
                                        {11, 11}, {6, 12}, {10, 13}};
  const std::vector<Entry> cf = [&] {
    std::vector<Entry> l = constants;
    for (int64_t row : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) l.emplace_back(row, 14);
    l.emplace_back(3, 19);
    return l;
  }();
  const std::vector<Entry> shade = [&] {
    std::vector<Entry> l = constants;
    for (int64_t column : {16, 17, 23}) {
      for (int64_t row : {2, 3, 5, 7, 9, 11, 12, 13}) l.emplace_back(row, column);
    }
    return l;
  }();
  for (Shade m : {Shade::CFC, Shade::SHC}) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    const Instance x = smoothInstance(m, 2);
    const std::vector<Entry>& expected = m == Shade::CFC ? cf : shade;
    // CFC gives 13 constants + 10 + 1 = 24 entries, and SHC gives 13 + 3 × 8 = 37.
    EXPECT_EQ(shading_test::jacobian(x, 0, kCapacity).count,
              m == Shade::CFC ? 8 * 2 + 8 : 10 * 2 + 17);
    EXPECT_EQ(entriesOf(shading_test::jacobian(x, 1, kCapacity)), expected);
    // Away from every zero, mode 2 stores the whole list.
    const JacobianCall valued = shading_test::jacobian(x, 2, kCapacity);
    EXPECT_EQ(entriesOf(valued), expected);
    // All 13 constants of the two-band list equal -1.
    for (int64_t i = 1; i <= 13; ++i) EXPECT_EQ(valued.value(i), -1.0) << i;
  }
}

// Mode 2 keeps the list's order and leaves out only derivative entries.
void expectOrderedSubsequence(const std::vector<Entry>& sub, const std::vector<Entry>& all,
                              size_t constants) {
  // Greedy scan: each stored entry must be found after the previous match. A failed ASSERT returns
  // only from this helper.
  size_t at = 0;
  for (const Entry& e : sub) {
    while (at < all.size() && all[at] != e) ++at;
    ASSERT_LT(at, all.size()) << "entry " << e.first << ", " << e.second << " out of order";
    ++at;
  }
  ASSERT_GE(sub.size(), constants);
  for (size_t i = 0; i < constants; ++i) EXPECT_EQ(sub[i], all[i]);
}

TEST(ShadingJacobian, ModesAndTheConditionsOfTheDerivativeEntries) {
  struct Case {
    Shade model;
    const char* name;
    void (*setup)(Instance&);
    std::vector<Entry> absent;  // derivative entries left out in mode 2 (n = 1)
  };
  // Builds the entries of one input column over the given rows.
  auto column = [](int64_t c, std::vector<int64_t> rows) {
    std::vector<Entry> l;
    for (int64_t r : rows) l.emplace_back(r, c);
    return l;
  };
  // Rows of the six column-10 entries in the one-band CFC list.
  const std::vector<int64_t> ctrlRows = {2, 4, 5, 6, 7, 8};
  // Each case lists the entries that mode 2 drops compared with the mode-1 list. An empty list
  // means everything is stored.
  const Case cases[] = {
      {Shade::CFC, "smooth", [](Instance&) {}, {}},
      {Shade::CFC, "no control", [](Instance& x) { x.nCtrl = 0; }, column(10, ctrlRows)},
      {Shade::CFC, "open", [](Instance& x) { x.setInput("ctrl_in", 0.0); }, column(10, ctrlRows)},
      {Shade::CFC, "retracted", [](Instance& x) { x.setInput("WindVel", 10.0); },
       column(10, ctrlRows)},
      {Shade::CFC, "IFix at the limit", [](Instance& x) { x.setPar("rLimit", 1e9); },
       column(10, ctrlRows)},
      {Shade::CFC,
       "cloud cover unknown",
       [](Instance& x) { x.setInput("SkyCover", -1.0); },
       {{3, 15}}},
      {Shade::CFC, "clear sky", [](Instance& x) { x.setInput("SkyCover", 0.0); }, {}},
      {Shade::CFC,
       "cloud cover not a number",
       [](Instance& x) { x.setInput("SkyCover", kNaN); },
       {}},
      {Shade::SHC, "smooth", [](Instance&) {}, {}},
      {Shade::SHC, "overcast", [](Instance& x) { x.setInput("ssw", 0.0); },
       // Nothing by IDifHor1, and CPart = 0 does not move with IDifHor0.
       [] {
         std::vector<Entry> l = {{2, 13}, {3, 13}, {5, 13}, {7, 13}, {8, 13}, {9, 13}};
         l.emplace_back(3, 12);
         return l;
       }()},
      {Shade::SHC, "no control", [](Instance& x) { x.nCtrl = 0; }, {{9, 12}, {9, 13}, {9, 19}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(shading_test::typeNameOf(c.model)) + ": " + c.name);
    Instance x = smoothInstance(c.model);
    c.setup(x);
    const JacobianCall listed = shading_test::jacobian(x, 1, kCapacity);
    const JacobianCall valued = shading_test::jacobian(x, 2, kCapacity);
    const std::vector<Entry> all = entriesOf(listed), stored = entriesOf(valued);
    // nCtrl 0 adds the (9, 2) constant.
    const size_t constants = x.nCtrl == 0 ? 10 : 9;
    expectOrderedSubsequence(stored, all, constants);
    std::vector<Entry> expected;
    for (const Entry& e : all) {
      bool left = false;
      for (const Entry& a : c.absent) left = left || a == e;
      if (!left) expected.push_back(e);
    }
    EXPECT_EQ(stored, expected);
    // Mode 2 stores no zero value, which is why a condition that zeroes a derivative removes its
    // entry.
    for (int64_t i = 1; i <= valued.count; ++i) EXPECT_NE(valued.value(i), 0.0) << i;
    EXPECT_TRUE(valued.onlyListWritten());
    // Mode 3 acts as 2, mode -1 as 0.
    const JacobianCall three = shading_test::jacobian(x, 3, kCapacity);
    EXPECT_EQ(three.rowCol, valued.rowCol);
    // Compared bitwise, so NaNs and signed zeros must match too.
    EXPECT_EQ(0, std::memcmp(three.values.data(), valued.values.data(),
                             three.values.size() * sizeof(double)));
    const JacobianCall minus = shading_test::jacobian(x, -1, kCapacity);
    EXPECT_EQ(minus.count, listed.count);
    // Mode -1 counts like mode 0 and writes no row or column word.
    EXPECT_EQ(minus.rowCol, std::vector<int64_t>(minus.rowCol.size(), shading_test::kSentinelWord));
    if (c.model == Shade::CFC && std::string(c.name) == "clear sky") {
      EXPECT_EQ(valued.value(valued.count), -0.01);
    }
  }
}

TEST(ShadingJacobian, GPartEntryOfTheBlendedControl) {
  // Flat tables make the blended transmission independent of time and elevation: 0.3 fixed and 0.8
  // total.
  Instance x(Shade::CFC);
  x.transFix.assign(x.transFix.size(), 0.3);
  x.transTot.assign(x.transTot.size(), 0.8);
  x.setInput("ctrl_in", 0.6);
  x.setInput("IDifHor", 100.0);  // IDifSkyIn 50 on the vertical facade
  x.setPar("DifShSky", 0.3);
  x.setPar("DifShSkyFx", 0.8);
  const Evaluation e = shading_test::evaluate(x);
  EXPECT_NEAR(e.local(Shade::CFC, "IDifSkyIn"), 50.0, 1e-5);
  EXPECT_NEAR(e.local(Shade::CFC, "IDifGrdIn"), 100.0, 1e-5);
  EXPECT_NEAR(e.local(Shade::CFC, "IDifOutTot"), 125.0, 1e-5);
  // With ctrl_in 0.6, the blend weights 0.4 and 0.6 give DirectShad 0.12 + 0.48 = 0.6.
  EXPECT_NEAR(e.local(Shade::CFC, "DirectShad"), 0.3 * 0.4 + 0.8 * 0.6, 1e-15);
  const JacobianCall j = shading_test::jacobian(x, 2, kCapacity);
  // Entry 10 is the first column-10 entry, row 2, in the one-band order.
  ASSERT_EQ(j.row(10), 2);
  ASSERT_EQ(j.column(10), 10);
  EXPECT_NEAR(j.value(10), 0.16, 1e-7);
  // The ITotOut row: dDirectShad IDir_in + dIDifSkyOut = 0.5 IDir_in - 25.
  EXPECT_NEAR(j.value(15), 0.5 * e.local(Shade::CFC, "IDir_in") - 25.0, 1e-5);
}

// ---------------------------------------------------------------------------
// Values against central finite differences of the residuals.

std::vector<double> residualsAt(const Instance& x, const std::vector<double>& own) {
  const Evaluation e = shading_test::evaluate(x, own);
  // Only the first ownCount residuals are kept; the guard is dropped.
  return std::vector<double>(e.residuals.begin(), e.residuals.begin() + x.ownCount());
}

TEST(ShadingJacobian, ValuesMatchCentralDifferencesOnTheListedColumns) {
  struct Case {
    Shade model;
    const char* name;
    void (*setup)(Instance&);
    std::vector<std::string> inputs;
  };
  // Each case names the inputs whose columns are differentiated, and each runs with one and two
  // bands.
  const Case cases[] = {
      {Shade::CFC, "blended, isotropic", [](Instance&) {}, {"ctrl_in", "SkyCover"}},
      {Shade::CFC,
       "blended, Perez",
       [](Instance& x) { x.setPar("diffuseModel", 2.0); },
       {"ctrl_in", "SkyCover"}},
      {Shade::CFC, "no control", [](Instance& x) { x.nCtrl = 0; }, {"ctrl_in", "SkyCover"}},
      {Shade::SHC, "self-closing", [](Instance&) {}, {"IDifHor0", "IDifHor1", "ssw"}},
      {Shade::SHC,
       "retracted",
       [](Instance& x) { x.setInput("TAmb_in", 0.0); },
       {"IDifHor0", "IDifHor1", "ssw"}},
      {Shade::SHC, "no control", [](Instance& x) { x.nCtrl = 0; }, {"IDifHor0", "IDifHor1", "ssw"}},
      {Shade::SHC,
       "low sun",
       [](Instance& x) { x.setInput("Elev_in", 12.0); },
       {"IDifHor0", "IDifHor1", "ssw"}},
  };
  for (const Case& c : cases) {
    for (int64_t nSpec : {1, 2}) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(c.model)) + ": " + c.name + ", nSpec " +
                   std::to_string(nSpec));
      Instance x = smoothInstance(c.model, nSpec);
      c.setup(x);
      const int64_t nOwn = x.ownCount();
      std::vector<double> own(static_cast<size_t>(nOwn));
      // Own values 1, 1.37, 1.74, … are all distinct.
      for (size_t k = 0; k < own.size(); ++k) own[k] = 0.37 * double(k) + 1.0;

      const JacobianCall j = shading_test::jacobian(x, 2, kCapacity);
      std::map<Entry, double> dense;
      // Values are summed per (row, column), so repeated entries add up as in a sparse matrix. An
      // unlisted entry counts as 0 below.
      for (int64_t i = 1; i <= j.count; ++i) dense[{j.row(i), j.column(i)}] += j.value(i);
      auto expectColumn = [&](int64_t column, const std::vector<double>& fd) {
        for (int64_t row = 1; row <= nOwn; ++row) {
          const auto found = dense.find({row, column});
          const double analytic = found == dense.end() ? 0.0 : found->second;
          const double numeric = fd[static_cast<size_t>(row - 1)];
          // The tolerance is 1e-6, relative once the difference exceeds 1 in size.
          EXPECT_NEAR(analytic, numeric, 1e-6 * std::max(1.0, std::fabs(numeric)))
              << "row " << row << ", column " << column;
        }
      };
      // Own-variable columns.
      for (int64_t k = 0; k < nOwn; ++k) {
        std::vector<double> up = own, down = own;
        // Half-step 0.5 each way, so the divisor 1.0 is the full span 2 × 0.5.
        up[static_cast<size_t>(k)] += 0.5;
        down[static_cast<size_t>(k)] -= 0.5;
        const std::vector<double> ru = residualsAt(x, up), rd = residualsAt(x, down);
        std::vector<double> fd(ru.size());
        for (size_t r = 0; r < ru.size(); ++r) fd[r] = (ru[r] - rd[r]) / 1.0;
        expectColumn(k + 1, fd);
      }
      // The differentiated inputs.
      for (const std::string& name : c.inputs) {
        const double v = x.input(name);
        // A relative step: 1e-6 for |v| up to 1, else 1e-6·|v|, so an input of 600 gets a step of
        // 6e-4.
        const double step = 1e-6 * std::max(1.0, std::fabs(v));
        Instance up = x, down = x;
        up.setInput(name, v + step);
        down.setInput(name, v - step);
        const std::vector<double> ru = residualsAt(up, own), rd = residualsAt(down, own);
        std::vector<double> fd(ru.size());
        for (size_t r = 0; r < ru.size(); ++r) fd[r] = (ru[r] - rd[r]) / (2.0 * step);
        // Input columns follow the own ones, so nOwn 9 and position 5 give column 15.
        const int64_t column =
            nOwn + 1 + shading_test::positionOf(shading_test::namesOf(x.model).inputs, name);
        SCOPED_TRACE(name);
        expectColumn(column, fd);
      }
    }
  }
}

// ---------------------------------------------------------------------------

TEST(ShadingJacobian, WritesBackTheEvaluationsLocalsInEveryMode) {
  struct Case {
    const char* name;
    void (*setup)(Instance&);
  };
  const Case cases[] = {
      {"smooth", [](Instance&) {}},
      {"retracted", [](Instance& x) { x.setInput("WindVel", 20.0); }},
      {"no control", [](Instance& x) { x.nCtrl = 0; }},
      {"Perez", [](Instance& x) { x.setPar("diffuseModel", 2.0); }},
  };
  for (Shade m : {Shade::CFC, Shade::SHC}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(m)) + ": " + c.name);
      Instance x = smoothInstance(m, 2);
      c.setup(x);
      const Evaluation e = shading_test::evaluate(x);
      for (int64_t mode : {0, 1, 2}) {
        // Scratch left by an earlier call is never read.
        for (double& w : vdi::derivativeWorkArea) w = kNaN;
        const JacobianCall j = shading_test::jacobian(x, mode, kCapacity);
        const shading_test::Names& n = shading_test::namesOf(m);
        for (size_t i = 0; i < n.locals.size(); ++i) {
          // PdiffHorSsw is the one local the Jacobian leaves at its initial sentinel. All others
          // must equal the evaluation's bit for bit.
          const double expected =
              n.locals[i] == "PdiffHorSsw" ? shading_test::kSentinel : e.locals[i];
          EXPECT_EQ(0, std::memcmp(&j.locals[i], &expected, sizeof(double)))
              << n.locals[i] << " mode " << mode;
        }
        // Guard slots past the declared locals must be untouched.
        for (size_t i = n.locals.size(); i < j.locals.size(); ++i) {
          EXPECT_EQ(j.locals[i], shading_test::kSentinel);
        }
        if (mode == 2) {
          // No NaN from the poisoned work area may reach the values.
          for (int64_t i = 1; i <= j.count; ++i) EXPECT_FALSE(std::isnan(j.value(i))) << i;
        }
      }
    }
  }
}

}  // namespace
