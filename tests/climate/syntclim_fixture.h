// A VDI2078SYNTCLIM instance on the host stand-in: its real parameters at the
// default start values (derived ones by preparation mode 2), sentinel-filled
// own variables and locals, and one evaluation per call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/climate/syntclim.h"
#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"

namespace syntclim_test {

namespace own = vdi::syntclim::own;
namespace loc = vdi::syntclim::loc;
namespace par = vdi::syntclim::par;

// What the host's arrays hold before the model writes them.
constexpr double kSentinel = -7.25e77;

// Seconds since 1900-01-01 00:00 of a civil date and clock hour (proleptic
// Gregorian calendar, computed independently of the model).
double secondsSince1900(int year, int month, int day, double clockHour);

struct Syntclim {
  Syntclim();  // fresh stand-in host, default parameters

  // Sets a parameter and derives deg2rad, rad2deg, avgWindX, avgWindY anew.
  void set(int parameter, double value);
  // One MOD_RES call at time t with the two start flags.
  void evaluate(double t, int64_t flag2 = 0, int64_t flag3 = 0);
  // Fills own variables and locals with the sentinel.
  void clearOutputs();

  double own(int i) const { return ownVars[i]; }
  double local(int i) const { return localVars[i]; }

  std::vector<double> realPars, ownVars, localVars, residuals, inputs, stateDerivs;
  std::vector<int64_t> intPars;
};

// The default start value of every real parameter, in realPars order.
std::vector<double> defaultRealPars();

}  // namespace syntclim_test
