// The two model chains of the design-day run and the instances' sizes and
// parameters: one facade with one window behind an external blind, and one
// wall, at a site in central Germany.
#pragma once

#include <cstdint>
#include <string>

#include "tools/model_instance.h"

namespace vdi_driver {

struct DayOptions {
  int chain = 1;                  // 1: design-day climate; 2: climate-file records
  double facadeAzimuth = 180.0;   // compass bearing of the facade's outward normal, deg
  double facadeSlope = 90.0;      // tilt from the horizontal, deg (90 vertical)
  int day = 196;                  // day of the year (non-leap calendar), 196 = 15 July
  double roomTemperature = 24.0;  // degC, held on the room side of window and wall
  int warmupDays = 3;             // days run before the reported one, for the wall's state
  std::string climateFile;        // records of chain 2
};

// Site pressure, Pa: what the host's global store holds under the key 101325.
constexpr double kSitePressure = 101325.0;
// The link pressures count from this value.
constexpr double kLinkPressureBase = 100000.0;

enum Role { kClimate, kFacade, kShading, kWindow, kWall, kRoleCount };

struct InstanceSetup {
  int64_t modelIndex;
  std::string label;
  SizeValues sizes;
  ParameterValues parameters;
};

InstanceSetup chainInstance(Role role, const DayOptions& options);

// The chain's model indices and a title naming them.
int64_t chainModelIndex(int chain, Role role);

}  // namespace vdi_driver
