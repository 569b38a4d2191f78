// NEWVDI2078CLIMATEFILE's calendar and sun: the day of the year and the hour
// from the simulation time (seconds since 1900-01-01 00:00, days counted from
// 1901-01-01 in four-year cycles of 1461 days), declination, equation of
// time, apparent solar time, elevation and azimuth (from south, negative
// before solar noon), the noon elevation and the event function of solar noon
// and midnight.
//
// Whole days stay doubles (trunc), so no calendar value is ever converted
// into an integer type that might not hold it.
#include <cmath>

#include "models/climate/climate_file_positions.h"
#include "models/climate/newclimfile_steps.h"
#include "models/climate/syntclim_steps.h"
#include "procedures/elementary.h"
#include "procedures/remembered.h"

namespace vdi {
namespace newclimfile {

namespace {
constexpr double kTwoPi = 6.2831854;
// The equation of time's terms (the day number) and the latitude's sine and
// cosine (a parameter) are the same over many steps: their last values are
// kept, each under its argument's bits.
Remembered dayTerm[3], sinLatitude, cosLatitude;
}  // namespace

void calendarDay(double t, double* localVars) {
  localVars[loc::Seconds] = t;
  const double dayFrom1901 = syntclim::dayFrom1901Of(t);
  localVars[loc::DayFrom1901] = dayFrom1901;
  if (dayFrom1901 >= 0.0 && std::isfinite(dayFrom1901)) {
    const double inCycle = dayFrom1901 - 1461.0 * std::trunc(dayFrom1901 / 1461.0);
    localVars[loc::DayInFourYears] = inCycle;
    localVars[loc::DayInYear] = inCycle - 365.0 * std::trunc(inCycle / 365.0);
  } else {
    // The year 1900, or a time the evaluation refuses.
    localVars[loc::DayInYear] = dayFrom1901 + 365.0;
  }
}

void calendarOfDay(double* localVars) {
  const double dayInYear = localVars[loc::DayInYear];
  localVars[loc::TimeHr] = 24.0 * dayInYear;
  const double dayNr = std::trunc(dayInYear) + 1.0;
  localVars[loc::DayNr] = dayNr;
  localVars[loc::Hour] = 24.0 * dayInYear - 24.0 * (dayNr - 1.0);
}

double wrappedSolarTime(double solTime) {
  if (solTime < 0.0) return solTime + 24.0;
  if (solTime > 24.0) return solTime - 24.0;
  return solTime;
}

double solarEventFunction(double solarTime) {
  const double toMidnight = 24.0 - solarTime;
  const double m = solarTime <= toMidnight ? solarTime : toMidnight;
  return (solarTime - 12.0) * m;
}

void sunPosition(double lat, double longitude, double longTimezone, double deg2rad,
                 double rad2deg, double* ownVars, double* localVars) {
  const double dayInYear = localVars[loc::DayInYear];
  const double dayNr = localVars[loc::DayNr];

  // Declination (rad) and equation of time (minutes).
  const double declination =
      23.45 * deg2rad * em::sin((dayInYear + 284.5) * kTwoPi / 365.0);
  localVars[loc::Declination] = declination;
  const double b = (dayNr - 81.0) * kTwoPi / 364.0;
  localVars[loc::B] = b;
  const double e = 9.87 * remembered<em::sin>(dayTerm[0], 2.0 * b) -
                   7.53 * remembered<em::cos>(dayTerm[1], b) -
                   1.5 * remembered<em::sin>(dayTerm[2], b);
  localVars[loc::E] = e;

  // Solar time: 4 minutes per degree east of the zone's meridian (longitudes
  // count positive toward the west), plus the equation of time.
  const double solTime = e / 60.0 + (4.0 * (longTimezone - longitude) / 60.0 +
                                     localVars[loc::Hour]);
  localVars[loc::SolTime] = solTime;
  const double solarTime = wrappedSolarTime(solTime);
  ownVars[own::SolarTime] = solarTime;

  // Elevation and azimuth.
  const double phi = deg2rad * lat;
  const double omega = (solarTime - 12.0) * 15.0 * deg2rad;
  localVars[loc::Omega] = omega;
  const double sinDecl = em::sin(declination);
  // Each of the latitude's sine and cosine is formed once.
  const double sinPhi = remembered<em::sin>(sinLatitude, phi);
  const double cosPhi = remembered<em::cos>(cosLatitude, phi);
  const double sinElev = sinDecl * sinPhi + em::cos(omega) * em::cos(declination) * cosPhi;
  localVars[loc::SinElevSun] = sinElev;
  // At solar noon with the sun in the zenith the sum may pass 1 by a rounding
  // step: the arc sine takes it as 1.
  const double elevSun = rad2deg * syntclim::boundedAsin(sinElev);
  ownVars[own::ElevSun] = elevSun;
  const double cosAz = syntclim::azimuthCosine(sinElev * sinPhi - sinDecl,
                                               em::cos(deg2rad * elevSun) * cosPhi);
  localVars[loc::CosAzimSun] = cosAz;
  double azimuth;
  if (cosAz < -1.0) {
    azimuth = 180.0;
  } else if (cosAz > 1.0) {
    azimuth = 0.0;
  } else {
    azimuth = rad2deg * em::acos(cosAz);
    if (solarTime < 12.0) azimuth = -azimuth;
  }
  ownVars[own::AzimutSun] = azimuth;

  ownVars[own::ElevSunMax] = rad2deg * declination + (90.0 - lat);
}

}  // namespace newclimfile
}  // namespace vdi
