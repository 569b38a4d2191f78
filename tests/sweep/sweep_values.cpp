/*
 * Draws the values a sweep case feeds a model: real parameters within their attribute bounds or
 * anywhere at all, block sizes that are valid or hostile, and simulation times. withinBounds
 * decides what counts as within, from the attribute's lower and upper kinds. drawWithin relies on
 * it to repair any drawn value that falls outside. drawAny and drawAnySize fall back to the
 * within-range draws for most of their cases, so extreme values stay a minority.
 */
#include "tests/sweep/sweep_values.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace vdi_sweep {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A strict lower bound is kept off by a small relative margin, so that a value
// "within" stays a physical one (a layer thickness of 1e-320 m is not).
double strictMargin(double bound) { return 1e-6 * std::fmax(1.0, std::fabs(bound)); }

}  // namespace

// Lower kind 2 is inclusive and 3 is strict, upper kind 2 is inclusive, and any other kind leaves
// that side open. NaN and infinities are never within.
bool withinBounds(const Attribute& a, double value) {
  if (!std::isfinite(value)) return false;
  if (a.lowerKind == 2 && !(value >= a.lower)) return false;
  if (a.lowerKind == 3 && !(value > a.lower)) return false;
  if (a.upperKind == 2 && !(value <= a.upper)) return false;
  return true;
}

// With no bounds and start 20, span is 200 and values come from -180 to 220. A strict lower bound
// of 0 gives low = 1e-6.
double drawWithin(const Attribute& a, Source& source) {
  const bool lower = a.lowerKind != 0, upper = a.upperKind != 0;
  const double low = !lower ? 0.0 : (a.lowerKind == 3 ? a.lower + strictMargin(a.lower) : a.lower);
  const double span = 10.0 * std::fmax(1.0, std::fabs(a.start));
  double from = lower ? low : a.start - span;
  double to = upper ? a.upper : std::fmax(from, a.start) + span;
  // Crossed bounds collapse the range to its lower end, and a value that still lies outside is
  // repaired below.
  if (lower && upper && to < from) to = from;
  double value;
  switch (source.below(10)) {
    case 0:
      value = a.start;
      break;
    case 1:
      value = lower ? low : a.start;
      break;
    case 2:
      value = upper ? a.upper : a.start;
      break;
    case 3:  // a whole number in range (sector counts, flags, hours)
      value = std::round(from + (to - from) * source.unit());
      break;
    default:
      value = from + (to - from) * source.unit();
      break;
  }
  // An outside value falls back to the start if that is within, else to the lower end, else to 0.
  if (!withinBounds(a, value)) value = withinBounds(a, a.start) ? a.start : (lower ? low : 0.0);
  return value;
}

// About 35 percent of draws are extreme: NaNs of both signs, infinities, signed zeros, range
// limits, subnormals, just beyond the bounds, or the lower bound itself, which a strict bound
// rejects.
double drawAny(const Attribute& a, Source& source) {
  if (!source.percent(35)) return drawWithin(a, source);
  switch (source.below(20)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return -std::numeric_limits<double>::quiet_NaN();
    case 2: return kInfinity;
    case 3: return -kInfinity;
    case 4: return -0.0;
    case 5: return 0.0;
    case 6: return DBL_MAX;
    case 7: return -DBL_MAX;
    case 8: return DBL_MIN;
    case 9: return 4.9406564584124654e-324;
    case 10: return 1e300;
    case 11: return -1e300;
    case 12: return 9.2233720368547758e18;  // 2^63, just beyond int64
    case 13: return -9.2233720368547758e18;
    case 14: return a.lowerKind != 0 ? a.lower - 1.0 : -1e6;
    case 15: return a.upperKind != 0 ? a.upper + 1.0 : 1e6;
    case 16: return a.lowerKind != 0 ? a.lower : -1.0;
    case 17: return 1e20;
    case 18: return -1e20;
    default: return 0.5;
  }
}

// Sizes run from the minimum to 4 above it, or to 200 above it one time in ten, clipped to the
// maximum. A range of 1 to 3 gives 1 to 3.
int64_t drawValidSize(int64_t minimum, int64_t maximum, Source& source) {
  const int64_t widest = source.percent(10) ? 200 : 4;
  const int64_t top = maximum - minimum < widest ? maximum : minimum + widest;
  return source.between(minimum, top);
}

int64_t drawAnySize(int64_t minimum, int64_t maximum, Source& source) {
  switch (source.below(20)) {
    case 0: return 0;
    case 1: return source.between(-5, -1);
    case 2: return INT64_MIN;
    case 3: return -(int64_t{1} << 31);
    // Stepping past INT64_MAX would overflow, so such a maximum gives a valid size instead.
    case 4: return maximum == INT64_MAX ? drawValidSize(minimum, maximum, source)
                                        : maximum + source.between(1, 3);
    case 5: return minimum - 1;
    // Large but still within the default block cap of 4096.
    case 6: return source.between(2000, 4096);
    case 7: {
      const int64_t huge[] = {int64_t{1} << 20, int64_t{1} << 31, (int64_t{1} << 32) + 1,
                              int64_t{1} << 40, INT64_MAX / 9, INT64_MAX};
      return huge[source.below(6)];
    }
    default: return drawValidSize(minimum, maximum, source);
  }
}

// Times within bounds are 0, whole hours up to 120 years, or up to 4e9 seconds. Otherwise 40
// percent of draws are negative, non-finite or huge.
double drawTime(bool withinBounds, Source& source) {
  if (withinBounds || source.percent(60)) {
    switch (source.below(4)) {
      case 0: return 0.0;
      case 1: return 3600.0 * static_cast<double>(source.below(24 * 365 * 120));
      default: return 4.0e9 * source.unit();
    }
  }
  const double odd[] = {-1.0, -3600.0, -0.0, std::numeric_limits<double>::quiet_NaN(), kInfinity,
                        -kInfinity, 1e300, DBL_MAX, 9.2233720368547758e18 * 86400.0, -1e-300};
  return odd[source.below(10)];
}

}  // namespace vdi_sweep
