#include "tests/climate/climate_file_fixture.h"

#include <cmath>

#include "host_standin/standin_state.h"
#include "procedures/patm_cache_testing.h"
#include "tests/support/test_host.h"

namespace climate_file_test {

namespace newc = vdi::newclimfile;
namespace oldc = vdi::climfile;

// The start value is the first of each entry's three words; entry i's start sits at word 3i, so
// entry 2's start is word 6.
std::vector<double> startValues(vdi::PrepRoutine* prep, int entries) {
  std::vector<double> values(3 * static_cast<size_t>(entries), kSentinel);
  std::vector<int64_t> kinds(3 * static_cast<size_t>(entries), 0);
  const int64_t mode = 0;
  prep(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr, values.data());
  std::vector<double> starts(static_cast<size_t>(entries));
  for (int i = 0; i < entries; ++i) starts[i] = values[3 * static_cast<size_t>(i)];
  return starts;
}

std::vector<std::string> hostCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) calls.emplace_back(standinCall(i));
  return calls;
}

double storedSitePressure() {
  double value = std::nan("");
  // Reads one 8-byte double under this key; a zero return yields NaN, so a missing value cannot
  // pass for a stored one.
  return standinGlobRead(101325, &value, 8) != 0 ? value : std::nan("");
}

namespace {

std::vector<double> slice(const std::vector<double>& starts, int first, int count) {
  // No bounds check: callers pass ranges that lie inside starts.
  return std::vector<double>(starts.begin() + first, starts.begin() + first + count);
}

}  // namespace

// --- NEWVDI2078CLIMATEFILE ---

NewClimateFile::NewClimateFile()
    : ownVars(newc::own::kCount + kSpare, kSentinel),
      localVars(newc::loc::kCount + kSpare, kSentinel),
      residuals(newc::own::kCount + kSpare, kSentinel),
      stateDerivs(kSpare, kSentinel),
      intPars(kSpare, vdi_test::kSentinelInt) {
  // Host and cache reset first, so nothing from an earlier test affects the start values or the
  // mode-2 run.
  vdi_test::useFreshStandinHost();
  vdi::resetPAtmCacheForTesting();
  const int variables = newc::own::kCount + newc::in::kCount + newc::loc::kCount;
  const std::vector<double> starts =
      startValues(vdi::NEWVDI2078CLIMATEFILE_PREP, variables + newc::par::kCount);
  // In the attribute order, inputs follow directly after the own-variable entries.
  inputs = slice(starts, newc::own::kCount, newc::in::kCount);
  // Spare sentinel words behind the inputs let tests detect reads or writes past the end.
  inputs.resize(newc::in::kCount + kSpare, kSentinel);
  realPars = slice(starts, variables, newc::par::kCount);
  realPars.resize(newc::par::kCount + kSpare, kSentinel);
  set(newc::par::Lat, realPars[newc::par::Lat]);
  vdi_test::useFreshStandinHost();  // the call log starts empty
}

void NewClimateFile::set(int parameter, double value) {
  // The value is stored before mode 2 runs, so preparation sees it.
  realPars[parameter] = value;
  const int64_t mode = 2;
  vdi::NEWVDI2078CLIMATEFILE_PREP(&mode, nullptr, nullptr, nullptr, intPars.data(), nullptr,
                                  realPars.data());
}

void NewClimateFile::evaluate(double t) {
  // The host time is set before the call, so any time the model asks for is t.
  standinSetTime(t);
  vdi::NEWVDI2078CLIMATEFILE_RES(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 residuals.data(), realPars.data(), intPars.data(),
                                 ownVars.data(), inputs.data(), localVars.data(),
                                 stateDerivs.data());
}

void NewClimateFile::clearOutputs() {
  // Only own variables and locals are reset; residuals and state derivatives keep whatever earlier
  // calls left.
  ownVars.assign(ownVars.size(), kSentinel);
  localVars.assign(localVars.size(), kSentinel);
}

// --- VDI2078CLIMATEFILE ---

ClimateFile::ClimateFile()
    : ownVars(oldc::own::kCount + kSpare, kSentinel),
      localVars(kSpare, kSentinel),
      residuals(oldc::own::kCount + kSpare, kSentinel),
      stateDerivs(kSpare, kSentinel),
      intPars(kSpare, vdi_test::kSentinelInt) {
  vdi_test::useFreshStandinHost();
  vdi::resetPAtmCacheForTesting();
  // Only own variables and inputs come before the parameters here, because this model counts no
  // discrete or local variables.
  const int variables = oldc::own::kCount + oldc::in::kCount;
  const std::vector<double> starts =
      startValues(vdi::VDI2078CLIMATEFILE_PREP, variables + oldc::par::kCount);
  inputs = slice(starts, oldc::own::kCount, oldc::in::kCount);
  inputs.resize(oldc::in::kCount + kSpare, kSentinel);
  realPars = slice(starts, variables, oldc::par::kCount);
  realPars.resize(oldc::par::kCount + kSpare, kSentinel);
  set(oldc::par::Lat, realPars[oldc::par::Lat]);
  // Clears the log of calls made while the fixture was built.
  vdi_test::useFreshStandinHost();
}

void ClimateFile::set(int parameter, double value) {
  realPars[parameter] = value;
  const int64_t mode = 2;
  vdi::VDI2078CLIMATEFILE_PREP(&mode, nullptr, nullptr, nullptr, intPars.data(), nullptr,
                               realPars.data());
}

void ClimateFile::evaluate(double t) {
  standinSetTime(t);
  vdi::VDI2078CLIMATEFILE_RES(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              residuals.data(), realPars.data(), intPars.data(), ownVars.data(),
                              inputs.data(), localVars.data(), stateDerivs.data());
}

// Only own variables are reset, since localVars holds nothing but spare words.
void ClimateFile::clearOutputs() { ownVars.assign(ownVars.size(), kSentinel); }

}  // namespace climate_file_test
