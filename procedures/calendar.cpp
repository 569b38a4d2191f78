// Calendar split of the simulation time.  Day numbers count from 1901-01-01 in
// cycles of 1461 days (four years, the last of them the leap year), which holds
// for every year from 1901 to 2099.
#include "procedures/calendar.h"

#include <cmath>
#include <cstdint>

#include "procedures/daylight_saving.h"

namespace vdi {

namespace {

constexpr int64_t kDaysPerCycle = 1461;
constexpr int64_t kDaysPerYear = 365;
constexpr int64_t kYearsCovered = 199;  // 1901 to 2099
// Days from 1900-01-01 to 1901-01-01.
constexpr double kDaysBefore1901 = 365.0;
// Days from 1901-01-01 to 2100-01-01: a bound on the day count that keeps its
// conversion to an integer exact; the year rule below draws the exact limit.
constexpr double kDaysTo2100 = 72684.0;

void writeAll(double value, double* year, double* localDay, double* localHourOfYear,
              double* localHourOfDay, double* month, double* dayOfMonth, double* weekday) {
  *year = value;
  *localDay = value;
  *localHourOfYear = value;
  *localHourOfDay = value;
  *month = value;
  *dayOfMonth = value;
  *weekday = value;
}

int64_t daysInYear(bool leap) { return leap ? kDaysPerYear + 1 : kDaysPerYear; }

}  // namespace

void calendarFromTime(const double* t, const double* startHour, const double* endHour,
                      double* year, double* localDay, double* localHourOfYear,
                      double* localHourOfDay, double* month, double* dayOfMonth, double* weekday) {
  const double H = *t / 3600.0;
  const double daysSince1900 = std::trunc(H / 24.0);
  const double daysSince1901 = daysSince1900 - kDaysBefore1901;
  // Range first, in floating point: a time that is not a number, or infinite,
  // never reaches an integer.
  if (!(daysSince1901 >= 0.0 && daysSince1901 < kDaysTo2100)) {
    writeAll(-1.0, year, localDay, localHourOfYear, localHourOfDay, month, dayOfMonth, weekday);
    return;
  }
  const int64_t e = static_cast<int64_t>(daysSince1901);
  const int64_t q = e / kDaysPerCycle;
  const int64_t r = e - kDaysPerCycle * q;
  const int64_t y = r / kDaysPerYear - r / (kDaysPerCycle - 1);
  int64_t yearsSince1901 = 4 * q + y;
  if (yearsSince1901 < 0 || yearsSince1901 >= kYearsCovered) {
    writeAll(-1.0, year, localDay, localHourOfYear, localHourOfDay, month, dayOfMonth, weekday);
    return;
  }

  bool leap = y == 3;
  const int64_t d = r - kDaysPerYear * y;
  const double S = 24.0 * static_cast<double>(d) + std::fmod(H, 24.0);

  // Local hour of the year: an hour ahead from the start hour; over the two
  // hours before the end hour the offset falls back from 1 to 0.
  const double fromStart = S - *startHour;
  const double fromEnd = S - *endHour;
  double L = S + unitStep(&fromStart) - 0.5 * positivePart(S - *endHour + 2.0) +
             0.5 * positivePart(fromEnd);
  if (!std::isfinite(L)) {
    writeAll(-1.0, year, localDay, localHourOfYear, localHourOfDay, month, dayOfMonth, weekday);
    return;
  }
  // The shift may carry the local time over a year boundary: count it in the
  // year it falls in.  The shift is at most an hour, so one year at most.
  const double hoursThisYear = 24.0 * static_cast<double>(daysInYear(leap));
  if (L >= hoursThisYear) {
    L = L - hoursThisYear;
    yearsSince1901 = yearsSince1901 + 1;
    leap = y + 1 == 3;
  } else if (L < 0.0) {
    yearsSince1901 = yearsSince1901 - 1;
    // The year before 1901 is 1900, which is no leap year.
    leap = yearsSince1901 >= 0 && y == 0;
    L = L + 24.0 * static_cast<double>(daysInYear(leap));
  }

  *year = static_cast<double>(yearsSince1901 + 1);
  *localHourOfYear = L;
  *localHourOfDay = std::fmod(L, 24.0);
  const int64_t day = static_cast<int64_t>(L / 24.0);
  *localDay = static_cast<double>(day);

  // Month and day by the days since 1 March: months of 31 and 30 days
  // alternate in groups of 153 days (five months) and 61 days (two months).
  const int64_t m = (day + 306) % daysInYear(leap);
  const int64_t a = m / 153;
  const int64_t b = m - 153 * a;
  const int64_t c = b / 61;
  const int64_t g = b - 61 * c;
  const int64_t f = g / 31;
  *month = static_cast<double>((5 * a + 2 * c + f + 2) % 12 + 1);
  *dayOfMonth = static_cast<double>(g - 31 * f + 1);

  // The weekday follows the one-hour shift but not the half-speed ramp.
  const double shiftedHours = H + unitStep(&fromStart) - unitStep(&fromEnd);
  const int64_t shiftedDays = static_cast<int64_t>(shiftedHours / 24.0);
  *weekday = static_cast<double>(shiftedDays % 7 + 1);
}

}  // namespace vdi
