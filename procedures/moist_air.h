// Moist-air properties: saturation pressure, humidity ratio, dew point, wet bulb,
// enthalpy and densities.  Temperatures in degC, pressures in Pa absolute,
// humidity ratios in kg water per kg dry air, enthalpies in J per kg dry air,
// densities in kg/m3.  Every argument is passed by address.  The procedures with
// the suffix PAtm (and moistAirDensity, getPAtm) work at the cached site pressure
// (procedures/patm_cache.h).  The derivative twins are in moist_air_twins.h.
#pragma once

#include <cstdint>

namespace vdi {

// Saturation vapour pressure over ice below 0 degC and over water above, blended
// smoothly on -0.075..0.075 degC; clamped at -200 and 200 degC (NaN takes the
// upper clamp).
double satVapPress(const double* T);

// Humidity ratio of air at total pressure P holding the vapour pressure pv:
// 1e-4 when pv < 0 or P < 0, 0.62198 when pv >= P.
double humRatioFromPVap(const double* P, const double* pv);

// Temperature at which the saturation pressure equals pv (the dew point; with
// the total pressure in place of pv, the boiling temperature).  -200 for a
// vapour pressure at or below the saturation pressure at -200 degC.
double dewPointFromPVap(const double* pv);

// Dew point of air with humidity ratio x at pressure P; -999 when x < 1e-9.
double dewPointFromHumRatio(const double* x, const double* P);
double dewPointFromHumRatioPAtm(const double* x);

// Densities of moist air (per m3 of mixture) and of its dry-air part.
double moistAirDensity(const double* T, const double* x);
double moistAirDensityP(const double* T, const double* x, const double* P);
double dryAirDensity(const double* T, const double* x, const double* P);
double dryAirDensityPAtm(const double* T, const double* x);

// The cached site pressure (refreshed first).
double getPAtm();

// Enthalpy of moist air, and of saturated air at T.
double moistAirEnthalpy(const double* T, const double* x);
double satEnthalpy(const double* T, const double* P);
double satEnthalpyPAtm(const double* T);

// Inversions of the enthalpy.
double tempFromEnthalpy(const double* h, const double* x);
double humRatioFromEnthalpy(const double* T, const double* h);
// Temperature of saturated air at the site pressure with enthalpy h.
double satTempFromEnthalpy(const double* h);

// Relative humidity of air with humidity ratio x at pressure P, against the
// saturation pressure pws.
double relHumFromHumRatio(const double* P, const double* pws, const double* x);

// Wet-bulb temperature of air at T with humidity ratio x; never above T.
double wetBulbTemp(const double* T, const double* x, const double* P);
double wetBulbTempPAtm(const double* T, const double* x);

// Does nothing.
void emptyMoistAirRoutine();

}  // namespace vdi
