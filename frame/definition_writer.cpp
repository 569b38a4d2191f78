// Writes a model's ModelDefinition from its constant description.
#include <cstring>

#include "frame/model_records.h"

namespace vdi {

// Writes exactly fieldLength characters, padding with blanks past textLength and adding no NUL, so
// a text longer than the field is cut at fieldLength.
void copyTextField(const char* text, int64_t textLength, char* field, int64_t fieldLength) {
  for (int64_t i = 0; i < fieldLength; ++i) field[i] = i < textLength ? text[i] : ' ';
}

namespace {

// Names are 30-character blank-padded texts: a longer name keeps its first 30.
int64_t nameLength(const char* name) {
  int64_t length = static_cast<int64_t>(std::strlen(name));
  return length < kNameWidth ? length : kNameWidth;
}

void writeNameArray(const char* const* names, int64_t count, char* field, int64_t fieldLength,
                    bool fixedWidth) {
  // A zero or negative element length writes nothing, so the offset below is never computed from
  // it.
  if (fieldLength <= 0) return;
  for (int64_t i = 0; i < count; ++i) {
    const char* name = names[i];
    // Block names keep their full strlen and are cut only by the field width, while variable and
    // parameter names stop at kNameWidth first.
    int64_t length = fixedWidth ? nameLength(name) : static_cast<int64_t>(std::strlen(name));
    // Offsets in unsigned arithmetic: the element length comes from the host.
    const uint64_t offset = static_cast<uint64_t>(i) * static_cast<uint64_t>(fieldLength);
    // Element i starts at i * fieldLength: with a width of 30, name 2 fills characters 60 to 89.
    copyTextField(name, length, field + offset, fieldLength);
  }
}

}  // namespace

// Fills the host's output arrays straight from the description, so the per-block count arrays must
// hold nBlocks entries and linkLayout must hold layoutLength entries.
void writeModelDefinition(const ModelDescription& model, VDI_DEF_PARAMS) {
  (void)defUnused19;
  (void)defUnused20;
  (void)defUnusedLength;
  *interfaceVersion = kInterfaceVersion;
  copyTextField(model.typeName, static_cast<int64_t>(std::strlen(model.typeName)), typeName,
                typeNameLength);
  *layoutLength = model.layoutLength;
  *nBlocks = model.nBlocks;
  *nDerivedBlocks = model.nDerivedBlocks;
  for (int64_t b = 0; b < model.nBlocks; ++b) {
    const BlockCounts& counts = model.blockCounts[b];
    nOwnVars[b] = counts.nOwnVars;
    nStateVars[b] = counts.nStateVars;
    nInputs[b] = counts.nInputs;
    nDiscreteVars[b] = counts.nDiscreteVars;
    nLocalVars[b] = counts.nLocalVars;
    nLinks[b] = counts.nLinks;
    nRealPars[b] = counts.nRealPars;
    nGivenPars[b] = counts.nGivenPars;
  }
  for (int64_t w = 0; w < model.layoutLength; ++w) linkLayout[w] = model.linkLayout[w];
  writeNameArray(model.blockNames, model.nBlocks, blockNames, blockNameLength, false);
  writeNameArray(model.variableNames, model.nVariableNames, variableNames, variableNameLength,
                 true);
  writeNameArray(model.parameterNames, model.nParameterNames, parameterNames, parameterNameLength,
                 true);
  *nReserved = 0;
}

}  // namespace vdi
