// Interpolation over equal compass sectors, scalar and vector tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "procedures/direction_sector.h"

namespace {

double interp(int64_t n, const double* values, double angle) {
  return vdi::interpByDirection(&n, values, &angle);
}

// The interpolation written out independently: the compass bearing taken into
// [0, 360) by whole turns, then linear between the two neighbouring sectors.
double reference(const std::vector<double>& v, double angle) {
  const double n = static_cast<double>(v.size());
  double a = angle - 360.0 * std::floor(angle / 360.0);
  const double width = 360.0 / n;
  const double k = std::floor(a / width);
  const size_t lo = static_cast<size_t>(k) % v.size();
  const size_t hi = (lo + 1) % v.size();
  const double w = (a - k * width) / width;
  return v[lo] + w * (v[hi] - v[lo]);
}

TEST(InterpByDirection, FourSectorsAtTheirDirectionsAndBetween) {
  const double v[] = {1.0, 2.0, 3.0, 4.0};
  const struct {
    double angle, expected;
  } cases[] = {{0, 1.0},   {45, 1.5},   {90, 2.0},    {135, 2.5},  {180, 3.0},
               {270, 4.0}, {315, 2.5},  {360, 1.0},   {-360, 1.0}, {-720, 1.0},
               {-45, 2.5}, {-90, 4.0},  {720, 1.0},   {405, 1.5},  {337.5, 1.75}};
  for (const auto& c : cases) EXPECT_EQ(interp(4, v, c.angle), c.expected) << c.angle;
}

TEST(InterpByDirection, LinearBetweenSectorsAndPeriodicInWholeTurns) {
  const std::vector<double> v = {0.7, -0.3, 0.45, 0.1, -0.65, 0.2, 0.9, -0.05};
  const int64_t n = static_cast<int64_t>(v.size());
  for (double angle = -719.0; angle < 1440.0; angle += 7.3) {
    const double y = interp(n, v.data(), angle);
    EXPECT_NEAR(y, reference(v, angle), 1e-12) << angle;
    EXPECT_NEAR(interp(n, v.data(), angle + 360.0), y, 1e-12) << angle;
  }
  // Linear on a sector: the midpoint is the mean of the ends.
  for (int64_t k = 0; k < n; ++k) {
    const double mid = (static_cast<double>(k) + 0.5) * 45.0;
    const double mean = 0.5 * (v[static_cast<size_t>(k)] + v[static_cast<size_t>((k + 1) % n)]);
    EXPECT_NEAR(interp(n, v.data(), mid), mean, 1e-15) << k;
  }
}

TEST(InterpByDirection, OneSectorGivesItsValueEverywhere) {
  const double v[] = {0.37};
  for (double angle : {-1e6, -720.0, -0.5, 0.0, 12.0, 359.9, 360.0, 1e9}) {
    EXPECT_EQ(interp(1, v, angle), 0.37) << angle;
  }
}

TEST(InterpByDirection, AnglesBelowMinus720StayInTheTable) {
  // Below -720 the remainder is negative: it wraps by one more turn.
  const std::vector<double> v = {1.0, 2.0, 3.0, 4.0};
  for (double angle : {-720.0 - 1e-9, -765.0, -800.0, -1000.0, -1e7 - 0.25, -4.5e15}) {
    const double y = interp(4, v.data(), angle);
    EXPECT_GE(y, 1.0) << angle;
    EXPECT_LE(y, 4.0) << angle;
    EXPECT_NEAR(y, reference(v, angle), 1e-6) << angle;
  }
  EXPECT_EQ(interp(4, v.data(), -765.0), 2.5);  // the bearing 315
  EXPECT_EQ(interp(4, v.data(), -1080.0 - 45.0), 2.5);
}

TEST(InterpByDirection, NoSectorsOrNoAngleGiveNaNAndReadNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double v[] = {1.0, 2.0};
  EXPECT_TRUE(std::isnan(interp(0, nullptr, 10.0)));
  EXPECT_TRUE(std::isnan(interp(-3, nullptr, 10.0)));
  EXPECT_TRUE(std::isnan(interp(2, v, nan)));
  EXPECT_TRUE(std::isnan(interp(2, v, inf)));
  EXPECT_TRUE(std::isnan(interp(2, v, -inf)));
}

TEST(InterpVectorByDirection, ColumnsAreSectorsAndRowsAreComponents) {
  // Three components over four sectors, column-major: element r + 3 k is
  // component r of sector k.  Row and column values differ, so a transposed
  // index gives other numbers.
  const double table[] = {1, 10, 100,  2, 20, 200,  3, 30, 300,  4, 40, 400};
  const int64_t m = 3, n = 4;
  const struct {
    double angle;
    double expected[3];
  } cases[] = {{0, {1, 10, 100}},       {45, {1.5, 15, 150}},  {90, {2, 20, 200}},
               {315, {2.5, 25, 250}},   {-90, {4, 40, 400}},   {202.5, {3.25, 32.5, 325}}};
  for (const auto& c : cases) {
    double out[4] = {-9, -9, -9, -9};
    double angle = c.angle;
    vdi::interpVectorByDirection(&m, &n, table, &angle, out);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(out[r], c.expected[r]) << c.angle << " row " << r;
    EXPECT_EQ(out[3], -9) << "beyond m";
    // Each row agrees with the scalar form on that row's values.
    for (int r = 0; r < 3; ++r) {
      const double row[] = {table[r], table[r + 3], table[r + 6], table[r + 9]};
      EXPECT_EQ(out[r], interp(n, row, c.angle));
    }
  }
}

TEST(InterpVectorByDirection, NoRowsWriteNothingAndNoSectorsGiveNaN) {
  const double table[] = {1, 2};
  double out[2] = {-9, -9};
  double angle = 30.0;
  for (int64_t m : {0, -1}) {
    const int64_t n = 2;
    vdi::interpVectorByDirection(&m, &n, table, &angle, out);
    EXPECT_EQ(out[0], -9);
  }
  const int64_t m = 2, none = 0;
  vdi::interpVectorByDirection(&m, &none, nullptr, &angle, out);
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_TRUE(std::isnan(out[1]));
  const int64_t one = 1;
  angle = std::numeric_limits<double>::quiet_NaN();
  out[0] = out[1] = -9;
  vdi::interpVectorByDirection(&m, &one, table, &angle, out);
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_TRUE(std::isnan(out[1]));
}

}  // namespace
