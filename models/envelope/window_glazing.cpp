// Total solar energy transmittance of clear panes relative to a reference
// glazing with the same number of panes.
#include "models/envelope/window.h"
#include "procedures/integer_power.h"

namespace vdi {

double glazingGRatio(const double* A, const double* B, const double* nPanes) {
  const double t = *A * *B;
  // Reflectance of one surface, (1 - A)/(1 + A), and of the pane with its
  // internal multiple reflections.
  const double r = (1.0 - *A) / (2.0 - (1.0 - *A));
  const double rho = (integerPower((1.0 - r) * *B, 2) * r) / (1.0 - integerPower(*B * r, 2)) + r;
  const double a = (1.0 - rho) - t;
  if (*nPanes <= 1.5) return (t + (a * 7.7) / 32.7) / 0.8544;
  const double D1 = 1.0 - integerPower(rho, 2);
  if (*nPanes <= 2.5) {
    return ((integerPower(t, 2) / D1 + ((t / D1) * a) * 0.6181818181818182) +
            ((((t * rho) / D1 + 1.0) * a) * 2.94) / 25.0) /
           0.7565;
  }
  const double D3 = integerPower(D1, 2) - integerPower(t * rho, 2);
  const double outer = ((((integerPower(t, 2) + D1) * (t * rho)) / D3 + 1.0) * a * 1.96) / 25.0;
  const double middle = 2.0 * (((((t * rho + D1) * t) / D3) * a * 0.5) * 0.8238545454545455);
  return ((outer + middle) + integerPower(t, 3) / D3) / 0.6766;
}

}  // namespace vdi
