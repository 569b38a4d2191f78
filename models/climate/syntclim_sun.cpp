// VDI2078SYNTCLIM's sun: declination and equation of time of the fixed design
// day, apparent solar time of the current hour, elevation and azimuth (from
// south, negative before noon), and the noon elevation.  Angles in the host's
// variables are degrees; d = deg2rad turns them into radians.
#include <cmath>

#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"
#include "procedures/elementary.h"
#include "procedures/remembered.h"

namespace vdi {
namespace syntclim {

namespace {
constexpr double kTwoPi = 6.2831854;
// The design day's terms (its day number), the latitude's and the noon
// declination's (parameters) are the same at every step of a day: their last
// values are kept, each under its argument's bits.
Remembered dayTerm[6], sinLatitude, cosLatitude, sinDeclination, cosDeclination, noonTerm;
}  // namespace

Remembered cosElevation;

double boundedAsin(double x) {
  // A sum of products of sines and cosines may pass 1 by a rounding step.
  if (x > 1.0) return em::asin(1.0);
  if (x < -1.0) return em::asin(-1.0);
  return em::asin(x);
}

double azimuthCosine(double numerator, double denominator) {
  if (numerator == 0.0 && denominator == 0.0) return 0.0;
  return numerator / denominator;
}

void sunPosition(const double* realPars, double* ownVars, double* localVars) {
  const double d = realPars[par::deg2rad];
  const double toDegrees = realPars[par::rad2deg];
  const double lat = realPars[par::Lat];

  // Declination and equation of time (minutes) of the design day.
  const double jPrime = localVars[loc::JPrime];
  const double delta = 0.3948 - 23.2559 * remembered<em::cos>(dayTerm[0], (jPrime + 9.1) * d) -
                       0.3915 * remembered<em::cos>(dayTerm[1], (2.0 * jPrime + 5.4) * d) -
                       0.1764 * remembered<em::cos>(dayTerm[2], (3.0 * jPrime + 26.0) * d);
  const double zgl = 0.0066 + 7.3525 * remembered<em::cos>(dayTerm[3], (jPrime + 85.9) * d) +
                     9.9359 * remembered<em::cos>(dayTerm[4], (2.0 * jPrime + 108.9) * d) +
                     0.3387 * remembered<em::cos>(dayTerm[5], (3.0 * jPrime + 105.2) * d);
  localVars[loc::delta] = delta;
  localVars[loc::zgl] = zgl;

  // Solar time: the hour runs one ahead of the clock, hence the - 1.
  const double moz =
      (realPars[par::LongTimezone] - realPars[par::Long]) * 4.0 / 60.0 + localVars[loc::Hour];
  localVars[loc::MOZ] = moz;
  const double solTime = zgl / 60.0 + moz - 1.0;
  localVars[loc::SolTime] = solTime;
  double solarTime = solTime;
  if (solTime < 0.0) {
    solarTime = solTime + 24.0;
  } else if (solTime > 24.0) {
    solarTime = solTime - 24.0;
  }
  ownVars[own::SolarTime] = solarTime;

  // Elevation and azimuth.
  const double omega = (solarTime - 12.0) * 15.0 * d;
  localVars[loc::Omega] = omega;
  // Each sine and cosine of the latitude and declination is formed once.
  const double sinLat = remembered<em::sin>(sinLatitude, lat * d);
  const double cosLat = remembered<em::cos>(cosLatitude, lat * d);
  const double sinDelta = remembered<em::sin>(sinDeclination, delta * d);
  const double cosDelta = remembered<em::cos>(cosDeclination, delta * d);
  const double sinElev = sinLat * sinDelta + em::cos(omega) * cosDelta * cosLat;
  localVars[loc::SinElevSun] = sinElev;
  const double h = boundedAsin(sinElev) * toDegrees;
  ownVars[own::ElevSun] = h;
  const double cosAz = azimuthCosine(sinElev * sinLat - sinDelta, cosLat * remembered<em::cos>(cosElevation, h * d));
  ownVars[own::CosAzimutSun] = cosAz;
  double azimuth;
  if (cosAz < -1.0) {
    azimuth = 180.0;
  } else if (cosAz > 1.0) {
    azimuth = 0.0;
  } else {
    azimuth = em::acos(cosAz) * toDegrees;
    if (solarTime < 12.0) azimuth = -azimuth;
  }
  ownVars[own::AzimutSun] = azimuth;

  // Noon elevation of the design day from a declination in radians.
  const double declination =
      23.45 * d *
      remembered<em::sin>(noonTerm, (realPars[par::solPosDayInYear] + 284.5) * kTwoPi / 365.0);
  localVars[loc::Declination] = declination;
  ownVars[own::ElevSunMax] = declination * toDegrees + (90.0 - lat);
}

}  // namespace syntclim
}  // namespace vdi
