// Direction-sector interpolation: locate the two sectors that bracket an angle
// and the fraction of the way between them, then blend.
#include "procedures/direction_sector.h"

#include <cmath>
#include <limits>

namespace vdi {

namespace {

// The bracketing sectors (0-based) and the weight of the second.
struct SectorPosition {
  int64_t first;
  int64_t second;
  double weight;
};

// False for n < 1 or an angle whose position is not a number.
bool locateSector(int64_t n, double angle, SectorPosition* at) {
  if (n < 1) return false;
  // The remainder keeps the dividend's sign: from -720 on it lies in [0, 360);
  // below -720 it is negative and wraps once more.
  double a = std::fmod(angle + 720.0, 360.0);
  if (a < 0.0) a += 360.0;
  const double s = static_cast<double>(n) * a / 360.0;
  if (std::isnan(s)) return false;
  // s lies in [0, n]; s = n only where the wrap rounded up to 360, and the last
  // sector then takes weight 1 on the first, the value at 360 = 0 degrees.
  const double whole = std::trunc(s);
  int64_t i = 0;
  if (!(whole < static_cast<double>(n))) {
    i = n - 1;
  } else if (whole > 0.0) {
    i = static_cast<int64_t>(whole);
  }
  at->first = i;
  at->second = i + 1 == n ? 0 : i + 1;
  at->weight = s - static_cast<double>(i);
  return true;
}

}  // namespace

double interpByDirection(const int64_t* n, const double* values, const double* angle) {
  SectorPosition at;
  if (!locateSector(*n, *angle, &at)) return std::numeric_limits<double>::quiet_NaN();
  const double w = at.weight;
  return (1.0 - w) * values[at.first] + w * values[at.second];
}

void interpVectorByDirection(const int64_t* m, const int64_t* n, const double* table,
                             const double* angle, double* out) {
  const int64_t rows = *m;
  if (rows <= 0) return;
  SectorPosition at;
  if (!locateSector(*n, *angle, &at)) {
    for (int64_t r = 0; r < rows; ++r) out[r] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const double w = at.weight;
  const double* first = table + at.first * rows;
  const double* second = table + at.second * rows;
  for (int64_t r = 0; r < rows; ++r) out[r] = (1.0 - w) * first[r] + w * second[r];
}

}  // namespace vdi
