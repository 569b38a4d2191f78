// Fill of a run of 64-bit reals.
#pragma once

#include <cstdint>

namespace vdi {

// Sets array[0] to array[n-1] to value; n <= 0 leaves the array untouched.
void fillReal8(double* array, const double* value, const int64_t* n);

}  // namespace vdi
