// One model instance on the stand-in host, its host arrays laid out from the
// model's definition (MOD_DEF) and the sizes preparation mode 1 derives, filled
// with the attribute defaults (MOD_PREP mode 0), and called through the
// library's entry points as a host calls them.  For the benchmarks and the
// allocation test; every array is sized before any call, so a call itself
// does no allocation on this side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/library/library_definition.h"

namespace vdi_host {

class LibraryInstance {
 public:
  // `given` holds the given sizes in block order (CORE excluded); false from
  // ok() when the library does not offer the index or mode 1 refuses them.
  LibraryInstance(int64_t index, const std::vector<int64_t>& given);
  bool ok() const { return ok_; }
  const std::string& typeName() const { return d_.typeName; }

  // A variable (own, input, discrete or local) or a real parameter by its
  // name, element e (from 0) of its block; false when there is no such name.
  bool setVariable(const std::string& name, double value, int64_t e = 0);
  bool setParameter(const std::string& name, double value, int64_t e = 0);

  // The entry calls: MOD_PREP, MOD_RES, and MOD_JAC into arrays sized by the
  // count of the first mode-0 call.  jacobian returns the count it answers.
  void prepare(int64_t mode);
  void evaluate();
  int64_t jacobian(int64_t mode);
  bool residualForm() const { return jacCapacity_ > 0; }

  // The same calls made on a model routine directly (no entry point), for
  // the comparison of the entry points' dispatch with a direct call.
  template <typename Res>
  void evaluateWith(Res* res) {
    int64_t unused = 0;
    res(&unused, &unused, &unused, &unused, &unused, &unused, residuals_.data(), realPars_.data(),
        intPars_.data(), ownVars_.data(), inputs_.data(), localVars_.data(), stateDerivs_.data());
  }
  template <typename Jac>
  int64_t jacobianWith(Jac* jac, int64_t mode) {
    int64_t unused = 0, count = 0;
    const int64_t ownVarCount = static_cast<int64_t>(ownVars_.size());
    const int64_t capacity = mode == 0 ? 0 : jacCapacity_;
    jac(&unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused, values_.data(),
        &unused, realPars_.data(), intPars_.data(), &unused, inputs_.data(), &unused,
        localVars_.data(), &mode, &capacity, &count, rowCol_.data());
    return count;
  }

  std::vector<double>& ownVars() { return ownVars_; }
  std::vector<double>& inputs() { return inputs_; }
  std::vector<double>& residuals() { return residuals_; }
  std::vector<double>& realPars() { return realPars_; }
  std::vector<double>& jacobianValues() { return values_; }

 private:
  struct Place {
    std::vector<double>* array;
    int64_t offset, size;
  };
  bool place(const std::string& name, bool parameter, Place* p);

  int64_t index_;
  Definition d_;
  bool ok_ = false;
  int64_t size_[kMaxBlocks] = {};
  std::vector<int64_t> intPars_, rowCol_;
  std::vector<double> realPars_, ownVars_, inputs_, localVars_, stateDerivs_, residuals_, values_;
  std::vector<std::string> variableNames_, parameterNames_;
  std::vector<Place> variablePlaces_, parameterPlaces_;
  int64_t jacCapacity_ = 0;
};

}  // namespace vdi_host
