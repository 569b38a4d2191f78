// Calendar split of the simulation time, with and without daylight saving.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "procedures/calendar.h"

namespace {

// The outputs of calendarFromTime in argument order.
struct Calendar {
  double year, localDay, localHourOfYear, localHourOfDay, month, dayOfMonth, weekday;
};

// No daylight saving: both period edges beyond every year's last hour.
constexpr double kNever = 1e6;

Calendar split(double t, double start = kNever, double end = kNever) {
  // Every field starts at -7 so a field the procedure leaves unwritten is visible.
  Calendar c{-7, -7, -7, -7, -7, -7, -7};
  vdi::calendarFromTime(&t, &start, &end, &c.year, &c.localDay, &c.localHourOfYear,
                        &c.localHourOfDay, &c.month, &c.dayOfMonth, &c.weekday);
  return c;
}

// 1900 and 2100 are not leap years; 2000 is.
bool gregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month runs from 1 to 12; February gets 29 days only in leap years.
  return month == 2 && gregorianLeap(year) ? 29 : days[month - 1];
}

// Weekday 1 (Monday) to 7 (Sunday) by Sakamoto's rule, independent of any day count.
int isoWeekday(int year, int month, int day) {
  static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count in the previous year. For 2024-07-01: (2024 + 506 - 20 + 5 + 5 + 1)
  // % 7 = 1, a Monday.
  if (month < 3) year -= 1;
  const int sundayBased = (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
  // Sakamoto's rule gives 0 for Sunday, which is mapped to 7.
  return sundayBased == 0 ? 7 : sundayBased;
}

// Seconds since 1900-01-01 00:00 of a date and hour, from a day count of its own.
double secondsAt(int year, int month, int day, double hour) {
  long days = 0;
  for (int y = 1900; y < year; ++y) days += gregorianLeap(y) ? 366 : 365;
  for (int m = 1; m < month; ++m) days += daysInMonth(year, m);
  days += day - 1;
  // For 1901-01-01 00:00 the count is 365 days, 31536000 s.
  return (static_cast<double>(days) * 24.0 + hour) * 3600.0;
}

void expectAllMinusOne(const Calendar& c, const char* what) {
  const double values[] = {c.year,        c.localDay,   c.localHourOfYear, c.localHourOfDay,
                           c.month,       c.dayOfMonth, c.weekday};
  for (double v : values) EXPECT_EQ(v, -1.0) << what;
}

TEST(CalendarFromTime, AgreesWithTheGregorianCalendarOnEveryDayFrom1901To2099) {
  // days counts from 1900-01-01 and is advanced once per day of the loop.
  long days = 365;  // 1900 lies before the first day
  int mismatches = 0;
  for (int year = 1901; year <= 2099; ++year) {
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= daysInMonth(year, month); ++day, ++dayOfYear, ++days) {
        // Midnight, mid-afternoon, and the last second of the day.
        for (double hour : {0.0, 13.5, 23.0 + 3599.0 / 3600.0}) {
          const double t = (static_cast<double>(days) * 24.0 + hour) * 3600.0;
          const Calendar c = split(t);
          // year counts from 1900 and localDay from 0, so the hour of the year is 24 * localDay +
          // hour.
          const bool ok = c.year == year - 1900 && c.localDay == dayOfYear &&
                          c.month == month && c.dayOfMonth == day &&
                          c.weekday == isoWeekday(year, month, day) &&
                          std::fabs(c.localHourOfDay - hour) < 1e-9 &&
                          std::fabs(c.localHourOfYear - (24.0 * dayOfYear + hour)) < 1e-9;
          // Every mismatch is counted, but only the first five are printed.
          if (!ok && ++mismatches <= 5) {
            ADD_FAILURE() << year << "-" << month << "-" << day << " " << hour << "h: year "
                          << c.year << " day " << c.localDay << " month " << c.month << " dom "
                          << c.dayOfMonth << " weekday " << c.weekday << " hour "
                          << c.localHourOfDay;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // 199 years of 365 days plus 49 leap days (1904 to 2096) make 72684.
  EXPECT_EQ(days, 365 + 72684);
}

TEST(CalendarFromTime, WorkedExamples) {
  // Day 182 of 2024 at 12:00 is standard hour 4380. Inside the 2000 to 6000 period it reads one
  // hour later: 4381 and 13 h.
  const Calendar summer = split(secondsAt(2024, 7, 1, 12.0), 2000.0, 6000.0);
  EXPECT_EQ(summer.year, 124.0);
  EXPECT_EQ(summer.localDay, 182.0);
  EXPECT_EQ(summer.localHourOfYear, 4381.0);
  EXPECT_EQ(summer.localHourOfDay, 13.0);
  EXPECT_EQ(summer.month, 7.0);
  EXPECT_EQ(summer.dayOfMonth, 1.0);
  EXPECT_EQ(summer.weekday, 1.0);

  const Calendar leapDay = split(secondsAt(2024, 2, 29, 0.0));
  EXPECT_EQ(leapDay.month, 2.0);
  EXPECT_EQ(leapDay.dayOfMonth, 29.0);
  EXPECT_EQ(leapDay.weekday, 4.0);

  // 1901-01-01 00:00, a Tuesday, is the first instant inside the range.
  const Calendar first = split(0.0 + 365.0 * 86400.0);
  EXPECT_EQ(first.year, 1.0);
  EXPECT_EQ(first.localDay, 0.0);
  EXPECT_EQ(first.localHourOfYear, 0.0);
  EXPECT_EQ(first.month, 1.0);
  EXPECT_EQ(first.dayOfMonth, 1.0);
  EXPECT_EQ(first.weekday, 2.0);
}

TEST(CalendarFromTime, MinusOneOutsideTheYears1901To2099AndForTimesThatAreNoNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double first2100 = secondsAt(2100, 1, 1, 0.0);
  // From 0 up to the end of 1900 the time lies before the range; first2100 and later lie after it;
  // NaN and the infinities are no time at all.
  const double cases[] = {0.0,  1.0,        -1.0,        secondsAt(1900, 12, 31, 23.999),
                          -1e9, first2100,  first2100 + 1.0, 1e300,
                          nan,  inf,        -inf,        -1e300};
  for (double t : cases) expectAllMinusOne(split(t, 2000.0, 6000.0), "t outside");
  // The last second of 2099 is still inside.
  EXPECT_EQ(split(first2100 - 1.0).year, 199.0);
  EXPECT_EQ(split(first2100 - 1.0).dayOfMonth, 31.0);
  // A period that gives no finite local hour.
  expectAllMinusOne(split(secondsAt(2024, 7, 1, 12.0), 2000.0, -inf), "end -inf");
}

TEST(CalendarFromTime, LocalTimeAheadByAnHourFallingBackAtHalfSpeedBeforeTheEnd) {
  // 2023: start at hour 2000, end at hour 5000.  Standard hour S of the year.
  struct Case {
    double S, local, weekdayShift;
  };
  // Below 2000 there is no shift. From 2000 to 4998 the lead is one hour. In the last two hours
  // before 5000 the lead shrinks by half the elapsed time: at 4999 it is 0.5, and at 5000 it is
  // gone.
  const Case cases[] = {
      {1999.5, 1999.5, 0.0}, {2000.0, 2001.0, 1.0}, {4997.0, 4998.0, 1.0},
      {4998.0, 4999.0, 1.0}, {4999.0, 4999.5, 1.0}, {4999.5, 4999.75, 1.0},
      {5000.0, 5000.0, 0.0}, {5001.0, 5001.0, 0.0},
  };
  const double yearStart = secondsAt(2023, 1, 1, 0.0);
  for (const Case& k : cases) {
    const Calendar c = split(yearStart + k.S * 3600.0, 2000.0, 5000.0);
    EXPECT_EQ(c.localHourOfYear, k.local) << k.S;
    EXPECT_EQ(c.localHourOfDay, std::fmod(k.local, 24.0)) << k.S;
    EXPECT_EQ(c.localDay, std::trunc(k.local / 24.0)) << k.S;
    // 2023-01-01 was a Sunday.
    const double days = std::trunc((k.S + k.weekdayShift) / 24.0);
    EXPECT_EQ(c.weekday, std::fmod(6.0 + days, 7.0) + 1.0) << k.S;
  }
  // The shift carries 23:30 on a day into the next day.
  const Calendar lateEvening = split(secondsAt(2023, 7, 1, 23.5), 2000.0, 5000.0);
  EXPECT_EQ(lateEvening.month, 7.0);
  EXPECT_EQ(lateEvening.dayOfMonth, 2.0);
  EXPECT_EQ(lateEvening.localHourOfDay, 0.5);
  EXPECT_EQ(lateEvening.weekday, 7.0);  // 2023-07-02, a Sunday
}

TEST(CalendarFromTime, PeriodBeyondTheYearLeavesStandardTime) {
  // A period from 9000 to 9500 lies beyond the 8760 or 8784 hours of any year.
  for (double t : {secondsAt(2023, 3, 26, 2.5), secondsAt(2024, 12, 31, 23.5),
                   secondsAt(1999, 10, 31, 1.75)}) {
    const Calendar shifted = split(t, 9000.0, 9500.0);
    const Calendar plain = split(t);
    EXPECT_EQ(shifted.localHourOfYear, plain.localHourOfYear);
    EXPECT_EQ(shifted.localDay, plain.localDay);
    EXPECT_EQ(shifted.dayOfMonth, plain.dayOfMonth);
    EXPECT_EQ(shifted.weekday, plain.weekday);
  }
}

TEST(CalendarFromTime, ShiftPastTheEndOfTheYearMovesYearMonthAndDay) {
  struct Case {
    int year;
    double nextYear, weekday;
  };
  // 2024-01-01 a Monday, 2025-01-01 a Wednesday, 2100-01-01 a Friday.
  const Case cases[] = {{2023, 124.0, 1.0}, {2024, 125.0, 3.0}, {2099, 200.0, 5.0}};
  for (const Case& k : cases) {
    // The period from 0 to 1e6 covers the whole year. For 2099 the shifted time is reported in
    // year 200 even though 2100 itself lies outside the range.
    const Calendar c = split(secondsAt(k.year, 12, 31, 23.5), 0.0, 1e6);
    EXPECT_EQ(c.year, k.nextYear) << k.year;
    EXPECT_EQ(c.localDay, 0.0) << k.year;
    EXPECT_EQ(c.localHourOfYear, 0.5) << k.year;
    EXPECT_EQ(c.localHourOfDay, 0.5) << k.year;
    EXPECT_EQ(c.month, 1.0) << k.year;
    EXPECT_EQ(c.dayOfMonth, 1.0) << k.year;
    EXPECT_EQ(c.weekday, k.weekday) << k.year;
  }
  // Half an hour earlier the local time is still in the old year.
  const Calendar before = split(secondsAt(2023, 12, 31, 22.5), 0.0, 1e6);
  EXPECT_EQ(before.year, 123.0);
  // 23:30 on the last day of 2023 is hour 8759.5 of its 8760.
  EXPECT_EQ(before.localHourOfYear, 8759.5);
  EXPECT_EQ(before.dayOfMonth, 31.0);
}

TEST(CalendarFromTime, FallBackBeforeTheStartOfTheYearCountsInThePreviousYear) {
  // An end hour at 1 with the start later in the year: at 00:30 the half-speed
  // ramp puts the local time a quarter hour before midnight.
  const Calendar c = split(secondsAt(2024, 1, 1, 0.5), 8000.0, 1.0);
  EXPECT_EQ(c.year, 123.0);
  EXPECT_EQ(c.localHourOfYear, 8759.75);
  EXPECT_EQ(c.localHourOfDay, 23.75);
  EXPECT_EQ(c.localDay, 364.0);
  EXPECT_EQ(c.month, 12.0);
  EXPECT_EQ(c.dayOfMonth, 31.0);
  // 1900, before the first year of the cycles, has 365 days.
  const Calendar first = split(secondsAt(1901, 1, 1, 0.5), 8000.0, 1.0);
  EXPECT_EQ(first.year, 0.0);
  EXPECT_EQ(first.localDay, 364.0);
  EXPECT_EQ(first.dayOfMonth, 31.0);
  EXPECT_EQ(first.month, 12.0);
}

TEST(CalendarFromTime, UndefinedPeriodEdgesGiveStandardTime) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double t = secondsAt(2023, 7, 1, 12.0);
  const Calendar plain = split(t);
  for (double edge : {nan, inf}) {
    const Calendar c = split(t, edge, edge);
    EXPECT_EQ(c.localHourOfYear, plain.localHourOfYear);
    EXPECT_EQ(c.weekday, plain.weekday);
  }
  // No end: an hour ahead from the start on.
  EXPECT_EQ(split(t, 2000.0, inf).localHourOfYear, plain.localHourOfYear + 1.0);
}

}  // namespace
