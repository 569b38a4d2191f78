// Step and ramp functions and the daylight-saving shifts of an hour count.
#include "procedures/daylight_saving.h"

namespace vdi {

// Zero counts as on, so a shift keyed to H - start takes effect exactly at the start hour.
double unitStep(const double* a) { return *a >= 0.0 ? 1.0 : 0.0; }

double rampStep(const double* a, const double* b) {
  if (*a >= *b) return 1.0;
  if (*a <= -*b) return 0.0;
  // For example, a = 0.25 and b = 0.5 give 0.75. With b = 0, the first two tests already cover
  // every a, so this becomes a plain step.
  return (*a / *b + 1.0) / 2.0;
}

double positivePart(double a) { return a >= 0.0 ? a : 0.0; }

double daylightSavingHour(const double* H, const double* start, const double* end) {
  const double h = *H;
  const double fromStart = h - *start;
  const double intoLastHour = h - *end + 1.0;
  const double fromEnd = h - *end;
  // With end 7000, H = 6999.5 gives 6998.5 + 0.5 = 6999, and H = 7000 gives 7000. The two positive
  // parts cancel from the end hour on.
  return h - unitStep(&fromStart) + positivePart(intoLastHour) - positivePart(fromEnd);
}

double daylightSavingHourSmooth(const double* H, const double* start, const double* end) {
  const double h = *H;
  const double startEdge = h - *start - 0.5;
  const double endEdge = h - *end - 0.5;
  const double startHalfWidth = 1.0;
  const double endHalfWidth = 0.5;
  return h - rampStep(&startEdge, &startHalfWidth) + rampStep(&endEdge, &endHalfWidth);
}

double daylightSavingShiftSmooth(const double* H, const double* start, const double* end) {
  const double h = *H;
  const double startEdge = h - *start;
  const double endEdge = h - *end;
  const double startHalfWidth = 0.5;
  const double endHalfWidth = 1.0;
  // At H = start, the ramp gives 0.5, so the shift is half an hour there, and the full hour is
  // reached at start + 0.5.
  return h + rampStep(&startEdge, &startHalfWidth) - rampStep(&endEdge, &endHalfWidth);
}

}  // namespace vdi
