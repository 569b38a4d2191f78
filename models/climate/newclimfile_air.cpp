// NEWVDI2078CLIMATEFILE's air: the record passed on, the humidity ratio, the
// ground and sky temperatures and the wind at the site height.
#include <cmath>

#include "models/climate/climate_file_positions.h"
#include "models/climate/climate_file_shared.h"
#include "models/climate/newclimfile_steps.h"
#include "procedures/elementary.h"
#include "procedures/moist_air.h"
#include "procedures/poly.h"

namespace vdi {
namespace newclimfile {

namespace {

// The record's link pressures are counted from this absolute pressure.
constexpr double kLinkPressureBase = 100000.0;

// Cloud correction of the clear-sky emissivity, in rising powers of the cloud
// fraction.
constexpr int64_t kCloudTerms = 4;
constexpr double kCloudCoefficients[kCloudTerms] = {1.0, 0.224, -0.35, 0.28};

// Below this TSkyModel the sky temperature comes from dTAirSky.
constexpr double kClarkAllenFrom = 1.5;

}  // namespace

void passThrough(const double* inputs, double* ownVars) {
  ownVars[own::PAir2] = inputs[in::PAir];
  ownVars[own::TAir2] = inputs[in::TAir];
  ownVars[own::XAir2] = inputs[in::XAir];
  ownVars[own::IDirNorm2] = inputs[in::IDirNorm];
  ownVars[own::IDiffHor2] = inputs[in::IDiffHor];
  ownVars[own::SkyCover2] = inputs[in::SkyCover];
}

void humidity(const double* inputs, double* ownVars, double* localVars) {
  const double pSat = satVapPress(&inputs[in::TAir]);
  localVars[loc::PSat] = pSat;
  const double pVap = pSat * inputs[in::RelHum] / 100.0;
  localVars[loc::PVap] = pVap;
  const double pressure = inputs[in::PAir] + kLinkPressureBase;
  ownVars[own::HumAir] = humRatioFromPVap(&pressure, &pVap);
}

double cloudCorrection(double n) { return polyEval(&kCloudTerms, kCloudCoefficients, &n); }

double skyTemperature(double tSkyModel, double tAir, double skyCover, double pVap,
                      double dTAirSky) {
  const double fromDifference = tAir - dTAirSky;
  if (tSkyModel < kClarkAllenFrom || skyCover < 0.0) return fromDifference;
  const double f = cloudCorrection(skyCover / 100.0);
  // Where the emissivity has no real fourth root the given difference stands
  // in: a dew point that is not a number, or a product that is not positive
  // (dry air, RelHum 0, has its dew point at the procedure's lowest
  // temperature, -200 degC, where the clear-sky emissivity is negative).
  const double dewPoint = dewPointFromPVap(&pVap);
  if (!std::isfinite(dewPoint)) return fromDifference;
  const double clearSky =
      0.787 + 0.764 * em::log(dewPoint / climate_file::kKelvinOffset + 1.0);
  const double emissivity = clearSky * f;
  if (!(emissivity > 0.0)) return fromDifference;
  return (tAir + climate_file::kKelvinOffset) * em::pow(emissivity, 0.25) -
         climate_file::kKelvinOffset;
}

void siteWind(double windCoeff, double deg2rad, double rad2deg, const double* inputs,
              double* ownVars) {
  const double windVelRef = inputs[in::WindVelRef];
  if (windVelRef < 0.0) {
    // The record gives the components of the air's velocity.
    const double windX = inputs[in::WindX];
    const double windY = inputs[in::WindY];
    ownVars[own::WindX2] = windCoeff * windX;
    ownVars[own::WindY2] = windCoeff * windY;
    // The bearing the wind comes from is opposite to its velocity.
    ownVars[own::WindDir2] = std::fmod(rad2deg * em::atan2(-windX, -windY) + 720.0, 360.0);
    const double speed = std::sqrt(windX * windX + windY * windY);
    ownVars[own::WindVRef2] = speed;
    ownVars[own::WindVel2] = windCoeff * speed;
    return;
  }
  // Speed and the bearing it comes from.
  const double windVel = windCoeff * windVelRef;
  const double bearing = deg2rad * inputs[in::WindDir];
  ownVars[own::WindVel2] = windVel;
  ownVars[own::WindX2] = -windVel * em::sin(bearing);
  ownVars[own::WindY2] = -windVel * em::cos(bearing);
  ownVars[own::WindDir2] = inputs[in::WindDir];
  ownVars[own::WindVRef2] = windVelRef;
}

}  // namespace newclimfile
}  // namespace vdi
