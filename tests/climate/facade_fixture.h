// A facade model instance (VDI2078FACE, index 3, or VDI2078FACECLIMATEFILE,
// index 12) on the host stand-in.  Variables and parameters are found by the
// names the model's definition writes, so a test that sets "TAir" fills the
// input the host would connect as TAir.  Every array is sentinel-filled and
// carries guard words after its end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/model_records.h"

namespace facade_test {

constexpr double kSentinel = -7.25e77;
constexpr size_t kGuard = 4;

struct Routines {
  vdi::DefRoutine* def;
  vdi::PrepRoutine* prep;
  vdi::ResRoutine* res;
  vdi::JacRoutine* jac;
};
Routines routinesOf(int index);

// The host's view of one definition: names, counts, layout, defaults.
struct DefinitionView {
  explicit DefinitionView(int index);
  std::vector<std::string> variables, parameters;
  std::vector<int64_t> layout;
  int64_t coreOwn, coreInputs, coreLocals, coreLinks, coreRealPars;
  std::vector<int64_t> kinds;   // attribute kinds, 3 per entry
  std::vector<double> values;   // attribute values, 3 per entry
  // Position of a CORE name among the definition's variable names (0-based).
  int64_t variableNumber(const std::string& name) const;
  // The default start value of a variable or CORE real parameter by name.
  double startValue(const std::string& name) const;
  // The member slots of the link with this name (owned by CORE).
  std::vector<int64_t> linkMembers(const std::string& link) const;
};

struct Facade {
  Facade(int index, int64_t nWDir = 1, int64_t nLeak = 0);

  // Real parameters of CORE by name; the coefficient tables.
  double& par(const std::string& name);
  double* pCoeff() { return realPars.data() + view.coreRealPars; }
  double* pLeakCoeff() { return pCoeff() + (nWDir > 0 ? nWDir : 0); }
  // Preparation mode 2 (the angle constants).
  void prepare();

  double& in(const std::string& name);
  // An own variable or local by name, as the last evaluation left it.
  double out(const std::string& name) const;
  double leakPressure(int64_t j) const { return ownVars[static_cast<size_t>(view.coreOwn + j)]; }
  double leakCoeff(int64_t j) const { return localVars[static_cast<size_t>(view.coreLocals + j)]; }

  // One MOD_RES call through the model's routine.
  void evaluate();
  // Own variables and locals back to the sentinel.
  void clearOutputs();
  // Whether the guard words after each array are untouched.
  bool guardsIntact() const;

  int index;
  Routines routines;
  DefinitionView view;
  int64_t nWDir, nLeak;
  std::vector<int64_t> intPars;
  std::vector<double> realPars, inputs, ownVars, localVars, residuals, stateDerivs;
};

// Independent references.
double degrees(double radians);
double radians(double degrees);

}  // namespace facade_test
