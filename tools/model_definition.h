// A model's definition as MOD_DEF hands it to the host: type name, size blocks,
// counts, names and the link layout, parsed into link records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_standin/model_library.h"
#include "tools/host_library.h"

namespace vdi_driver {

// One member of a link: a variable (block, number within the block, both
// 1-based) and the flow slot that follows it.
struct LinkMember {
  int64_t block = 1;
  int64_t number = 0;
  int64_t flowMarker = 0;  // 0: none; -1 flow into the model, -2 back flow, -3 no flow
  int64_t flowBlock = 0;   // the flow variable after a -1 or -2 marker
  int64_t flowNumber = 0;
};

struct LinkRecord {
  std::string name;
  int64_t ownerBlock = 1;
  int64_t typeCode = 0;
  std::vector<LinkMember> members;
};

struct ModelDefinition {
  int64_t index = 0;
  std::string typeName;
  double version = 0.0;
  int64_t nBlocks = 0, nDerivedBlocks = 0;
  // Counts per block (element 0 is CORE).
  std::vector<int64_t> nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks,
      nRealPars, nGivenPars;
  std::vector<std::string> blockNames, variableNames, parameterNames;
  std::vector<int64_t> layout;
  bool residualForm = false;
  std::vector<LinkRecord> links;

  // Non-link variables of block b (0-based): own, inputs, discrete, locals.
  int64_t variablesOf(int64_t b) const {
    return nOwnVars[b] + nInputs[b] + nDiscreteVars[b] + nLocalVars[b];
  }
  // Position in variableNames of the first name of block b (0-based).
  int64_t firstNameOf(int64_t b) const;
  // The name of variable (block, number), both 1-based.
  const std::string& variableName(int64_t block, int64_t number) const;
  // Number of attribute entries of preparation modes 0 and 3.
  int64_t attributeEntries() const;
  const LinkRecord& link(const std::string& name) const;  // throws when absent
};

// Reads the definition of a model index; false when MOD_DEF answers found = 0.
// Throws DriverError when the definition does not fit or its layout is
// malformed.
bool readDefinition(const HostLibrary& library, int64_t index, ModelDefinition& definition);

// Parses definition.layout into definition.links (names from variableNames) and
// sets residualForm; throws DriverError on a malformed layout.
void parseLinkLayout(ModelDefinition& definition);

}  // namespace vdi_driver
