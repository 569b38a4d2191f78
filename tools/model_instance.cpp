/*
 * Holds one prepared instance of a model: its sizes, parameter and variable arrays, and the
 * MOD_PREP, MOD_RES and MOD_JAC calls that work on them. prepare must run first. Mode 0 fetches
 * default attributes and mode 1 derives sizes. allocate then sizes the arrays, defaults and given
 * parameters are written, and mode 2 finishes. A VarRef (array and flat index) is computed by
 * resolve from block, number and element. Each array stores blocks one after another, every
 * variable taking as many elements as its block's size. Any host message after a call becomes a
 * DriverError.
 */
#include "tools/model_instance.h"

#include <algorithm>

#include "tools/driver_error.h"

namespace vdi_driver {

namespace {
// Largest size a block may take here; a derived size beyond it is refused.
constexpr int64_t kLargestBlock = 100000;
// Room for an array of n elements: never an empty buffer, so every address
// the host passes is valid.
void sized(std::vector<double>& v, int64_t n) { v.assign(static_cast<size_t>(std::max<int64_t>(n, 1)), 0.0); }
}  // namespace

ModelInstance::ModelInstance(const HostLibrary& library, const ModelDefinition& definition,
                             std::string label)
    : library_(&library), definition_(&definition), label_(std::move(label)) {}

void ModelInstance::checkMessages(const std::string& step) const {
  // Any message at all counts as a failure of the named step.
  const std::string messages = takeHostMessages();
  if (!messages.empty()) {
    throw DriverError(label_ + " (" + definition_->typeName + "), " + step +
                      ": the host received " + messages);
  }
}

void ModelInstance::prepare(const SizeValues& sizes, const ParameterValues& parameters) {
  const ModelDefinition& d = *definition_;
  const int64_t index = d.index;
  int64_t unused = 0;
  takeHostMessages();  // only what this preparation causes counts

  // Mode 0: the default attributes; their start values are the instance's
  // start values and parameter defaults.
  const int64_t entries = d.attributeEntries();
  // Three values per attribute entry, plus three spare; applyDefaults reads the first value of
  // each triple.
  std::vector<int64_t> kinds(static_cast<size_t>(3 * entries + 3), 0);
  std::vector<double> defaults(static_cast<size_t>(3 * entries + 3), 0.0);
  int64_t mode = 0;
  library_->prep(&index, &mode, &unused, &unused, &unused, kinds.data(), &unused, defaults.data());
  checkMessages("preparation mode 0");

  // The given sizes, then mode 1 for the derived ones.
  const int64_t nSizes = d.nBlocks - 1;
  const int64_t nGivenSizes = nSizes - d.nDerivedBlocks;
  // One size per non-core block, with block b at index b - 1; the buffer keeps at least one
  // element so its address is valid for a core-only model.
  intPars_.assign(static_cast<size_t>(std::max<int64_t>(nSizes, 1)), 0);
  for (const auto& given : sizes) {
    const auto at = std::find(d.blockNames.begin() + 1, d.blockNames.end(), given.first);
    // Only the first nGivenSizes non-core blocks take given sizes. For example, with nBlocks 4 and
    // 1 derived block, positions 1 and 2 are accepted and position 3 is refused.
    if (at == d.blockNames.end() || at - d.blockNames.begin() > nGivenSizes) {
      throw DriverError(label_ + " (" + d.typeName + ") has no given size " + given.first);
    }
    intPars_[static_cast<size_t>(at - d.blockNames.begin() - 1)] = given.second;
  }
  // Every given size must be supplied; if a name appears twice in sizes, the later value is kept.
  for (int64_t b = 1; b <= nGivenSizes; ++b) {
    const std::string& name = d.blockNames[static_cast<size_t>(b)];
    const bool given = std::any_of(sizes.begin(), sizes.end(),
                                   [&](const auto& s) { return s.first == name; });
    if (!given) throw DriverError(label_ + " (" + d.typeName + "): size " + name + " not given");
  }
  // Mode 1 gets a separate array, so nothing it writes there can change the defaults that
  // applyDefaults uses.
  std::vector<double> scratch(defaults.size(), 0.0);
  mode = 1;
  library_->prep(&index, &mode, &unused, &unused, &unused, intPars_.data(), &unused, scratch.data());
  checkMessages("preparation mode 1");
  // The core block, element 0, has size 1; the other sizes are read from intPars_ after mode 1.
  sizes_.assign(1, 1);
  for (int64_t b = 1; b < d.nBlocks; ++b) {
    const int64_t s = intPars_[static_cast<size_t>(b - 1)];
    if (s < 0 || s > kLargestBlock) {
      throw DriverError(label_ + " (" + d.typeName + "): size " + d.blockNames[static_cast<size_t>(b)] +
                        " = " + std::to_string(s) + " after preparation mode 1");
    }
    sizes_.push_back(s);
  }
  // allocate needs the final sizes, and applyDefaults resolves through the arrays allocate
  // creates.
  allocate();
  applyDefaults(defaults);

  for (const auto& given : parameters) {
    const auto at = std::find(d.parameterNames.begin(), d.parameterNames.end(), given.first);
    // Position among the real parameters, after the nSizes size names; a size name gives q < 0 and
    // is refused.
    int64_t q = (at - d.parameterNames.begin()) - nSizes;
    if (at == d.parameterNames.end() || q < 0) {
      throw DriverError(label_ + " (" + d.typeName + ") has no real parameter " + given.first);
    }
    int64_t block = 0;
    while (q >= d.nRealPars[static_cast<size_t>(block)]) q -= d.nRealPars[static_cast<size_t>(block++)];
    const int64_t n = sizes_[static_cast<size_t>(block)];
    const int64_t offset = realParOffset(block, q);
    // A single value fills every element; otherwise the count must equal the block size, so a
    // block of size 4 takes 1 or 4 values.
    if (given.second.size() != 1 && static_cast<int64_t>(given.second.size()) != n) {
      throw DriverError(label_ + " (" + d.typeName + "): parameter " + given.first + " has " +
                        std::to_string(n) + " elements, " + std::to_string(given.second.size()) +
                        " given");
    }
    for (int64_t e = 0; e < n; ++e) {
      realPars_[static_cast<size_t>(offset + e)] = given.second.size() == 1 ? given.second[0] : given.second[static_cast<size_t>(e)];
    }
  }

  mode = 2;
  library_->prep(&index, &mode, &unused, &unused, &unused, intPars_.data(), &unused, realPars_.data());
  checkMessages("preparation mode 2");
}

void ModelInstance::allocate() {
  const ModelDefinition& d = *definition_;
  int64_t own = 0, in = 0, local = 0, real = 0;
  stateIndices_.clear();
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    const int64_t s = sizes_[static_cast<size_t>(b)];
    for (int64_t j = 0; j < d.nStateVars[b]; ++j) {
      // The first nStateVars own variables of each block are taken as its states, listed element
      // by element. For example, block size 2 with own starting at 5 lists 5, 6 and then 7, 8.
      for (int64_t e = 0; e < s; ++e) stateIndices_.push_back(own + j * s + e);
    }
    own += d.nOwnVars[b] * s;
    in += d.nInputs[b] * s;
    // Discrete and local variables share the locals array, discrete first, matching the numbering
    // in resolve.
    local += (d.nDiscreteVars[b] + d.nLocalVars[b]) * s;
    real += d.nRealPars[b] * s;
  }
  nOwn_ = own;
  nInputs_ = in;
  nLocals_ = local;
  nReal_ = real;
  sized(ownVars_, own);
  sized(residuals_, own);
  sized(inputs_, in);
  sized(locals_, local);
  sized(realPars_, real);
  sized(stateDerivs_, static_cast<int64_t>(stateIndices_.size()));
}

void ModelInstance::applyDefaults(const std::vector<double>& attributeValues) {
  const ModelDefinition& d = *definition_;
  size_t entry = 0;
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    // Entries run over the variables of every block first, then over the real parameters, as
    // attributeEntries counts them; each value fills every element of its variable.
    for (int64_t k = 1; k <= d.variablesOf(b); ++k, ++entry) {
      for (int64_t e = 0; e < sizes_[static_cast<size_t>(b)]; ++e) {
        (*this)[resolve(b + 1, k, e)] = attributeValues[3 * entry];
      }
    }
  }
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    for (int64_t k = 0; k < d.nRealPars[b]; ++k, ++entry) {
      const int64_t offset = realParOffset(b, k);
      for (int64_t e = 0; e < sizes_[static_cast<size_t>(b)]; ++e) {
        realPars_[static_cast<size_t>(offset + e)] = attributeValues[3 * entry];
      }
    }
  }
}

int64_t ModelInstance::realParOffset(int64_t block, int64_t k) const {
  int64_t offset = 0;
  // For example, nRealPars {2, 1} with sizes {1, 3}: block 1, parameter 0 starts at offset 2.
  for (int64_t b = 0; b < block; ++b) offset += definition_->nRealPars[b] * sizes_[static_cast<size_t>(b)];
  return offset + k * sizes_[static_cast<size_t>(block)];
}

VarRef ModelInstance::resolve(int64_t block, int64_t number, int64_t element) const {
  const ModelDefinition& d = *definition_;
  if (block < 1 || block > d.nBlocks || number < 1 || number > d.variablesOf(block - 1) ||
      element < 0 || element >= sizes_[static_cast<size_t>(block - 1)]) {
    throw DriverError(label_ + " (" + d.typeName + "): no variable " + std::to_string(number) +
                      " of block " + std::to_string(block) + ", element " + std::to_string(element));
  }
  int64_t own = 0, in = 0, local = 0;
  // Adds up the elements that earlier blocks use in each of the three arrays.
  for (int64_t b = 0; b + 1 < block; ++b) {
    const int64_t s = sizes_[static_cast<size_t>(b)];
    own += d.nOwnVars[b] * s;
    in += d.nInputs[b] * s;
    local += (d.nDiscreteVars[b] + d.nLocalVars[b]) * s;
  }
  const int64_t b = block - 1, s = sizes_[static_cast<size_t>(b)];
  int64_t n = number - 1;
  // Within a block, numbers run over own variables, then inputs, then discrete and locals. For
  // example, with 2 own variables and 3 inputs, number 4 gives input index in + 1*s + element.
  if (n < d.nOwnVars[b]) return {VarRef::kOwn, own + n * s + element};
  n -= d.nOwnVars[b];
  if (n < d.nInputs[b]) return {VarRef::kInput, in + n * s + element};
  n -= d.nInputs[b];
  return {VarRef::kLocal, local + n * s + element};
}

VarRef ModelInstance::variable(const std::string& name, int64_t element) const {
  const ModelDefinition& d = *definition_;
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    const int64_t first = d.firstNameOf(b);
    // Only the first variablesOf names of each block are searched, so link names never match; the
    // first match wins.
    for (int64_t k = 0; k < d.variablesOf(b); ++k) {
      if (d.variableNames[static_cast<size_t>(first + k)] == name) return resolve(b + 1, k + 1, element);
    }
  }
  throw DriverError(label_ + " (" + d.typeName + ") has no variable " + name);
}

double& ModelInstance::operator[](VarRef ref) {
  std::vector<double>& a = ref.array == VarRef::kOwn ? ownVars_ : (ref.array == VarRef::kInput ? inputs_ : locals_);
  return a.at(static_cast<size_t>(ref.index));
}

double ModelInstance::operator[](VarRef ref) const {
  const std::vector<double>& a = ref.array == VarRef::kOwn ? ownVars_ : (ref.array == VarRef::kInput ? inputs_ : locals_);
  return a.at(static_cast<size_t>(ref.index));
}

double ModelInstance::parameter(const std::string& name, int64_t element) const {
  const ModelDefinition& d = *definition_;
  const auto at = std::find(d.parameterNames.begin(), d.parameterNames.end(), name);
  int64_t q = (at - d.parameterNames.begin()) - (d.nBlocks - 1);
  if (at == d.parameterNames.end()) throw DriverError(d.typeName + " has no parameter " + name);
  // A size name returns that block's size after mode 1, converted to double; element is not used.
  if (q < 0) return static_cast<double>(intPars_.at(static_cast<size_t>(q + d.nBlocks - 1)));
  int64_t block = 0;
  while (q >= d.nRealPars[static_cast<size_t>(block)]) q -= d.nRealPars[static_cast<size_t>(block++)];
  return realPars_.at(static_cast<size_t>(realParOffset(block, q) + element));
}

void ModelInstance::evaluate() {
  const int64_t index = definition_->index;
  int64_t unused = 0;
  // Each array has at least one element, because sized allocates at least one, so every address
  // passed is valid.
  library_->res(&index, &unused, &unused, &unused, &unused, &unused, &unused, residuals_.data(),
                realPars_.data(), intPars_.data(), ownVars_.data(), inputs_.data(), locals_.data(),
                stateDerivs_.data());
  checkMessages("evaluation");
}

int64_t ModelInstance::countJacobian() {
  JacobianList list;
  // No room, so mode 0 only reports how many entries there are.
  list.capacity = 0;
  jacobian(0, list);
  return list.count;
}

void ModelInstance::jacobian(int64_t mode, JacobianList& list) {
  const int64_t index = definition_->index;
  int64_t unused = 0, count = 0;
  const int64_t owned = nOwn_;
  // Two slots per room entry, with at least two, so the buffers are never empty.
  list.rowCol.assign(static_cast<size_t>(2 * std::max<int64_t>(list.capacity, 1)), 0);
  list.values.assign(static_cast<size_t>(2 * std::max<int64_t>(list.capacity, 1)), 0.0);
  library_->jac(&index, &unused, &owned, &unused, &unused, &unused, &unused, &unused,
                list.values.data(), &unused, realPars_.data(), intPars_.data(), &unused,
                inputs_.data(), &unused, locals_.data(), &mode, &list.capacity, &count,
                list.rowCol.data());
  checkMessages("Jacobian mode " + std::to_string(mode));
  // Only modes above 0 must keep count within 0 to capacity; in mode 0 the count is passed back
  // unchecked.
  if (mode > 0 && (count < 0 || count > list.capacity)) {
    throw DriverError(label_ + " (" + definition_->typeName + "): Jacobian mode " +
                      std::to_string(mode) + " listed " + std::to_string(count) +
                      " entries in room for " + std::to_string(list.capacity));
  }
  list.count = count;
}

}  // namespace vdi_driver
