// VDI2078SYNTCLIM's calendar: the day of the year and the hour from the
// simulation time (seconds since 1900-01-01 00:00, days counted from 1901-01-01
// in four-year cycles of 1461 days), the month, and the start-up day count.
//
// Whole numbers of days, the year and the day number are kept as doubles
// (floor, trunc, round, fmod), so no calendar value is ever converted into an
// integer type that might not hold it: every finite time gives a calendar.
#include <cmath>

#include "frame/host_services.h"
#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"

namespace vdi {

namespace {

// Month limits: month m (2..11) ends before day limit[m - 2] + leap.
constexpr double kMonthLimits[] = {60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

constexpr double kOneHourInDays = 1.0 / 24.0;  // 0.041666666666666664
constexpr double kSecondsPerDay = 86400.0;

constexpr int64_t kStartFlagFirst = 2;
constexpr int64_t kStartFlagSecond = 3;

// The year is a whole number (floor + 1901), so the remainders are exact.
bool isLeapYear(double year) {
  return (std::fmod(year, 4.0) == 0.0 && std::fmod(year, 100.0) != 0.0) ||
         std::fmod(year, 400.0) == 0.0;
}

}  // namespace

int64_t monthOfYear(double dayNumber, double year) {
  if (dayNumber < 32.0) return 1;
  const double leap = isLeapYear(year) ? 1.0 : 0.0;
  for (int64_t m = 2; m <= 11; ++m) {
    if (dayNumber < kMonthLimits[m - 2] + leap) return m;
  }
  return 12;
}

namespace syntclim {

bool isEvaluableTime(double t) { return std::isfinite(t) && t >= 0.0; }

double dayFrom1901Of(double t) { return t / 24.0 / 3600.0 - 365.0; }

double dayInYearFrom(double dayFrom1901, double* dayInFourYears) {
  if (dayFrom1901 >= 0.0) {
    const double inCycle = dayFrom1901 - 1461.0 * std::trunc(dayFrom1901 / 1461.0);
    *dayInFourYears = inCycle;
    return (kOneHourInDays + inCycle) - 365.0 * std::trunc(inCycle / 365.0);
  }
  return (kOneHourInDays + dayFrom1901) + 365.0;
}

double hourOfDay(double dayInYear) {
  const double timeHr = 24.0 * dayInYear;
  const double j = std::floor(dayInYear) + 1.0;
  return timeHr + (j - 1.0) * -24.0;
}

void calendarDay(double t, double* localVars) {
  localVars[loc::Seconds] = t;
  const double dayFrom1901 = dayFrom1901Of(t);
  localVars[loc::DayFrom1901] = dayFrom1901;
  localVars[loc::DayInYear] = dayInYearFrom(dayFrom1901, &localVars[loc::DayInFourYears]);
}

int64_t calendarOfDay(const double* realPars, double* localVars) {
  const double dayInYear = localVars[loc::DayInYear];
  const double year = std::floor(localVars[loc::DayFrom1901] / 365.0) + 1901.0;
  localVars[loc::Year] = year;
  // The day number rounded half away from zero.
  const double dayNumber = std::round(dayInYear);
  const int64_t month = monthOfYear(dayNumber, year);
  localVars[loc::MonthInYear] = static_cast<double>(month);
  localVars[loc::TimeHr] = 24.0 * dayInYear;
  localVars[loc::J] = std::floor(dayInYear) + 1.0;
  localVars[loc::JSol] = realPars[par::solPosDayInYear];
  localVars[loc::JPrime] = localVars[loc::JSol] * (360.0 / 365.0);
  const double hour = hourOfDay(dayInYear);
  localVars[loc::Hour] = hour;
  localVars[loc::HourMinSum] = hour + 1.0;
  return month;
}

void startFlags(double t, double* localVars) {
  // Both flags are asked for at every evaluation.
  const bool first = hostInfoBool(&kStartFlagFirst);
  const bool second = hostInfoBool(&kStartFlagSecond);
  if (first || second) localVars[loc::SimDayStart] = t;
  localVars[loc::DaysSimulated] =
      std::floor((t - localVars[loc::SimDayStart]) / kSecondsPerDay);
}

}  // namespace syntclim
}  // namespace vdi
