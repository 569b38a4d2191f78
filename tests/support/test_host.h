// Test helpers: the in-process library bound to a fresh stand-in host, and the
// host-side buffers of a definition call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/model_records.h"
#include "host_standin/standin_control.h"

namespace vdi_test {

// Resets the stand-in and binds the library's host service table to it.
void useFreshStandinHost();

// Every DLL_ZEP_ERROR text recorded since the last reset.
std::vector<std::string> reportedErrors();

constexpr int64_t kSentinelInt = 0x5A5A5A5A5A5A5A5A;

// The host's storage for one definition call, filled with sentinels first.
struct DefinitionCapture {
  explicit DefinitionCapture(int64_t typeNameLength = 30, int64_t nameLength = 30);
  void call(vdi::DefRoutine* routine);

  // The i-th (0-based) element of a text array, as written (untrimmed).
  std::string variableName(int64_t i) const;
  std::string parameterName(int64_t i) const;
  std::string blockName(int64_t i) const;
  // Names up to the first blank-only element, trailing blanks removed.
  std::vector<std::string> variableNames(int64_t count) const;
  std::vector<std::string> parameterNames(int64_t count) const;
  std::vector<int64_t> layout() const;

  int64_t typeNameLength, nameLength;
  double interfaceVersion;
  std::string typeName;
  int64_t layoutLength, nBlocks, nDerivedBlocks, nReserved;
  int64_t counts[8][16];  // [count kind][block]
  std::vector<int64_t> linkLayout;
  std::string blockNames, variableNamesText, parameterNamesText;
  int64_t untouched19, untouched20;
};

enum CountKind { kOwn, kState, kInput, kDiscrete, kLocal, kLink, kReal, kGiven };

std::string trimmed(const std::string& text);

}  // namespace vdi_test
