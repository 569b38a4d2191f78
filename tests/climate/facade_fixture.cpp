#include "tests/climate/facade_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "models/climate/facades.h"
#include "procedures/patm_cache_testing.h"
#include "tests/support/test_host.h"

namespace facade_test {

// Index 3 selects VDI2078FACE; any other index selects the climate-file routines.
Routines routinesOf(int index) {
  if (index == 3) {
    return {vdi::VDI2078FACE_DEF, vdi::VDI2078FACE_PREP, vdi::VDI2078FACE_RES,
            vdi::VDI2078FACE_JAC};
  }
  return {vdi::VDI2078FACECLIMATEFILE_DEF, vdi::VDI2078FACECLIMATEFILE_PREP,
          vdi::VDI2078FACECLIMATEFILE_RES, vdi::VDI2078FACECLIMATEFILE_JAC};
}

DefinitionView::DefinitionView(int index) {
  vdi_test::DefinitionCapture def;
  def.call(routinesOf(index).def);
  using vdi_test::kInput;
  using vdi_test::kLink;
  using vdi_test::kLocal;
  using vdi_test::kOwn;
  using vdi_test::kReal;
  coreOwn = def.counts[kOwn][0];
  coreInputs = def.counts[kInput][0];
  coreLocals = def.counts[kLocal][0];
  coreLinks = def.counts[kLink][0];
  coreRealPars = def.counts[kReal][0];
  // The parameter-name list starts with the nBlocks - 1 non-CORE block names. nEntries counts
  // attribute triples: one per non-link variable and one per real parameter.
  int64_t nVariables = 0, nParameters = def.nBlocks - 1, nEntries = 0;
  for (int64_t b = 0; b < def.nBlocks; ++b) {
    const int64_t vars = def.counts[kOwn][b] + def.counts[kInput][b] +
                         def.counts[vdi_test::kDiscrete][b] + def.counts[kLocal][b];
    nVariables += vars + def.counts[kLink][b];
    nParameters += def.counts[kReal][b];
    nEntries += vars + def.counts[kReal][b];
  }
  for (int64_t i = 0; i < nVariables; ++i) variables.push_back(vdi_test::trimmed(def.variableName(i)));
  for (int64_t i = 0; i < nParameters; ++i) parameters.push_back(vdi_test::trimmed(def.parameterName(i)));
  layout.assign(def.linkLayout.begin(), def.linkLayout.begin() + def.layoutLength);
  kinds.assign(static_cast<size_t>(3 * nEntries), 0);
  values.assign(static_cast<size_t>(3 * nEntries), 0.0);
  const int64_t mode = 0;
  // Mode 0 fills every triple with its default, and the constructor sized both arrays to exactly
  // nEntries triples.
  routinesOf(index).prep(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr, values.data());
}

int64_t DefinitionView::variableNumber(const std::string& name) const {
  const auto at = std::find(variables.begin(), variables.end(), name);
  if (at == variables.end()) throw std::invalid_argument("no variable " + name);
  return at - variables.begin();
}

double DefinitionView::startValue(const std::string& name) const {
  const auto v = std::find(variables.begin(), variables.end(), name);
  if (v != variables.end()) {
    const int64_t i = v - variables.begin();
    return values[static_cast<size_t>(3 * i)];
  }
  // CORE's real parameters follow every variable's entry (links have none).
  const auto p = std::find(parameters.begin() + 3, parameters.end(), name);
  if (p == parameters.end()) throw std::invalid_argument("no parameter " + name);
  const int64_t nonLinkVariables = static_cast<int64_t>(values.size() / 3) -
                                   static_cast<int64_t>(parameters.size() - 3);
  return values[static_cast<size_t>(3 * (nonLinkVariables + (p - parameters.begin() - 3)))];
}

std::vector<int64_t> DefinitionView::linkMembers(const std::string& link) const {
  // Position among the CORE links. Each layout entry is three header words, its members and a
  // closing 0, and the loop skips linkIndex whole entries.
  const int64_t linkIndex = variableNumber(link) - (coreOwn + coreInputs + coreLocals);
  size_t at = 4;  // after the assignment-form header
  for (int64_t k = 0; k < linkIndex; ++k) {
    at += 3;
    while (layout[at] != 0) ++at;
    ++at;
  }
  std::vector<int64_t> members;
  // Collects the next entry's members, which are 1-based variable numbers, up to its closing 0.
  for (at += 3; layout[at] != 0; ++at) members.push_back(layout[at]);
  return members;
}

Facade::Facade(int index_, int64_t nWDir_, int64_t nLeak_)
    : index(index_), routines(routinesOf(index_)), view(index_), nWDir(nWDir_), nLeak(nLeak_) {
  vdi_test::useFreshStandinHost();
  vdi::resetPAtmCacheForTesting();
  intPars = {nWDir, nLeak, nWDir * nLeak};
  // Room for nWDir values and nWDir * nLeak values after the CORE parameters, each count clamped
  // at 0, followed by kGuard sentinels.
  const size_t tables = static_cast<size_t>(std::max<int64_t>(nWDir, 0) +
                                            std::max<int64_t>(nWDir * nLeak, 0));
  realPars.assign(static_cast<size_t>(view.coreRealPars) + tables + kGuard, kSentinel);
  for (int64_t p = 0; p < view.coreRealPars; ++p) {
    realPars[static_cast<size_t>(p)] = view.startValue(view.parameters[static_cast<size_t>(3 + p)]);
  }
  for (size_t t = 0; t < tables; ++t) realPars[static_cast<size_t>(view.coreRealPars) + t] = 0.0;
  inputs.assign(static_cast<size_t>(view.coreInputs) + kGuard, kSentinel);
  for (int64_t i = 0; i < view.coreInputs; ++i) {
    // Inputs follow the own variables in the numbering, so input i takes the start value of entry
    // coreOwn + i.
    inputs[static_cast<size_t>(i)] = view.values[static_cast<size_t>(3 * (view.coreOwn + i))];
  }
  clearOutputs();
  residuals.assign(kGuard, kSentinel);
  stateDerivs.assign(kGuard, kSentinel);
  // Runs after the buffers are filled, so the mode-2 angle constants overwrite the defaults in
  // realPars.
  prepare();
}

double& Facade::par(const std::string& name) {
  const auto p = std::find(view.parameters.begin() + 3, view.parameters.end(), name);
  // Only CORE real parameters can be set. For example, deg2rad maps to slot 6 in the climate-file
  // model.
  if (p == view.parameters.end() || p - view.parameters.begin() - 3 >= view.coreRealPars) {
    throw std::invalid_argument("no CORE parameter " + name);
  }
  return realPars[static_cast<size_t>(p - view.parameters.begin() - 3)];
}

void Facade::prepare() {
  const int64_t mode = 2;
  routines.prep(&mode, nullptr, nullptr, nullptr, intPars.data(), nullptr, realPars.data());
}

double& Facade::in(const std::string& name) {
  const int64_t i = view.variableNumber(name) - view.coreOwn;
  if (i < 0 || i >= view.coreInputs) throw std::invalid_argument("no input " + name);
  return inputs[static_cast<size_t>(i)];
}

double Facade::out(const std::string& name) const {
  const int64_t i = view.variableNumber(name);
  // Own variables come first and locals follow the inputs. Asking out for an input or a link
  // throws.
  if (i < view.coreOwn) return ownVars[static_cast<size_t>(i)];
  const int64_t l = i - view.coreOwn - view.coreInputs;
  if (l < 0 || l >= view.coreLocals) throw std::invalid_argument("no output " + name);
  return localVars[static_cast<size_t>(l)];
}

void Facade::evaluate() {
  routines.res(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, residuals.data(),
               realPars.data(), intPars.data(), ownVars.data(), inputs.data(), localVars.data(),
               stateDerivs.data());
}

void Facade::clearOutputs() {
  const size_t leaks = static_cast<size_t>(std::max<int64_t>(nLeak, 0));
  // One extra slot per leak in both buffers, refilled with sentinels on each call.
  ownVars.assign(static_cast<size_t>(view.coreOwn) + leaks + kGuard, kSentinel);
  localVars.assign(static_cast<size_t>(view.coreLocals) + leaks + kGuard, kSentinel);
}

bool Facade::guardsIntact() const {
  const auto tail = [](const std::vector<double>& v) {
    // Each buffer must still end in kGuard sentinels. residuals and stateDerivs consist only of
    // guards, so any write to them fails this check.
    for (size_t g = v.size() - kGuard; g < v.size(); ++g)
      if (v[g] != kSentinel) return false;
    return true;
  };
  return tail(realPars) && tail(inputs) && tail(ownVars) && tail(localVars) && tail(residuals) &&
         tail(stateDerivs);
}

// Full-precision pi, unlike the 3.1415927 behind the constants the preparation writes.
double degrees(double r) { return r * 180.0 / 3.14159265358979323846; }
double radians(double d) { return d * 3.14159265358979323846 / 180.0; }

}  // namespace facade_test
