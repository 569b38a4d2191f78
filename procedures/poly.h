// Polynomials c(1) + c(2) x + ... + c(n) x^(n-1) given by their n coefficients.
#pragma once

#include <cstdint>

namespace vdi {

// The value, by Horner's rule; 0 for n < 1 (no coefficient is read).
double polyEval(const int64_t* n, const double* c, const double* x);

// The derivative, written into d, by Horner's rule; 0 for n < 1 (no
// coefficient is read).
void polyDerivEval(const int64_t* n, const double* c, const double* x, double* d);

}  // namespace vdi
