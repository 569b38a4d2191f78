// Fill of a run of 64-bit reals.
#include "procedures/array_fill.h"

namespace vdi {

void fillReal8(double* array, const double* value, const int64_t* n) {
  const double v = *value;
  for (int64_t i = 0; i < *n; ++i) array[i] = v;
}

}  // namespace vdi
