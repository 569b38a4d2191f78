// One chain of models run over a day through the entry points, as a host runs
// it: the assignment-form models evaluated in chain order, their links carried
// over, the window's and the wall's residuals solved by Newton iterations, the
// wall's state integrated by backward Euler steps of one hour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/chain_parameters.h"
#include "tools/climate_records.h"
#include "tools/host_library.h"
#include "tools/link_connection.h"
#include "tools/model_definition.h"
#include "tools/model_instance.h"

namespace vdi_driver {

// The definitions of every model the library offers, read once.
class LibraryModels {
 public:
  explicit LibraryModels(const HostLibrary& library);
  const HostLibrary& library() const { return *library_; }
  // Null when MOD_DEF answers found = 0.
  const ModelDefinition* find(int64_t index) const;
  // Throws ModelNotOffered, naming the chain, when the library lacks the model.
  const ModelDefinition& require(int64_t index, const std::string& purpose) const;

 private:
  const HostLibrary* library_;
  std::vector<std::unique_ptr<ModelDefinition>> definitions_;  // indices 1 to 12
};

struct HourRow {
  int hour = 0;                 // clock hour of the instant
  double airTemperature = 0.0;  // degC at the facade
  double skyTemperature = 0.0;  // degC
  double sunElevation = 0.0;    // deg
  double angleOfIncidence = 0.0;  // deg, of the sun on the facade
  double facadeDirect = 0.0;    // W/m2 direct irradiance on the facade
  double facadeTotal = 0.0;     // W/m2 direct, sky and ground diffuse on the facade
  double windowSolarGain = 0.0; // W transmitted through the window into the room
  double wallHeatToRoom = 0.0;  // W from the wall into the room
  int newtonIterations = 0;     // the most of the hour's solves
};

struct DayRun {
  std::string title;
  std::vector<HourRow> rows;
  int largestNewtonIterations = 0;
  int newtonSolves = 0;
};

// Simulation time (s from 1900-01-01 00:00) of an hour of a day of the run's
// year; days before 1 fall into the year before.
double simulationTime(int dayOfYear, double hour);

// Builds, prepares and connects the chain's instances, runs the warm-up days
// and the day, and returns the day's hourly rows.  Throws ModelNotOffered when
// a model of the chain is missing and DriverError on any other fault (a host
// message, a Newton solve that does not converge, a value that is not finite).
DayRun runDesignDay(const LibraryModels& models, const DayOptions& options);

}  // namespace vdi_driver
