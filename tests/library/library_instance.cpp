/*
 * Builds one model instance. It reads the definition and the mode-0 defaults, runs preparation
 * mode 1 on the given sizes, and derives each block's size from the result. It then allocates the
 * host arrays, fills them with defaults, and records where each named variable and parameter
 * lives. Preparation mode 2 and a counting-only MOD_JAC call follow to size the Jacobian arrays,
 * and ok_ is set only once all of this has succeeded. setVariable and setParameter write through
 * the recorded places, while prepare, evaluate and jacobian pass the same arrays to the entry
 * points.
 */
#include "tests/library/library_instance.h"

#include "tests/library/library_host.h"

namespace vdi_host {

namespace {

// The size of each block: 1 for CORE; a block named by two factors joined
// with "_" has arrays of their product; every other block its size parameter
// as it stands after preparation mode 1.
void blockSizes(const Definition& d, const std::vector<int64_t>& intPars, int64_t* size) {
  // Example: with blocks CORE, A of size 3, B of size 4 and A_B, the joined block gets 3 × 4 = 12;
  // if neither factor name matches any block, its size is 1.
  size[0] = 1;
  // intPars holds one size per block other than CORE, in block order, as mode 1 left it.
  for (int64_t b = 1; b < d.nBlocks; ++b) size[b] = intPars[static_cast<size_t>(b - 1)];
  for (int64_t b = 1; b < d.nBlocks; ++b) {
    const std::string name = d.blockName(b);
    const size_t join = name.find('_');
    if (join == std::string::npos) continue;
    int64_t product = 1;
    for (int64_t f = 1; f < d.nBlocks; ++f) {
      const std::string factor = d.blockName(f);
      if (factor == name.substr(0, join) || factor == name.substr(join + 1)) product *= size[f];
    }
    size[b] = product;
  }
}

}  // namespace

LibraryInstance::LibraryInstance(int64_t index, const std::vector<int64_t>& given)
    : index_(index) {
  if (!d_.read(index)) return;
  const Attributes a = readAttributes(index, 0);
  // At least one integer slot is kept, so data() points at storage even for a CORE-only model.
  intPars_.assign(static_cast<size_t>(d_.nBlocks > 1 ? d_.nBlocks - 1 : 1), 0);
  for (size_t s = 0; s < given.size() && s < intPars_.size(); ++s) intPars_[s] = given[s];
  // A one-slot real array serves the mode-1 call, which runs before the real parameter count is
  // known.
  realPars_.assign(1, 0.0);
  // Mode 1 may rewrite the given sizes in intPars, and the sizes derived below depend on that.
  prepare(1);
  blockSizes(d_, intPars_, size_);
  int64_t n[6] = {};  // own, inputs, discrete, locals, states, real parameters
  for (int64_t b = 0; b < d_.nBlocks; ++b) {
    // A negative or implausibly large size leaves ok_ false and the arrays unallocated.
    if (size_[b] < 0 || size_[b] > 100000) return;
    n[0] += d_.nOwnVars[b] * size_[b];
    n[1] += d_.nInputs[b] * size_[b];
    n[2] += d_.nDiscreteVars[b] * size_[b];
    n[3] += d_.nLocalVars[b] * size_[b];
    n[4] += d_.nStateVars[b] * size_[b];
    n[5] += d_.nRealPars[b] * size_[b];
  }
  // Every array gets at least one element, so data() is always a valid pointer.
  auto sized = [](int64_t count) { return static_cast<size_t>(count > 0 ? count : 1); };
  ownVars_.assign(sized(n[0]), 0.0);
  residuals_.assign(sized(n[0]), 0.0);
  inputs_.assign(sized(n[1]), 0.0);
  // Discrete variables and locals share one array, with the discrete variables first; offsets[3]
  // therefore starts the locals at n[2].
  localVars_.assign(sized(n[2] + n[3]), 0.0);
  stateDerivs_.assign(sized(n[4]), 0.0);
  realPars_.assign(sized(n[5]), 0.0);
  // Entries in the attribute order: each block's own variables, inputs,
  // discrete variables and locals, then each block's real parameters.
  int64_t offsets[6] = {0, 0, 0, n[2], 0, 0};
  std::vector<double>* arrays[4] = {&ownVars_, &inputs_, &localVars_, &localVars_};
  int64_t entry = 0, name = 0;
  for (int64_t b = 0; b < d_.nBlocks; ++b) {
    const int64_t counts[4] = {d_.nOwnVars[b], d_.nInputs[b], d_.nDiscreteVars[b],
                               d_.nLocalVars[b]};
    for (int kind = 0; kind < 4; ++kind) {
      // entry and name advance once per named variable, not per element, so every element of a
      // block gets the first value of that variable's triple.
      for (int64_t i = 0; i < counts[kind]; ++i, ++entry, ++name) {
        const Place p{arrays[kind], offsets[kind], size_[b]};
        for (int64_t e = 0; e < size_[b]; ++e) {
          (*p.array)[static_cast<size_t>(p.offset + e)] = a.values[static_cast<size_t>(3 * entry)];
        }
        variableNames_.push_back(d_.name(d_.variableNames, name));
        variablePlaces_.push_back(p);
        offsets[kind] += size_[b];
      }
    }
    // Link names sit in the variable name list but have no attribute entry, so only name skips
    // over them.
    name += d_.nLinks[b];  // the block's link names follow its variables
  }
  // entry keeps counting, so parameters follow all variables in attribute order; names restart
  // with an offset of nBlocks − 1 to skip the leading per-block size names.
  name = 0;
  for (int64_t b = 0; b < d_.nBlocks; ++b) {
    for (int64_t i = 0; i < d_.nRealPars[b]; ++i, ++entry, ++name) {
      const Place p{&realPars_, offsets[5], size_[b]};
      for (int64_t e = 0; e < size_[b]; ++e) {
        realPars_[static_cast<size_t>(p.offset + e)] = a.values[static_cast<size_t>(3 * entry)];
      }
      parameterNames_.push_back(d_.name(d_.parameterNames, name + d_.nBlocks - 1));
      parameterPlaces_.push_back(p);
      offsets[5] += size_[b];
    }
  }
  // Mode 2 runs only after the defaults are in place.
  prepare(2);
  int64_t count = 0, unused = 0, mode = 0, capacity = 0;
  const int64_t ownVarCount = n[0];
  double value = 0.0;
  int64_t pair[2] = {};
  // Mode 0 with capacity 0 asks only for the entry count, so a single value and a single pair are
  // enough for output.
  library().jac(&index_, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                &value, &unused, realPars_.data(), intPars_.data(), &unused, inputs_.data(),
                &unused, localVars_.data(), &mode, &capacity, &count, pair);
  // A count of zero or below leaves the capacity at 0, and residualForm() is then false.
  jacCapacity_ = count > 0 ? count : 0;
  // Each array gets two slots per counted entry plus two more.
  rowCol_.assign(static_cast<size_t>(2 * jacCapacity_ + 2), 0);
  values_.assign(static_cast<size_t>(2 * jacCapacity_ + 2), 0.0);
  ok_ = true;
}

// The search is linear and returns the first name that matches.
bool LibraryInstance::place(const std::string& name, bool parameter, Place* p) {
  const std::vector<std::string>& names = parameter ? parameterNames_ : variableNames_;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      *p = parameter ? parameterPlaces_[i] : variablePlaces_[i];
      return true;
    }
  }
  return false;
}

bool LibraryInstance::setVariable(const std::string& name, double value, int64_t e) {
  Place p{};
  // Element e must lie within the block's size, so out-of-range elements are refused instead of
  // written.
  if (!place(name, false, &p) || e < 0 || e >= p.size) return false;
  (*p.array)[static_cast<size_t>(p.offset + e)] = value;
  return true;
}

bool LibraryInstance::setParameter(const std::string& name, double value, int64_t e) {
  Place p{};
  if (!place(name, true, &p) || e < 0 || e >= p.size) return false;
  (*p.array)[static_cast<size_t>(p.offset + e)] = value;
  return true;
}

void LibraryInstance::prepare(int64_t mode) {
  int64_t unused = 0;
  library().prep(&index_, &mode, &unused, &unused, &unused, intPars_.data(), &unused,
                 realPars_.data());
}

void LibraryInstance::evaluate() {
  int64_t unused = 0;
  library().res(&index_, &unused, &unused, &unused, &unused, &unused, &unused, residuals_.data(),
                realPars_.data(), intPars_.data(), ownVars_.data(), inputs_.data(),
                localVars_.data(), stateDerivs_.data());
}

int64_t LibraryInstance::jacobian(int64_t mode) {
  int64_t unused = 0, count = 0;
  const int64_t ownVarCount = static_cast<int64_t>(ownVars_.size());
  // Mode 0 passes capacity 0, as at construction, so the library only counts; any other mode gets
  // the capacity found then.
  const int64_t capacity = mode == 0 ? 0 : jacCapacity_;
  library().jac(&index_, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                values_.data(), &unused, realPars_.data(), intPars_.data(), &unused,
                inputs_.data(), &unused, localVars_.data(), &mode, &capacity, &count,
                rowCol_.data());
  return count;
}

}  // namespace vdi_host
