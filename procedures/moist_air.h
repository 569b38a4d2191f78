// Moist-air properties: saturation pressure, humidity ratio, dew point, wet bulb,
// enthalpy and densities, with their derivative twins (suffix D).  Temperatures
// in degC, pressures in Pa absolute, humidity ratios in kg/kg.  Every argument is
// passed by address.
#pragma once

#include <cstdint>

namespace vdi {

// Saturation vapour pressure over ice below 0 degC and over water above, blended
// smoothly on -0.075..0.075 degC; clamped at -200 and 200 degC (NaN takes the
// upper clamp).
double satVapPress(const double* T);

}  // namespace vdi
