// One instance of a model with the host arrays a host keeps for it, sized from
// the definition and the derived sizes, prepared through MOD_PREP and evaluated
// through MOD_RES and MOD_JAC.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/host_library.h"
#include "tools/model_definition.h"

namespace vdi_driver {

// A place in one of the instance's variable arrays.
struct VarRef {
  enum Array { kOwn, kInput, kLocal };
  Array array = kOwn;
  int64_t index = 0;  // 0-based element of that array
};

// Given values of the size parameters, and parameter values by name (one value
// fills a whole array).
using SizeValues = std::vector<std::pair<std::string, int64_t>>;
using ParameterValues = std::vector<std::pair<std::string, std::vector<double>>>;

// A Jacobian as MOD_JAC lists it in mode 2.
struct JacobianList {
  int64_t count = 0;
  int64_t capacity = 0;
  std::vector<int64_t> rowCol;  // capacity rows by 2, column by column
  std::vector<double> values;   // capacity rows by 2: by the variable, by its rate
};

class ModelInstance {
 public:
  ModelInstance(const HostLibrary& library, const ModelDefinition& definition, std::string label);

  // MOD_PREP modes 0, 1 and 2: default attributes as start values and
  // parameter defaults, the given and derived sizes, the parameter values
  // given here, the derived parameters.  A message the host receives on the
  // way is a DriverError.
  void prepare(const SizeValues& sizes, const ParameterValues& parameters);

  // MOD_RES; a message the host receives is a DriverError.
  void evaluate();
  // MOD_JAC: the count of mode 0, and the list of mode 1 or 2 in room for
  // list.capacity entries (sized from that count).
  int64_t countJacobian();
  void jacobian(int64_t mode, JacobianList& list);

  const ModelDefinition& definition() const { return *definition_; }
  const std::string& label() const { return label_; }
  int64_t size(int64_t block) const { return sizes_.at(static_cast<size_t>(block - 1)); }

  // Variable (block, number, element), block and number 1-based as in links.
  VarRef resolve(int64_t block, int64_t number, int64_t element = 0) const;
  VarRef variable(const std::string& name, int64_t element = 0) const;
  double& operator[](VarRef ref);
  double operator[](VarRef ref) const;
  double& value(const std::string& name, int64_t element = 0) { return (*this)[variable(name, element)]; }
  double parameter(const std::string& name, int64_t element = 0) const;

  // The host arrays of the own variables, their residuals and the state
  // derivatives (the derivatives of the own variables stateIndices() names).
  double* ownVars() { return ownVars_.data(); }
  const double* residuals() const { return residuals_.data(); }
  double* stateDerivs() { return stateDerivs_.data(); }
  const std::vector<int64_t>& stateIndices() const { return stateIndices_; }
  int64_t ownVarCount() const { return nOwn_; }

 private:
  void checkMessages(const std::string& step) const;
  int64_t realParOffset(int64_t block, int64_t k) const;
  void allocate();
  void applyDefaults(const std::vector<double>& attributeValues);

  const HostLibrary* library_;
  const ModelDefinition* definition_;
  std::string label_;
  std::vector<int64_t> sizes_;  // sizes_[0] = 1 for CORE
  std::vector<int64_t> intPars_;
  std::vector<double> realPars_, ownVars_, inputs_, locals_, residuals_, stateDerivs_;
  std::vector<int64_t> stateIndices_;
  int64_t nOwn_ = 0, nInputs_ = 0, nLocals_ = 0, nReal_ = 0;
};

}  // namespace vdi_driver
