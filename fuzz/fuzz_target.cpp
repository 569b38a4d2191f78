// libFuzzer target over the sweep's calls: the fuzzer's bytes choose the model
// and every size, value and mode of one sweep case; any finding (a changed
// guard word, a wrong or missing message, a non-finite output within bounds,
// an inconsistent Jacobian) stops the run, as does whatever the sanitizers see.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/sweep/sweep_exceptions.h"
#include "tests/sweep/sweep_harness.h"

namespace {

const vdi_sweep::Entries& library() { return vdi_sweep::loadLibrary(VDI_LIBRARY_PATH); }

void stopOn(const std::vector<std::string>& findings) {
  if (findings.empty()) return;
  for (const std::string& f : findings) std::fprintf(stderr, "%s\n", f.c_str());
  std::abort();
}

const std::vector<vdi_sweep::ModelShape>& models() {
  static const std::vector<vdi_sweep::ModelShape> shapes = [] {
    std::vector<std::string> findings;
    std::vector<vdi_sweep::ModelShape> found = vdi_sweep::discoverModels(library(), findings);
    stopOn(findings);
    return found;
  }();
  return shapes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  models();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<vdi_sweep::ModelShape>& shapes = models();
  if (shapes.empty()) return 0;
  vdi_sweep::ByteSource source(data, size);
  const vdi_sweep::ModelShape& model = shapes[source.below(shapes.size())];
  // Smaller blocks than the sweep's keep the fuzzer's rate up; larger sizes
  // still run through the calls that touch no sized array.
  static const vdi_sweep::SweepOptions options = [] {
    vdi_sweep::SweepOptions o = vdi_sweep::sweepOptions();
    o.blockCap = 600;
    return o;
  }();
  std::vector<std::string> findings;
  vdi_sweep::runCase(library(), model, source, options, findings);
  stopOn(findings);
  return 0;
}
