// VDI2078SYNTCLIM's inner routines: the evaluation's steps on the host's arrays,
// the preparation's derived values and the small procedures that the steps share.
#pragma once

#include <cstdint>

#include "frame/model_records.h"
#include "models/angle_constants.h"
#include "procedures/remembered.h"

namespace vdi {

extern const ModelDescription syntclimDescription;

// The equations: reads the real parameters, writes own variables and locals.
void VDI2078SYNTCLIM_RES_WORK(const double* realPars, double* ownVars, double* localVars);

// The derived real parameters of preparation mode 2 on separate arguments.
void VDI2078SYNTCLIM_PREP_DERIVED(const double* dominDir, const double* avgWindVel,
                                  double* deg2rad, double* rad2deg, double* avgWindX,
                                  double* avgWindY);
void deriveSyntclimSizes(int64_t* intPars);
void deriveSyntclimRealPars(int64_t* intPars, double* realPars);

// Month 1..12 of a day number of the year (1 = 1 January) in the given year,
// both whole numbers held as doubles.
int64_t monthOfYear(double dayNumber, double year);

namespace syntclim {

// pi as this model's angle conversions and formulas take it.
constexpr double kPi = angles::kPi;
// The kelvin offset of this model's long-wave formulas.
constexpr double kKelvinOffset = 273.16;

// --- Calendar (syntclim_calendar.cpp) ---
// Whether the calendar can be derived from the time: finite and not negative.
bool isEvaluableTime(double t);
// Day of the year (1/24 at 1 January 00:00) from the days since 1901-01-01;
// dayInFourYears receives the day in the four-year cycle when dayFrom1901 >= 0
// and is left alone otherwise.
double dayInYearFrom(double dayFrom1901, double* dayInFourYears);
double dayFrom1901Of(double t);
// Hour of the day in [0, 24) of a day of the year.
double hourOfDay(double dayInYear);
// Seconds, DayFrom1901, DayInFourYears, DayInYear from the time t.
void calendarDay(double t, double* localVars);
// Year, MonthInYear, TimeHr, J, JSol, JPrime, Hour, HourMinSum (t passed the
// check); returns the month 1..12.
int64_t calendarOfDay(const double* realPars, double* localVars);
// Both start flags, SimDayStart when one is raised, and DaysSimulated.
void startFlags(double t, double* localVars);

// --- Sun (syntclim_sun.cpp) ---
// Declination, equation of time, solar time, elevation and azimuth of the
// design day at the current hour, and the noon elevation.
void sunPosition(const double* realPars, double* ownVars, double* localVars);
// The azimuth cosine (sin h sin Lat - sin delta)/(cos Lat cos h), 0 where both
// numerator and denominator vanish (the limit along the day's path through the
// zenith).
double azimuthCosine(double numerator, double denominator);
// asin with its argument held to -1..1.
double boundedAsin(double x);
// The last cosine of the sun's elevation, which the window-plane corrections
// take again.
extern Remembered cosElevation;

// --- Dry-bulb course, humidity and wind (syntclim_course.cpp) ---
void dryBulbCourse(double t, const double* realPars, double* ownVars, double* localVars);
// The daily sine course at x (1 at midnight): firstTerm, secondTerm and DeltaT;
// returns false, writing nothing, when no case applies (x, lo or hi not a number).
bool dailySine(double x, double lo, double hi, double* firstTerm, double* secondTerm,
               double* deltaT);
// The ramp's hour counter: hours since the ramp began, plus one,
// (t - SimDayStart)/3600 - 24 nDaysStartup + 1.
double rampHours(double t, double simDayStart, double nDaysStartup);
// The swing part of the blend: ((1 - r) hrs/96 + r) deltaT clearAmpl with
// r = cloudAmpl/clearAmpl, or its limit where that form is not finite.
double rampSwing(double hrs, double deltaT, double clearAmpl, double cloudAmpl);
// Humidity of the month (1..12) and the constant wind.
void humidityAndWind(const double* realPars, int64_t month, double* ownVars,
                     double* localVars);

// --- Radiation, sky and ground (syntclim_radiation.cpp) ---
void clearAndOvercastRadiation(const double* realPars, double* ownVars, double* localVars);
// The window-plane corrections, with s = sin h, the sunshine probability ssw and
// the cloudiness cc = 1 - ssw as the radiation step computed them.
void windowPlaneCorrections(const double* realPars, const double* ownVars, double s, double ssw,
                            double cc, double* localVars);
// Direct normal irradiance from the horizontal beam and the sine of the elevation:
// the quotient when it is positive, else 0 (so also where s is 0).
double directNormal(double pdirHor, double s);
void skyAndGround(const double* realPars, double* ownVars, double* localVars);

}  // namespace syntclim
}  // namespace vdi
