// The sparse-Jacobian emitter: counting, positions, values, zeros and capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/model_records.h"
#include "tests/support/test_host.h"

namespace {

// Capacity 4 splits rowCol into rows at 0..3 and columns at 4..7, and values into the variable
// column at 0..3 and the rate column at 4..7.
constexpr int64_t kCapacity = 4;
constexpr double kUnwritten = -777.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Lists {
  // Two extra words past 2 * kCapacity catch any write beyond the lists.
  int64_t rowCol[2 * kCapacity + 2];
  double values[2 * kCapacity + 2];
  int64_t count = vdi_test::kSentinelInt;
  Lists() {
    for (auto& v : rowCol) v = vdi_test::kSentinelInt;
    for (auto& v : values) v = kUnwritten;
  }
};

// Walks five entries: the second is -0.0, the third NaN, the fourth a rate
// entry, the fifth +0.0.
void walk(int64_t mode, Lists& lists, int64_t capacity = kCapacity) {
  // Mode and capacity go in by pointer; the handle carries them through every emit to
  // finishJacobian, which writes the count.
  vdi::SparseJacobian jac = vdi::beginJacobian(&mode, &capacity, lists.rowCol, lists.values);
  vdi::emitJacobianEntry(jac, 1, 1, 2.5);
  vdi::emitJacobianEntry(jac, 1, 2, -0.0);
  vdi::emitJacobianEntry(jac, 2, 3, kNaN);
  vdi::emitJacobianEntry(jac, 2, 1, -4.0, vdi::kByTimeDerivative);
  vdi::emitJacobianEntry(jac, 3, 3, 0.0);
  vdi::finishJacobian(jac, &lists.count);
}

TEST(SparseJacobian, ModeZeroCountsAndWritesNothingElse) {
  Lists lists;
  walk(0, lists);
  EXPECT_EQ(lists.count, 5);
  for (int64_t v : lists.rowCol) EXPECT_EQ(v, vdi_test::kSentinelInt);
  for (double v : lists.values) EXPECT_EQ(v, kUnwritten);
}

TEST(SparseJacobian, ModeOneWritesPositionsColumnByColumn) {
  Lists lists;
  walk(1, lists);
  EXPECT_EQ(lists.count, 5);
  // The fifth entry lies beyond the capacity of 4.
  const int64_t expected[8] = {1, 1, 2, 2, 1, 2, 3, 1};
  // Mode 1 stores positions for every entry, zeros and NaN included: rows 1, 1, 2, 2 then columns
  // 1, 2, 3, 1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lists.rowCol[i], expected[i]) << i;
  EXPECT_EQ(lists.rowCol[8], vdi_test::kSentinelInt);
  for (double v : lists.values) EXPECT_EQ(v, kUnwritten);
}

TEST(SparseJacobian, ModeTwoLeavesOutExactZerosKeepsNaNAndWritesOnlyTheNamedColumn) {
  // -0.0 == 0.0, so both zeros are left out, while NaN compares unequal to 0 and is kept, leaving
  // a count of 3; modes 3 and 99 act as 2 does.
  for (int64_t mode : {2, 3, 99}) {
    Lists lists;
    walk(mode, lists);
    EXPECT_EQ(lists.count, 3) << "mode " << mode;
    const int64_t rows[3] = {1, 2, 2}, cols[3] = {1, 3, 1};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lists.rowCol[i], rows[i]);
      EXPECT_EQ(lists.rowCol[kCapacity + i], cols[i]);
    }
    EXPECT_EQ(lists.rowCol[3], vdi_test::kSentinelInt);
    EXPECT_EQ(lists.values[0], 2.5);
    EXPECT_TRUE(std::isnan(lists.values[1]));
    // The rate entry is the third kept one, so its value goes to values[kCapacity + 2], not
    // values[2].
    EXPECT_EQ(lists.values[2], kUnwritten) << "rate entry leaves the variable column";
    EXPECT_EQ(lists.values[kCapacity + 2], -4.0);
    EXPECT_EQ(lists.values[kCapacity + 0], kUnwritten);
    EXPECT_EQ(lists.values[kCapacity + 1], kUnwritten);
  }
}

TEST(SparseJacobian, NothingIsStoredBeyondTheCapacityButTheCountStays) {
  Lists lists;
  walk(1, lists, 2);
  // The count still reports all 5 entries though only 2 fit.
  EXPECT_EQ(lists.count, 5);
  // Capacity 2: rows at 0..1, columns at 2..3; everything else untouched.
  const int64_t expected[4] = {1, 1, 1, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lists.rowCol[i], expected[i]);
  for (int i = 4; i < 2 * kCapacity + 2; ++i) EXPECT_EQ(lists.rowCol[i], vdi_test::kSentinelInt);
  Lists none;
  // Capacity 0 stores nothing at all, yet mode 2 still counts its 3 nonzero entries.
  walk(2, none, 0);
  EXPECT_EQ(none.count, 3);
  for (int64_t v : none.rowCol) EXPECT_EQ(v, vdi_test::kSentinelInt);
  for (double v : none.values) EXPECT_EQ(v, kUnwritten);
}

TEST(SparseJacobian, ExplicitSlotsOutsideTheListAreSkipped) {
  Lists lists;
  int64_t mode = 2, capacity = kCapacity;
  vdi::SparseJacobian jac = vdi::beginJacobian(&mode, &capacity, lists.rowCol, lists.values);
  // Slots are 1-based: 0, kCapacity + 1 and -5 lie outside and are skipped, while slot 3 writes
  // index 2 and kCapacity + 2.
  vdi::storeJacobianEntry(jac, 0, 9, 9, 1.0, vdi::kByVariable);
  vdi::storeJacobianEntry(jac, kCapacity + 1, 9, 9, 1.0, vdi::kByVariable);
  vdi::storeJacobianEntry(jac, -5, 9, 9, 1.0, vdi::kByVariable);
  vdi::storeJacobianEntry(jac, 3, 2, 1, 0.5, vdi::kByVariable);
  for (int i = 0; i < 2 * kCapacity + 2; ++i) {
    if (i == 2 || i == kCapacity + 2) continue;
    EXPECT_EQ(lists.rowCol[i], vdi_test::kSentinelInt) << i;
  }
  EXPECT_EQ(lists.rowCol[2], 2);
  EXPECT_EQ(lists.rowCol[kCapacity + 2], 1);
  EXPECT_EQ(lists.values[2], 0.5);
}

TEST(SparseJacobian, NegativeModeOnlyCounts) {
  Lists lists;
  // A negative mode counts all 5 entries, zeros included, as mode 0 does.
  walk(-1, lists);
  EXPECT_EQ(lists.count, 5);
  for (int64_t v : lists.rowCol) EXPECT_EQ(v, vdi_test::kSentinelInt);
}

}  // namespace
