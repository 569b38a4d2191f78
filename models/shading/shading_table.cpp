// Bilinear interpolation in a shading-factor table.  Positions are tested and
// limited in floating point before they become indices, so that no position
// (not a number, infinite or far outside) leads to a read outside the table.
#include "models/shading/shading_table.h"

#include <cmath>
#include <cstddef>

namespace vdi {

namespace {

// Element (row r, column c) of a column-major table of nRows rows.
double cell(const double *table, int64_t nRows, int64_t r, int64_t c) {
  return table[static_cast<size_t>(r) + static_cast<size_t>(c) * static_cast<size_t>(nRows)];
}

}  // namespace

double interpShadeTable(const double *table, const int64_t *nRows, const int64_t *nCols,
                        const double *x, const double *y, const double *lo, const double *hi) {
  const int64_t rows = *nRows;
  const int64_t cols = *nCols;
  if (cols < 1) return 0.0;

  // Column: the base column c limited to 0 .. cols - 2, and its fraction fy.
  int64_t c = 0;
  double fy = 0.0;
  if (cols > 1) {
    const double j = std::floor(*y);
    const int64_t last = cols - 2;
    if (j > static_cast<double>(last)) {
      c = last;
    } else if (j > 0.0) {
      c = static_cast<int64_t>(j);  // 0 < j <= last
    }
    fy = *y - static_cast<double>(c);
  }

  // Row: -1 <= i < rows, else nothing to ramp from.
  const double fi = std::floor(*x);
  if (!(fi >= -1.0) || !(fi < static_cast<double>(rows))) return 0.0;
  const int64_t i = static_cast<int64_t>(fi);
  const double fx = *x - fi;
  const bool nextIsVirtual = i + 1 >= rows;

  const double u0 = i == -1 ? *lo : cell(table, rows, i, c);
  double a = u0;
  if (fx != 0.0) {
    const double u1 = nextIsVirtual ? *hi : cell(table, rows, i + 1, c);
    a = (1.0 - fx) * u0 + fx * u1;
  }
  if (fy == 0.0) return a;

  const double w0 = i >= 0 ? cell(table, rows, i, c + 1) : *lo;
  double b = w0;
  if (fx != 0.0) {
    const double w1 = nextIsVirtual ? *hi : cell(table, rows, i + 1, c + 1);
    b = (1.0 - fx) * w0 + fx * w1;
  }
  return (1.0 - fy) * a + fy * b;
}

}  // namespace vdi
