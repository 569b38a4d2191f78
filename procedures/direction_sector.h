// Periodic linear interpolation over n equal sectors of the compass.  Sector k
// (from 1) of n holds exactly at the direction (k - 1) 360/n degrees; between
// two sectors the value is linear, the last sector's neighbour being the
// first.  Every argument by address; counts are 64-bit, angles in degrees.
#pragma once

#include <cstdint>

namespace vdi {

// The interpolated value of values(1..n) at the angle.  Every finite angle maps
// into [0, 360); NaN for a NaN or infinite angle or for n < 1 (no value is read).
double interpByDirection(const int64_t* n, const double* values, const double* angle);

// The m interpolated values of an m-by-n column-major table (the m values of
// sector 1 first) written into out(1..m); m <= 0 writes nothing.  NaN in every
// element for a NaN or infinite angle or for n < 1 (no table value is read).
void interpVectorByDirection(const int64_t* m, const int64_t* n, const double* table,
                             const double* angle, double* out);

}  // namespace vdi
