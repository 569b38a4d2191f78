// Integer powers by fixed multiplication chains.
#include <gtest/gtest.h>

#include <cmath>

#include "procedures/integer_power.h"

namespace {

using vdi::integerPower;

// The chains written out as explicit products, for several bases.
TEST(IntegerPower, ChainsAreTheWrittenProducts) {
  for (double x : {273.15, 1.1, -3.7, 1e-3, 0.0, 9.81}) {
    const double x2 = x * x;
    const double x3 = x * x2;
    const double x4 = x2 * x2;
    const double x8 = x4 * x4;
    EXPECT_EQ(integerPower(x, 0), 1.0) << x;
    EXPECT_EQ(integerPower(x, 1), x) << x;
    EXPECT_EQ(integerPower(x, 2), x2) << x;
    EXPECT_EQ(integerPower(x, 3), x3) << x;
    EXPECT_EQ(integerPower(x, 4), x4) << x;
    EXPECT_EQ(integerPower(x, 5), x2 * x3) << x;
    EXPECT_EQ(integerPower(x, 6), x3 * x3) << x;
    // Binary powering above 6: the set bits from the lowest up.
    EXPECT_EQ(integerPower(x, 7), (x * x2) * x4) << x;
    EXPECT_EQ(integerPower(x, 8), x8) << x;
    EXPECT_EQ(integerPower(x, 13), (x * x4) * x8) << x;
  }
}

// At 273.15 the chains for 4, 5 and 6 round differently from the
// left-to-right products x*x*x*x...; the chains are the ones used.
TEST(IntegerPower, DiffersFromLeftToRightProduct) {
  const double x = 273.15;
  const double l4 = ((x * x) * x) * x;
  const double l5 = l4 * x;
  const double l6 = l5 * x;
  EXPECT_NE(integerPower(x, 4), l4);
  EXPECT_NE(integerPower(x, 5), l5);
  EXPECT_NE(integerPower(x, 6), l6);
  EXPECT_EQ(integerPower(x, 4), std::ldexp(0x1.4bce787c4d0eap+0, 32));
  EXPECT_EQ(l4, std::ldexp(0x1.4bce787c4d0e9p+0, 32));
}

TEST(IntegerPower, SpecialValues) {
  EXPECT_EQ(integerPower(-2.0, 3), -8.0);
  EXPECT_EQ(integerPower(-2.0, 4), 16.0);
  EXPECT_EQ(integerPower(2.0, 10), 1024.0);
  EXPECT_TRUE(std::isinf(integerPower(1e200, 2)));
  EXPECT_EQ(integerPower(std::nan(""), 0), 1.0);
  EXPECT_TRUE(std::isnan(integerPower(std::nan(""), 3)));
}

}  // namespace
