// The values a sweep case draws: within an attribute's tabled bounds, or
// anything a host might pass (non-finite values, negative zero, extremes).
#pragma once

#include <cstdint>

#include "tests/sweep/sweep_arrays.h"
#include "tests/sweep/sweep_harness.h"

namespace vdi_sweep {

// A finite value within the bounds: the start value, a bound itself, or a
// value within a moderate span of the start value.
double drawWithin(const Attribute& a, Source& source);
// NaN, an infinity, negative zero, an extreme, a value just outside a bound,
// or (most of the time) a value within the bounds.
double drawAny(const Attribute& a, Source& source);
// True when the value is finite and within the attribute's bounds.
bool withinBounds(const Attribute& a, double value);

// A size within [minimum, maximum], mostly small.
int64_t drawValidSize(int64_t minimum, int64_t maximum, Source& source);
// Any size: valid, zero, negative, the extremes, just outside the range, or
// beyond what a host could allocate.
int64_t drawAnySize(int64_t minimum, int64_t maximum, Source& source);

// The simulation time: non-negative and finite, or anything.
double drawTime(bool withinBounds, Source& source);

}  // namespace vdi_sweep
