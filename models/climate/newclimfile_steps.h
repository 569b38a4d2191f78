// NEWVDI2078CLIMATEFILE's inner steps on the host's arrays (positions in
// climate_file_positions.h), in the order one evaluation runs them.
#pragma once

namespace vdi {
namespace newclimfile {

// --- Air, sky and wind (newclimfile_air.cpp) ---
// PAir2, TAir2, XAir2, IDirNorm2, IDiffHor2, SkyCover2 from the record.
void passThrough(const double* inputs, double* ownVars);
// PSat, PVap and HumAir from TAir, RelHum and the record's pressure (counted
// from 100000 Pa).
void humidity(const double* inputs, double* ownVars, double* localVars);
// The sky temperature: TAir - dTAirSky below TSkyModel 1.5 or without a cloud
// cover (skyCover < 0); otherwise the Clark and Allen sky from the dew point of
// pVap with the cloud correction, falling back to TAir - dTAirSky where the
// dew point is not finite or the emissivity product is not positive.
double skyTemperature(double tSkyModel, double tAir, double skyCover, double pVap,
                      double dTAirSky);
// The cloud correction 1 + 0.224 n - 0.35 n^2 + 0.28 n^3 of a cloud fraction n.
double cloudCorrection(double n);
// WindX2, WindY2, WindDir2, WindVel2, WindVRef2 at the site height: from the
// components when WindVelRef < 0, otherwise from speed and direction.
void siteWind(double windCoeff, double deg2rad, double rad2deg, const double* inputs,
              double* ownVars);

// --- Calendar, sun and event (newclimfile_sun.cpp) ---
// Seconds, DayFrom1901, DayInFourYears (from 1901 on) and DayInYear from the
// time t; a time before 1901, or one that is not finite, leaves
// DayInFourYears alone.
void calendarDay(double t, double* localVars);
// TimeHr, DayNr and Hour of DayInYear.
void calendarOfDay(double* localVars);
// Declination, equation of time, solar time, elevation and azimuth (from
// south, negative before solar noon) and the noon elevation.
void sunPosition(double lat, double longitude, double longTimezone, double deg2rad,
                 double rad2deg, double* ownVars, double* localVars);
// The solar time wrapped into 0..24 (24 itself stays).
double wrappedSolarTime(double solTime);
// (s - 12) min(s, 24 - s): zero at solar noon and, from both sides, at solar
// midnight; negative in the morning, positive in the afternoon.
double solarEventFunction(double solarTime);

}  // namespace newclimfile
}  // namespace vdi
