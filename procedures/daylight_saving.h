// Step and ramp functions, and the daylight-saving shifts of an hour count.
// Hours are counted from the start of the year (0 at 1 January 00:00, standard
// time); a daylight-saving period is given by its start and end hour.  Every
// argument by address.
#pragma once

namespace vdi {

// 1 when a >= 0, else 0.
double unitStep(const double* a);

// 1 when a >= b, 0 when a <= -b, otherwise (a / b + 1) / 2: a unit step
// smoothed over the half-width b > 0.
double rampStep(const double* a, const double* b);

// Local hour with the clock set back one hour during the period: H before the
// start hour, H - 1 from the start hour on, rising from H - 1 to H at double
// speed over the last hour before the end hour, and H from the end hour on.
double daylightSavingHour(const double* H, const double* start, const double* end);

// The same one-hour backward shift with ramped edges: two hours wide around
// start + 0.5, one hour wide around end + 0.5.
double daylightSavingHourSmooth(const double* H, const double* start, const double* end);

// A one-hour forward shift between start and end with ramped edges: one hour
// wide around the start hour, two hours wide around the end hour.
double daylightSavingShiftSmooth(const double* H, const double* start, const double* end);

// step(a) * a, written so that an infinite or undefined a with a zero step
// contributes 0 rather than 0 * inf: a when a >= 0, else 0.
double positivePart(double a);

}  // namespace vdi
