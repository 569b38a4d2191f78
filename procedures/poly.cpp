// Polynomial value and derivative by Horner's rule from the highest coefficient.
#include "procedures/poly.h"

namespace vdi {

double polyEval(const int64_t* n, const double* c, const double* x) {
  if (*n < 1) return 0.0;
  double value = c[*n - 1];
  for (int64_t i = *n - 2; i >= 0; --i) value = value * *x + c[i];
  return value;
}

void polyDerivEval(const int64_t* n, const double* c, const double* x, double* d) {
  if (*n < 1) {
    *d = 0.0;
    return;
  }
  // The coefficient of x^(i-1) in the derivative is i c(i+1), 0-based c.
  double value = static_cast<double>(*n - 1) * c[*n - 1];
  for (int64_t i = *n - 2; i >= 1; --i) value = value * *x + static_cast<double>(i) * c[i];
  *d = value;
}

}  // namespace vdi
