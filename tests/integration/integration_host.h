// The built library loaded by path through the host stand-in, as the day driver
// loads it, with every definition it offers; and the driver program run as a
// separate process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/chain_parameters.h"
#include "tools/design_day.h"
#include "tools/model_instance.h"

namespace vdi_integration {

const vdi_driver::LibraryModels& libraryModels();

// The models of a chain that the library does not offer, by type name.
std::vector<std::string> missingModels(int chain);

// A prepared instance of a chain's role, with the driver's sizes and
// parameters, changed by `changes` (parameter values by name).
std::unique_ptr<vdi_driver::ModelInstance> preparedInstance(
    const vdi_driver::DayOptions& options, vdi_driver::Role role,
    const vdi_driver::ParameterValues& changes = {});

struct ProgramRun {
  int exitStatus = -1;  // -1: the program did not exit normally
  std::string out, err;
};
// Runs the day driver with the arguments (each one word, no quoting needed).
ProgramRun runDayProgram(const std::vector<std::string>& arguments);
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments);

// A file of the given text in the test's scratch folder; returns its path.
std::string scratchFile(const std::string& name, const std::string& text);

vdi_driver::DayOptions chainOptions(int chain);

}  // namespace vdi_integration

// Skips a test whose chain needs models the library does not offer yet.
#define SKIP_UNLESS_CHAIN_OFFERED(chain)                                                   \
  do {                                                                                     \
    const std::vector<std::string> missing = vdi_integration::missingModels(chain);        \
    if (!missing.empty()) GTEST_SKIP() << "the library does not offer " << missing.front(); \
  } while (0)
