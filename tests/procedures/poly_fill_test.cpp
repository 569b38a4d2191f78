// Polynomial value and derivative, and the real-array fill.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "procedures/array_fill.h"
#include "procedures/poly.h"

namespace {

// The count is passed by address; slope presets d to -7 so that an unwritten derivative shows up.
double value(int64_t n, const double* c, double x) { return vdi::polyEval(&n, c, &x); }
double slope(int64_t n, const double* c, double x) {
  double d = -7.0;
  vdi::polyDerivEval(&n, c, &x, &d);
  return d;
}

TEST(PolyEval, WorkedExampleAndShortPolynomials) {
  // The coefficients are lowest order first, giving 1 + 2x + 3x^2 + 4x^3. At x = 2 this is 1 + 4 +
  // 12 + 32 = 49, and its slope 2 + 6x + 12x^2 is 2 + 12 + 48 = 62. With n = 2 only 1 + 2x is
  // used: 11 at x = 5, slope 2.
  const double c[] = {1.0, 2.0, 3.0, 4.0};
  EXPECT_EQ(value(4, c, 2.0), 49.0);
  EXPECT_EQ(slope(4, c, 2.0), 62.0);
  EXPECT_EQ(value(1, c, 5.0), 1.0);
  EXPECT_EQ(slope(1, c, 5.0), 0.0);
  EXPECT_EQ(value(2, c, 5.0), 11.0);
  EXPECT_EQ(slope(2, c, 5.0), 2.0);
}

// With n of 0 or below both results are 0, and passing nullptr shows no coefficient is read.
TEST(PolyEval, FewerThanOneCoefficientReadsNothing) {
  for (int64_t n : {0, -1, -1000}) {
    EXPECT_EQ(value(n, nullptr, 3.0), 0.0);
    EXPECT_EQ(slope(n, nullptr, 3.0), 0.0);
  }
}

TEST(PolyEval, AgreesWithTheComplexStepDerivativeAndPowerSum) {
  // Value and derivative at once from p(x + i h) = p(x) + i h p'(x) + O(h^2).
  const double c[] = {0.5, -1.25, 0.75, 2.0, -0.3, 0.01};
  for (double x : {-2.5, -0.4, 0.0, 1.3, 7.0}) {
    // A step of 1e-20 on the imaginary axis gives the derivative as imag / h with no subtraction,
    // so there is no cancellation.
    std::complex<double> z(x, 1e-20), sum(0.0, 0.0), power(1.0, 0.0);
    for (double coefficient : c) {
      sum += coefficient * power;
      power *= z;
    }
    EXPECT_NEAR(value(6, c, x), sum.real(), 1e-12 * std::fmax(1.0, std::fabs(sum.real()))) << x;
    EXPECT_NEAR(slope(6, c, x), sum.imag() / 1e-20, 1e-12 * std::fmax(1.0, std::fabs(sum.imag() / 1e-20)))
        << x;
  }
}

// Only the first n elements are written. Counts of 0 or below write nothing, even with a null
// array.
TEST(FillReal8, FillsExactlyTheFirstN) {
  double a[6] = {9, 9, 9, 9, 9, 9};
  const double v = -0.5;
  const int64_t three = 3;
  vdi::fillReal8(a, &v, &three);
  const double expected[6] = {-0.5, -0.5, -0.5, 9, 9, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], expected[i]) << i;
  for (int64_t n : {0, -4}) {
    vdi::fillReal8(nullptr, &v, &n);
    vdi::fillReal8(a + 3, &v, &n);
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], expected[i]) << i;
}

}  // namespace
