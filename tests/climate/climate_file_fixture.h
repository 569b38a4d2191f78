// Instances of the two climate-file models on the host stand-in: real
// parameters and inputs at their default start values (derived parameters by
// preparation mode 2), sentinel-filled own variables and locals with spare
// sentinel words behind them, and one evaluation per call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/climate/climate_file.h"
#include "models/climate/climate_file_positions.h"

namespace climate_file_test {

// What the host's arrays hold before the model writes them.
constexpr double kSentinel = -7.25e77;
// Words behind each array that no call may write.
constexpr int kSpare = 4;

// The default start values of a model's attribute entries (mode 0).
std::vector<double> startValues(vdi::PrepRoutine* prep, int entries);

// Host calls recorded since the last reset, in order.
std::vector<std::string> hostCalls();

// The value the host's global store holds under the site-pressure key, or NaN.
double storedSitePressure();

struct NewClimateFile {
  NewClimateFile();  // fresh stand-in host, default parameters and inputs

  // Sets a parameter and runs preparation mode 2 again.
  void set(int parameter, double value);
  // One MOD_RES call at time t (seconds since 1900-01-01 00:00).
  void evaluate(double t);
  void clearOutputs();

  double own(int i) const { return ownVars[i]; }
  double local(int i) const { return localVars[i]; }

  std::vector<double> realPars, inputs, ownVars, localVars, residuals, stateDerivs;
  std::vector<int64_t> intPars;
};

struct ClimateFile {
  ClimateFile();

  void set(int parameter, double value);
  void evaluate(double t = 0.0);
  void clearOutputs();

  double own(int i) const { return ownVars[i]; }

  std::vector<double> realPars, inputs, ownVars, localVars, residuals, stateDerivs;
  std::vector<int64_t> intPars;
};

}  // namespace climate_file_test
