/*
 * Gives the integration tests one shared copy of the built model library and runs driver programs
 * through the shell. The library is loaded by its configured path and initialised on first use;
 * missingModels and preparedInstance both look models up in that one LibraryModels. Each program
 * run sends its output and errors to numbered files in a scratch folder made once per process,
 * read back after the shell returns; scratchFile writes into the same folder.
 */
#include "tests/integration/integration_host.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vdi_integration {

namespace {
// A file that cannot be opened yields an empty string rather than an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string scratchFolder() {
  // If mkdtemp fails the files go straight into /tmp.
  static const std::string folder = [] {
    char pattern[] = "/tmp/vdi_integration_XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made != nullptr ? made : "/tmp");
  }();
  return folder;
}
}  // namespace

const vdi_driver::LibraryModels& libraryModels() {
  // Function-local statics load and init the library once; the model list is built from it
  // afterwards, and both live until exit.
  static const vdi_driver::HostLibrary library = [] {
    vdi_driver::HostLibrary l = vdi_driver::loadHostLibrary(VDI_LIBRARY_PATH);
    l.init();
    return l;
  }();
  static const vdi_driver::LibraryModels models(library);
  return models;
}

std::vector<std::string> missingModels(int chain) {
  std::vector<std::string> missing;
  for (int r = 0; r < vdi_driver::kRoleCount; ++r) {
    const int64_t index = vdi_driver::chainModelIndex(chain, static_cast<vdi_driver::Role>(r));
    if (libraryModels().find(index) == nullptr) missing.push_back("model " + std::to_string(index));
  }
  return missing;
}

vdi_driver::DayOptions chainOptions(int chain) {
  vdi_driver::DayOptions o;
  o.chain = chain;
  o.climateFile = VDI_DEFAULT_CLIMATE;
  return o;
}

std::unique_ptr<vdi_driver::ModelInstance> preparedInstance(const vdi_driver::DayOptions& options,
                                                            vdi_driver::Role role,
                                                            const vdi_driver::ParameterValues& changes) {
  vdi_driver::InstanceSetup setup = vdi_driver::chainInstance(role, options);
  for (const auto& change : changes) {
    bool replaced = false;
    for (auto& p : setup.parameters) {
      // Every parameter with the changed name is replaced; a name not found is appended.
      if (p.first == change.first) {
        p.second = change.second;
        replaced = true;
      }
    }
    if (!replaced) setup.parameters.push_back(change);
  }
  const vdi_driver::ModelDefinition& d = libraryModels().require(setup.modelIndex, setup.label);
  auto instance = std::make_unique<vdi_driver::ModelInstance>(libraryModels().library(), d, setup.label);
  instance->prepare(setup.sizes, setup.parameters);
  return instance;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments) {
  // The counter gives each run its own .out and .err files within the process.
  static int serial = 0;
  const std::string base = scratchFolder() + "/run" + std::to_string(++serial);
  std::string command = "'" + program + "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " >'" + base + ".out' 2>'" + base + ".err'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  // exitStatus stays -1 when system fails or the child does not exit normally.
  if (status != -1 && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  run.out = readFile(base + ".out");
  run.err = readFile(base + ".err");
  return run;
}

ProgramRun runDayProgram(const std::vector<std::string>& arguments) {
  return runProgram(VDI_DAY_PROGRAM, arguments);
}

std::string scratchFile(const std::string& name, const std::string& text) {
  const std::string path = scratchFolder() + "/" + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is returned.
  std::ofstream(path) << text;
  return path;
}

}  // namespace vdi_integration
