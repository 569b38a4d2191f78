/*
 * Builds the five-model chain for the design-day or climate-file run and steps it hour by hour
 * through the warm-up days and the reported day. DayChain creates and prepares the instances from
 * chainInstance and connects their links in chain order. Each step sets the host time, feeds the
 * hour's climate record for chain 2, and evaluates climate, facade and shading in turn, with link
 * transfers in between. It then solves the window and the wall by Newton iterations. The wall's
 * state values pass from each step to the next, so steps must run in time order, with only the
 * first flagged. runDesignDay keeps only the reported day's rows.
 */
#include "tools/design_day.h"

#include <cmath>
#include <array>
#include <cstdio>

#include "host_standin/standin_control.h"
#include "tools/driver_error.h"
#include "tools/newton_solver.h"

namespace vdi_driver {

namespace {

// The run's year, a common year: days from 1900-01-01 to its 1 January.
constexpr int kYear = 2026;
// A count of whole days. simulationTime adds dayOfYear - 1 to it before converting to seconds.
constexpr double kDaysBeforeYear = 126 * 365 + 31;  // 1900 to 2025, with the 31 leap days 1904 to 2024
constexpr double kHour = 3600.0;
// Key of the site pressure in the host's global store.
constexpr int64_t kSitePressureKey = 101325;

// Indexed by model index 1 to 12. Entry 0, the empty name, is used in require's message for an
// index outside that range.
const char* const kModelNames[13] = {
    "",        "VDI2078SYNTCLIM", "VDI2078CLIMATEFILE", "VDI2078FACE",  "VDI2078SHADE_A",
    "VDI2078SHADE_C", "VDIWIND6", "VDIWALL", "VDIWALLSYM", "NEWVDI2078CLIMATEFILE",
    "VDISHADECF_A", "VDISHADECF_C", "VDI2078FACECLIMATEFILE"};

// Days before day 1 have no calendar date and are named by their distance: day 0 is "warm-up day 1
// before day 1", day -1 is "warm-up day 2". step also uses this text to tell whether an error
// message already names the time.
std::string when(int day, int hour, bool warmup) {
  int month = 0, dayOfMonth = 0;
  char text[64];
  if (day < 1) {
    std::snprintf(text, sizeof text, "%02d:00 of the warm-up day %d before day 1", hour, 1 - day);
    return text;
  }
  monthAndDay(day, month, dayOfMonth);
  std::snprintf(text, sizeof text, "%02d:00 on %d-%02d-%02d%s", hour, kYear, month, dayOfMonth,
                warmup ? " (warm-up)" : "");
  return text;
}

// The chain's instances and their connections.
class DayChain {
 public:
  // Reads the records for chain 2, then creates and prepares the instances and connects their
  // links. It throws DriverError or ModelNotOffered.
  DayChain(const LibraryModels& models, const DayOptions& options);
  void step(int day, int hour, bool first, bool warmup, HourRow& row);
  std::string title;
  // solves counts converged Newton solves, two per step: the window and the wall.
  int largestIterations = 0, solves = 0;

 private:
  void checkFinite(ModelInstance& m, const std::string& at);
  int solve(ModelInstance& m, const std::vector<double>& previous, double timeStep, const std::string& at);

  DayOptions options_;
  std::vector<std::unique_ptr<ModelInstance>> instances_;
  // Non-owning pointers into instances_.
  ModelInstance *climate_, *facade_, *shading_, *window_, *wall_;
  // step uses these by position: 0 to 2 leave the climate model, 3 and 4 leave the facade, and 5
  // runs from shading to window.
  std::vector<LinkConnection> links_;  // in chain order
  // Only the reported day's records are kept, and step indexes them by hour alone, so warm-up days
  // repeat that day's weather.
  std::array<ClimateRecord, 24> records_{};
  std::vector<double> wallStates_;
};

DayChain::DayChain(const LibraryModels& models, const DayOptions& o) : options_(o) {
  const std::string chain = "chain " + std::to_string(o.chain);
  // The records first: a fault in the user's file is reported before anything else.
  if (o.chain == 2) records_ = recordsOfDay(readClimateRecords(o.climateFile), o.climateFile, o.day);
  ModelInstance* roles[kRoleCount];
  title = chain + ":";
  for (int r = 0; r < kRoleCount; ++r) {
    // chainInstance depends only on role and options, so the second loop below calls it again
    // rather than keeping these setups.
    InstanceSetup setup = chainInstance(static_cast<Role>(r), o);
    const ModelDefinition& d = models.require(setup.modelIndex, chain);
    instances_.push_back(std::make_unique<ModelInstance>(models.library(), d, setup.label));
    roles[r] = instances_.back().get();
    // The title takes the form "chain N: climate -> facade -> shading -> window, with wall", using
    // each definition's type name.
    title += (r == 0 ? " " : (r == kWall ? ", with " : " -> ")) + d.typeName;
  }
  climate_ = roles[kClimate];
  facade_ = roles[kFacade];
  shading_ = roles[kShading];
  window_ = roles[kWindow];
  wall_ = roles[kWall];

  // The host's global store holds the site pressure; the climate-file model
  // publishes its own in preparation mode 2.
  if (o.chain == 1) standinGlobPut(kSitePressureKey, kSitePressure);
  // Preparation comes before connectLinks, which builds each connection from the instances'
  // layouts.
  for (int r = 0; r < kRoleCount; ++r) {
    InstanceSetup setup = chainInstance(static_cast<Role>(r), o);
    roles[r]->prepare(setup.sizes, setup.parameters);
  }

  // Links between the chain's models, from their layouts, in chain order.
  links_.push_back(connectLinks(*climate_, "DataOut", *facade_, "ClimIn"));
  links_.push_back(connectLinks(*climate_, "SunTime", *shading_, "SunTime"));
  links_.push_back(connectLinks(*climate_, "SunPosition", *window_, "SunPosition"));
  links_.push_back(connectLinks(*facade_, "Out2Wind", *shading_, "Ambient"));
  links_.push_back(connectLinks(*facade_, "VelLink", *window_, "VelLink"));
  links_.push_back(connectLinks(*shading_, "VDIFacs", *window_, "VDIFacs"));

  // Terminals the host holds: the blind's control enabled, the window's own
  // shading schedule off, the ground reflectance of the climate-file facade.
  (*shading_)[linkMember(*shading_, "Control", 0)] = 1.0;
  (*window_)[linkMember(*window_, "CtrlShading", 0)] = 0.0;
  if (o.chain == 2) (*facade_)[linkMember(*facade_, "ReflGrdLink", 0)] = 0.2;
}

// Scans the own variables for NaN or infinity. To name the offending value, it searches block 1's
// variables for the one that resolves to that own-variable index, and otherwise falls back to "own
// variable n", counted from 1.
void DayChain::checkFinite(ModelInstance& m, const std::string& at) {
  for (int64_t i = 0; i < m.ownVarCount(); ++i) {
    if (!std::isfinite(m.ownVars()[i])) {
      const ModelDefinition& d = m.definition();
      std::string name = "own variable " + std::to_string(i + 1);
      for (int64_t k = 1; k <= d.variablesOf(0); ++k) {
        const VarRef v = m.resolve(1, k);
        if (v.array == VarRef::kOwn && v.index == i) name = d.variableName(1, k);
      }
      char value[32];
      std::snprintf(value, sizeof value, "%g", m.ownVars()[i]);
      throw DriverError(m.label() + " (" + d.typeName + ") gave " + name + " = " + value + " at " + at);
    }
  }
}

// An empty previous vector with timeStep 0 asks for a steady solution. Non-convergence throws with
// newtonFailure's message.
int DayChain::solve(ModelInstance& m, const std::vector<double>& previous, double timeStep,
                    const std::string& at) {
  const NewtonResult r = solveResiduals(m, previous, timeStep);
  if (!r.converged) throw DriverError(newtonFailure(m, at, r));
  ++solves;
  if (r.iterations > largestIterations) largestIterations = r.iterations;
  return r.iterations;
}

void DayChain::step(int day, int hour, bool first, bool warmup, HourRow& row) {
  const std::string at = when(day, hour, warmup);
  try {
    // Time and start flags are set before any evaluation of this hour.
    standinSetTime(simulationTime(day, hour));
    standinSetStartFlags(first ? 1 : 0, 0);

    if (options_.chain == 2) {
      // The record of the hour into DataIn, as the host's climate source.
      const ClimateRecord& r = records_[static_cast<size_t>(hour)];
      ModelInstance& c = *climate_;
      // The pressure is given relative to kLinkPressureBase: 101325 - 100000 = 1325.
      c.value("PAir") = kSitePressure - kLinkPressureBase;
      c.value("TAir") = r.tAir;
      c.value("RelHum") = r.relHum;
      c.value("WindDir") = r.windDir;
      c.value("WindVelRef") = r.windVel;
      c.value("WindX") = 0.0;
      c.value("WindY") = 0.0;
      c.value("IDirNorm") = r.iDirNorm;
      c.value("IDiffHor") = r.iDiffHor;
      c.value("SkyCover") = r.skyCover;
    }
    climate_->evaluate();
    checkFinite(*climate_, at);
    // Links 0 to 2 carry the climate outputs to facade, shading and window. They must follow the
    // climate evaluation and precede the facade's.
    for (size_t k = 0; k < 3; ++k) links_[k].transfer();
    facade_->evaluate();
    checkFinite(*facade_, at);
    links_[3].transfer();
    links_[4].transfer();
    shading_->evaluate();
    checkFinite(*shading_, at);
    // The shading factors reach the window only after the shading evaluation.
    links_[5].transfer();

    // The host's side of the window: the shaded radiation on side A, none from
    // the room, the outdoor air at side A and the room at side B.
    const int64_t bands = window_->size(2);
    // One entry per element of the window's size(2); the shading model's outputs are read at the
    // same indices.
    for (int64_t i = 0; i < bands; ++i) {
      window_->value("RADirIn", i) = shading_->value("QDir_out", i);
      window_->value("RADiffIn", i) = shading_->value("QDifOut", i);
      window_->value("RBDirIn", i) = 0.0;
      window_->value("RBDiffIn", i) = 0.0;
    }
    // The facade's outdoor temperature feeds both outside terminals, and the room temperature
    // feeds both inside terminals.
    const double outdoor = (*facade_)[linkMember(*facade_, "Out2TQWin", 0)];
    (*window_)[linkMember(*window_, "TQOutside", 0)] = outdoor;
    (*window_)[linkMember(*window_, "TQOutBackCv", 0)] = outdoor;
    (*window_)[linkMember(*window_, "TQInside", 0)] = options_.roomTemperature;
    (*window_)[linkMember(*window_, "TQInBackCv", 0)] = options_.roomTemperature;
    const int windowIterations = solve(*window_, {}, 0.0, at);

    // The wall between the facade's outdoor air and the room: from the steady
    // state at the first hour, then one backward Euler step per hour.
    (*wall_)[linkMember(*wall_, "Term_a", 0)] = (*facade_)[linkMember(*facade_, "Out2Wall", 0)];
    (*wall_)[linkMember(*wall_, "Term_b", 0)] = options_.roomTemperature;
    // The first step solves for a steady state, with no previous states and time step 0. Later
    // steps pass the states saved after the previous hour and a time step of one hour.
    const int wallIterations = solve(*wall_, wallStates_, first ? 0.0 : kHour, at);
    wallStates_.clear();
    // The states are captured after each solve for the next step, in stateIndices order.
    for (int64_t s : wall_->stateIndices()) wallStates_.push_back(wall_->ownVars()[s]);

    row.hour = hour;
    row.airTemperature = facade_->value("TAirWal");
    row.skyTemperature = facade_->value("TSkyWal");
    row.sunElevation = climate_->value("ElevSun");
    row.angleOfIncidence = facade_->value("AngleIncFace");
    row.facadeDirect = facade_->value("IDirWal");
    // The total is direct plus sky diffuse plus ground diffuse irradiance on the facade.
    row.facadeTotal = row.facadeDirect + facade_->value("IDifSkyWal") + facade_->value("IDifGrdWal");
    row.windowSolarGain = window_->value("RBDirOut", 0) + window_->value("RBDiffOut", 0);
    // The table reports the negative of the wall's Qb.
    row.wallHeatToRoom = -wall_->value("Qb");
    // The row records the larger of the two solves' iteration counts.
    row.newtonIterations = windowIterations > wallIterations ? windowIterations : wallIterations;
  } catch (const StandinThrow0&) {
    throw DriverError("a model left through the host's throw0 at " + at + ": " + takeHostMessages());
  } catch (const DriverError& e) {
    // Messages that already contain this step's time text, such as those from checkFinite, are
    // rethrown unchanged; any other gets the time appended once.
    const std::string what = e.what();
    if (what.find(at) != std::string::npos) throw;
    throw DriverError(what + " (at " + at + ")");
  }
}

}  // namespace

// All 12 definitions are read once here. A model the library does not offer leaves a null slot, so
// slot index - 1 always matches the model index.
LibraryModels::LibraryModels(const HostLibrary& library) : library_(&library) {
  for (int64_t index = 1; index <= 12; ++index) {
    auto d = std::make_unique<ModelDefinition>();
    if (readDefinition(library, index, *d)) {
      definitions_.push_back(std::move(d));
    } else {
      definitions_.push_back(nullptr);
    }
  }
}

// An index outside 1 to 12 returns null, just as a model that is not offered does.
const ModelDefinition* LibraryModels::find(int64_t index) const {
  if (index < 1 || index > 12) return nullptr;
  return definitions_[static_cast<size_t>(index - 1)].get();
}

// The thrown ModelNotOffered carries the index as well as the message.
const ModelDefinition& LibraryModels::require(int64_t index, const std::string& purpose) const {
  const ModelDefinition* d = find(index);
  if (d == nullptr) {
    throw ModelNotOffered(purpose + " cannot run: the library does not offer " +
                              kModelNames[index >= 1 && index <= 12 ? index : 0] + " (model index " +
                              std::to_string(index) + ", MOD_DEF found 0)",
                          index);
  }
  return *d;
}

// hour is a double, so fractional hours are allowed, and a day of year below 1 gives earlier
// times.
double simulationTime(int dayOfYear, double hour) {
  return (kDaysBeforeYear + (dayOfYear - 1)) * 86400.0 + hour * kHour;
}

// Runs warmupDays + 1 days: warmupDays 3 gives 96 steps and 24 reported rows. first is true only
// at hour 0 of the earliest day, so the wall starts from a steady state just once.
DayRun runDesignDay(const LibraryModels& models, const DayOptions& options) {
  DayChain chain(models, options);
  DayRun run;
  run.title = chain.title;
  bool first = true;
  for (int d = options.day - options.warmupDays; d <= options.day; ++d) {
    const bool warmup = d != options.day;
    for (int hour = 0; hour < 24; ++hour) {
      HourRow row;
      chain.step(d, hour, first, warmup, row);
      first = false;
      if (!warmup) run.rows.push_back(row);
    }
  }
  run.largestNewtonIterations = chain.largestIterations;
  run.newtonSolves = chain.solves;
  return run;
}

}  // namespace vdi_driver
