// A model's definition and default attributes read through the entry points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_standin/model_library.h"

namespace vdi_host {

constexpr int64_t kUnwrittenWord = 0x5A5A5A5A5A5A5A5A;

struct Definition {
  // Calls MOD_DEF; false when the library does not offer the index.
  bool read(int64_t index);
  // Number of leading names that were written (not sentinel-filled).
  int64_t countNames(const std::vector<char>& texts) const;
  std::string name(const std::vector<char>& texts, int64_t i) const;
  std::string blockName(int64_t i) const { return name(blockNames, i); }
  // Non-link variables of block b: own variables, inputs, discrete and locals.
  int64_t variablesOf(int64_t b) const {
    return nOwnVars[b] + nInputs[b] + nDiscreteVars[b] + nLocalVars[b];
  }

  std::string typeName;
  double version = 0.0;
  int64_t layoutLength = 0, nBlocks = 0, nDerivedBlocks = 0, nReserved = 0;
  int64_t nOwnVars[kMaxBlocks], nStateVars[kMaxBlocks], nInputs[kMaxBlocks],
      nDiscreteVars[kMaxBlocks], nLocalVars[kMaxBlocks], nLinks[kMaxBlocks], nRealPars[kMaxBlocks],
      nGivenPars[kMaxBlocks];
  std::vector<int64_t> layout;
  std::vector<char> blockNames, variableNames, parameterNames;
};

// The tables of MOD_PREP in mode 0 or 3, up to the first unwritten word.
struct Attributes {
  std::vector<int64_t> kinds;
  std::vector<double> values;
  int64_t entries() const { return static_cast<int64_t>(kinds.size() / 3); }
};
Attributes readAttributes(int64_t index, int64_t mode);

}  // namespace vdi_host
