// A guarded sweep of the library's models through the five entry points, as a
// host drives them.  Every host array is sized exactly from the model's
// definition and its derived sizes and sits between guard words; each case
// draws sizes, parameters and inputs within their tabled bounds or outside
// them, runs preparation, evaluation and Jacobian, and lists what it finds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_standin/model_library.h"
#include "tests/sweep/sweep_arrays.h"

namespace vdi_sweep {

struct Entries {
  vdi_host::InitEntry init;
  vdi_host::DefEntry def;
  vdi_host::PrepEntry prep;
  vdi_host::ResEntry res;
  vdi_host::JacEntry jac;
};

// Loads the library from its path once and calls MOD_INIT.
const Entries& loadLibrary(const char* path);

// A default attribute triple as preparation mode 0 gives it.
struct Attribute {
  double start, lower, upper;
  int64_t lowerKind, upperKind;
};

// A size check as the model reports it: the first literal names the size, the
// second states the valid range.
struct SizeCheck {
  int64_t position;  // 0-based in intPars
  int64_t minimum, maximum;
  std::string firstLiteral, secondLiteral;
};

// What the host learns of a model once: its definition, its default attributes
// and the size checks it reports.
struct ModelShape {
  int64_t index = 0;
  std::string typeName;
  int64_t nBlocks = 0, nDerivedBlocks = 0, layoutLength = 0;
  int64_t nOwnVars[vdi_host::kMaxBlocks], nStateVars[vdi_host::kMaxBlocks],
      nInputs[vdi_host::kMaxBlocks], nDiscreteVars[vdi_host::kMaxBlocks],
      nLocalVars[vdi_host::kMaxBlocks], nLinks[vdi_host::kMaxBlocks],
      nRealPars[vdi_host::kMaxBlocks], nGivenPars[vdi_host::kMaxBlocks];
  std::vector<std::string> blockNames, variableNames, parameterNames;
  std::vector<int64_t> layout;
  bool residualForm = false;
  std::vector<Attribute> attributes;
  std::vector<SizeCheck> sizeChecks;

  int64_t sizeCount() const { return nBlocks - 1; }
  int64_t givenSizeCount() const { return nBlocks - 1 - nDerivedBlocks; }
  int64_t attributeCount() const { return static_cast<int64_t>(attributes.size()); }
};

// What a case drew, by name, for the conditions of the exceptions below.
class CaseView {
 public:
  virtual ~CaseView() = default;
  // Element i (0-based) of the real parameter of that name.
  virtual double parameter(const std::string& name, int64_t i = 0) const = 0;
  // The size of the named block (1 for CORE).
  virtual int64_t size(const std::string& blockName) const = 0;
};

// Outputs of a model that may be non-finite for finite inputs within their
// bounds, because its formulas give such a value there, under the condition
// that applies() states.
struct NonFiniteException {
  const char* typeName;
  const char* call;    // "MOD_RES", "MOD_PREP 2", "MOD_JAC 2"
  const char* output;  // the variable or parameter name, "*" for every output
  bool (*applies)(const CaseView&);
  const char* reason;
};

struct SweepOptions {
  // The most elements of one block the host allocates; a larger size is run
  // only through the calls that touch no sized array.
  int64_t blockCap = 4096;
  const NonFiniteException* exceptions = nullptr;
  int exceptionCount = 0;
};

// What the cases of one model reached, so that a sweep can show it is not
// vacuous.
struct SweepStats {
  int64_t cases = 0;
  int64_t withinBounds = 0;       // cases held to finite outputs through evaluation
  int64_t unallocatable = 0;      // cases with a size beyond the host's cap
  int64_t rangeMessages = 0;      // range messages checked
  int64_t evaluations = 0;
  int64_t jacobianEntries = 0;    // mode-1 entries checked
  int64_t fatalExits = 0;         // the derivative-scratch check leaving through throw0
};
SweepStats& sweepStats(int64_t modelIndex);

// Reads every model the library offers (found flag set) and checks its
// definition with exactly sized, guarded arrays.  Problems go to findings.
std::vector<ModelShape> discoverModels(const Entries& library, std::vector<std::string>& findings);

// Runs one case of the given model; findings are appended, each prefixed with
// the model's type name and the call.  With verbose set, the case's values are
// appended as well.
void runCase(const Entries& library, const ModelShape& model, Source& source,
             const SweepOptions& options, std::vector<std::string>& findings, bool verbose = false);

// The 400-character range message, built here independently of the library.
std::string expectedRangeMessage(const std::string& firstLiteral, int64_t value,
                                 const std::string& secondLiteral);

}  // namespace vdi_sweep
