// Bilinear interpolation in a shading-factor table.
#pragma once

#include <cstdint>

namespace vdi {

// table: column-major, nRows by nCols; x the fractional row and y the
// fractional column position, both counted from 0; lo and hi the values of a
// virtual row before the first and after the last row.  Linear extrapolation
// over the first or last pair of columns; a one-row ramp to lo and hi in the
// row direction. A row position before -1 or at nRows or beyond (or not a
// number) gives 0.0, as does a table with no columns; only cells whose weight
// is used are read.
double interpShadeTable(const double *table, const int64_t *nRows, const int64_t *nCols,
                        const double *x, const double *y, const double *lo, const double *hi);

}  // namespace vdi
