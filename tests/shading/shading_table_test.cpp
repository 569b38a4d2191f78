// Interpolation in the shading-factor tables: exact at the grid points, bilinear
// functions reproduced (linear extrapolation over the columns), the one-row
// ramps to lo and hi, and no read of a cell whose weight is not used or that
// lies outside the table, whatever the positions.
#include "models/shading/shading_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

double bilinear(double r, double c) { return 0.7 - 0.04 * r + 0.03 * c + 0.005 * r * c; }

// A column-major table of bilinear values inside a NaN-filled buffer: a read
// outside the table brings a NaN into the result.
struct Table {
  Table(int64_t rows_, int64_t cols_) : rows(rows_), cols(cols_) {
    buffer.assign(static_cast<size_t>(rows * cols) + 2 * kPad, kNaN);
    for (int64_t c = 0; c < cols; ++c) {
      for (int64_t r = 0; r < rows; ++r) at(r, c) = bilinear(double(r), double(c));
    }
  }
  double& at(int64_t r, int64_t c) { return buffer[kPad + static_cast<size_t>(r + c * rows)]; }
  // Every cell NaN except the listed (row, column) pairs.
  void poisonAllBut(const std::vector<std::pair<int64_t, int64_t>>& kept) {
    for (int64_t c = 0; c < cols; ++c) {
      for (int64_t r = 0; r < rows; ++r) {
        bool keep = false;
        for (const auto& k : kept) keep = keep || (k.first == r && k.second == c);
        if (!keep) at(r, c) = kNaN;
      }
    }
  }
  double interp(double x, double y, double lo = 0.0, double hi = 0.0) const {
    return vdi::interpShadeTable(buffer.data() + kPad, &rows, &cols, &x, &y, &lo, &hi);
  }
  static constexpr size_t kPad = 8;
  int64_t rows, cols;
  std::vector<double> buffer;
};

TEST(ShadeTable, ExactAtEveryGridPoint) {
  Table t(5, 4);
  for (int64_t r = 0; r < 5; ++r) {
    for (int64_t c = 0; c < 4; ++c) {
      EXPECT_EQ(t.interp(double(r), double(c)), t.at(r, c)) << r << ", " << c;
    }
  }
}

TEST(ShadeTable, ReproducesABilinearFunctionInsideAndExtrapolatesOverTheColumns) {
  Table t(5, 3);
  const double xs[] = {0.0, 0.25, 1.5, 2.75, 3.999};
  const double ys[] = {-1.0, -0.5, 0.0, 0.3, 1.0, 1.7, 2.0, 3.0, 4.5};
  for (double x : xs) {
    for (double y : ys) {
      EXPECT_NEAR(t.interp(x, y), bilinear(x, y), 1e-14) << x << ", " << y;
    }
  }
}

TEST(ShadeTable, RampsToLoAndHiOverOneRowAndGivesZeroBeyond) {
  Table t(5, 3);
  const double y = 1.0;
  EXPECT_DOUBLE_EQ(t.interp(-0.5, y), 0.5 * t.at(0, 1));
  EXPECT_EQ(t.interp(-1.0, y), 0.0);
  EXPECT_EQ(t.interp(-1.0, y, 0.25, 0.75), 0.25);  // lo itself
  EXPECT_DOUBLE_EQ(t.interp(-0.5, y, 0.25, 0.75), 0.5 * 0.25 + 0.5 * t.at(0, 1));
  EXPECT_EQ(t.interp(-1.5, y, 0.25, 0.75), 0.0);  // not lo
  EXPECT_DOUBLE_EQ(t.interp(4.5, y), 0.5 * t.at(4, 1));
  EXPECT_DOUBLE_EQ(t.interp(4.5, y, 0.25, 0.75), 0.5 * t.at(4, 1) + 0.5 * 0.75);
  EXPECT_EQ(t.interp(5.0, y, 0.25, 0.75), 0.0);  // not hi
  EXPECT_EQ(t.interp(7.2, y, 0.25, 0.75), 0.0);
}

TEST(ShadeTable, PositionsThatCannotBeRowsGiveZero) {
  Table t(5, 3);
  for (double x : {kNaN, kInf, -kInf, 1e300, -1e300, 9.3e18, -9.3e18}) {
    EXPECT_EQ(t.interp(x, 1.0, 0.25, 0.75), 0.0) << x;
  }
}

TEST(ShadeTable, ColumnPositionsFarOutsideAreLimitedBeforeAnyRead) {
  Table t(5, 3);
  // Limited to the first or the last pair of columns: the result is that
  // pair's linear extrapolation, never a read outside the table.
  for (double y : {1e300, -1e300, 9.3e18, -9.3e18}) {
    const double expected = bilinear(2.0, y);
    EXPECT_NEAR(t.interp(2.0, y) / expected, 1.0, 1e-12) << y;
  }
  // A column position that is not a number reads columns 0 and 1 and gives NaN.
  EXPECT_TRUE(std::isnan(t.interp(2.0, kNaN)));
}

TEST(ShadeTable, ReadsOnlyTheCellsWhoseWeightIsUsed) {
  struct Case {
    double x, y;
    std::vector<std::pair<int64_t, int64_t>> cells;
  };
  const Case cases[] = {
      {2.0, 1.0, {{2, 1}}},                          // row and column fraction 0
      {2.0, 1.5, {{2, 1}, {2, 2}}},                  // row 3 not read
      {2.5, 1.0, {{2, 1}, {3, 1}}},                  // column 2 not read
      {2.5, 1.5, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}},  // the four corners
      {-0.5, 0.5, {{0, 0}, {0, 1}}},                 // ramp from lo
      {4.5, 0.5, {{4, 0}, {4, 1}}},                  // ramp to hi
      {1.0, 3.0, {{1, 1}, {1, 2}}},                  // extrapolated beyond the last column
      {1.0, -1.0, {{1, 0}, {1, 1}}},                 // and before the first
  };
  for (const Case& c : cases) {
    Table t(5, 3);
    const double expected = t.interp(c.x, c.y);
    t.poisonAllBut(c.cells);
    EXPECT_EQ(t.interp(c.x, c.y), expected) << c.x << ", " << c.y;
    EXPECT_FALSE(std::isnan(expected));
  }
}

TEST(ShadeTable, OneColumnIgnoresTheColumnPosition) {
  Table t(4, 1);
  for (double y : {0.0, 3.7, -2.0, kNaN, kInf}) {
    EXPECT_EQ(t.interp(1.0, y), t.at(1, 0)) << y;
    EXPECT_DOUBLE_EQ(t.interp(1.25, y), 0.75 * t.at(1, 0) + 0.25 * t.at(2, 0)) << y;
  }
}

TEST(ShadeTable, NoColumnsOrNoRowsReadNothing) {
  Table empty(5, 3);
  empty.poisonAllBut({});
  for (int64_t cols : {int64_t{0}, int64_t{-3}}) {
    int64_t rows = 5;
    double x = 1.5, y = 0.5, lo = 0.25, hi = 0.75;
    EXPECT_EQ(
        vdi::interpShadeTable(empty.buffer.data() + Table::kPad, &rows, &cols, &x, &y, &lo, &hi),
        0.0);
  }
  // No rows: only the virtual rows before and after, lo and hi.
  int64_t rows = 0, cols = 3;
  double y = 0.5, lo = 0.25, hi = 0.75;
  for (double x : {-0.5, -1.0, 0.0, 0.5, kNaN}) {
    const double r =
        vdi::interpShadeTable(empty.buffer.data() + Table::kPad, &rows, &cols, &x, &y, &lo, &hi);
    const double expected = x == -0.5 ? 0.5 : (x == -1.0 ? 0.25 : 0.0);
    EXPECT_EQ(r, expected) << x;
  }
}

}  // namespace
