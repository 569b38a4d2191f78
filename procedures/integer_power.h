// x to a small non-negative integer power n, by the multiplication chains
// that compilers use for an integer power operator, so that terms such as
// C * TK^3 round exactly as they would there:
//   x^0 = 1, x^1 = x, x^2 = x*x, x^3 = x*x^2, x^4 = x^2*x^2,
//   x^5 = x^2*x^3, x^6 = x^3*x^3,
// each power formed once from the smaller ones.  Above 6 the power is formed
// by binary powering (square the base, multiply in the set bits from the
// lowest up).  n <= 0 gives 1.
#pragma once

namespace vdi {

inline double integerPower(double x, int n) {
  switch (n) {
    case 1:
      return x;
    case 2:
      return x * x;
    case 3: {
      const double x2 = x * x;
      return x * x2;
    }
    case 4: {
      const double x2 = x * x;
      return x2 * x2;
    }
    case 5: {
      const double x2 = x * x;
      const double x3 = x * x2;
      return x2 * x3;
    }
    case 6: {
      const double x2 = x * x;
      const double x3 = x * x2;
      return x3 * x3;
    }
    default:
      break;
  }
  if (n <= 0) return 1.0;
  double result = 1.0;  // 1 * base is exact: the first set bit starts the product
  double base = x;
  for (unsigned m = static_cast<unsigned>(n);;) {
    if (m & 1u) result = result * base;
    m >>= 1;
    if (m == 0u) break;
    base = base * base;
  }
  return result;
}

}  // namespace vdi
