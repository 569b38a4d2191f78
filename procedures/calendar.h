// Calendar split of the simulation time with an optional daylight-saving shift.
#pragma once

namespace vdi {

// t: seconds since 1900-01-01 00:00 (a Monday); start and end: the daylight-
// saving period in hours from the start of the year, standard time.  Writes
// the year minus 1900, the local day of the year (from 0), the local hour of
// the year and of the day, the month (1-12), the day of the month (1-31) and
// the weekday (1 Monday ... 7 Sunday), all doubles, the hours with their
// fraction.  Local time runs one hour ahead from the start hour and falls back
// at half speed over the two hours before the end hour.  A local time shifted
// over a year boundary counts in the year it falls in (year, day, hours, month
// and day of the month move with it).  For a time outside the years 1901 to
// 2099 (or not a number), and for a period that gives no finite local hour,
// all seven outputs are -1.
void calendarFromTime(const double* t, const double* startHour, const double* endHour,
                      double* year, double* localDay, double* localHourOfYear,
                      double* localHourOfDay, double* month, double* dayOfMonth, double* weekday);

}  // namespace vdi
