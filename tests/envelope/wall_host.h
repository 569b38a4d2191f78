// Host-side calls of the two wall models: the arrays a host hands to _PREP, _RES
// and _JAC, filled with sentinels so that a test sees what a call leaves alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/model_records.h"

namespace wall_test {

constexpr double kSentinel = -1234.5;
constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;

enum class Wall { OneSided, TwoSided };

inline int ownCount(Wall w) { return w == Wall::OneSided ? 2 : 3; }
inline int inputCount(Wall w) { return w == Wall::OneSided ? 1 : 2; }
inline int coreScalars(Wall w) { return w == Wall::OneSided ? 3 : 5; }

vdi::PrepRoutine* prepOf(Wall w);
vdi::ResRoutine* resOf(Wall w);
vdi::JacRoutine* jacOf(Wall w);

// One preparation call; untouched positions get addresses of sentinels.
void prepare(Wall w, int64_t mode, int64_t* intPars, double* realPars);

// One evaluation: residuals (sentinel-filled, one spare slot beyond the own
// count) from own variables, inputs and dT/dt.
struct Evaluation {
  std::vector<double> residuals;
  std::vector<double> localVars;
};
Evaluation evaluate(Wall w, std::vector<double>& realPars, const std::vector<double>& own,
                    const std::vector<double>& inputs, double dTdt);

// One Jacobian call with arrays of the given capacity, sentinel-filled, and a
// guard region of sentinels beyond the 2 x capacity words of each array.
struct JacobianCall {
  int64_t capacity = 0;
  int64_t count = kSentinelWord;
  std::vector<int64_t> rowCol;
  std::vector<double> values;
  // Entry i (1-based) of the list.
  int64_t row(int64_t i) const { return rowCol[static_cast<size_t>(i - 1)]; }
  int64_t column(int64_t i) const { return rowCol[static_cast<size_t>(capacity + i - 1)]; }
  double byVariable(int64_t i) const { return values[static_cast<size_t>(i - 1)]; }
  double byTimeDerivative(int64_t i) const { return values[static_cast<size_t>(capacity + i - 1)]; }
  bool guardIntact() const;
  // The arrays the Jacobian routines must not write, as they stood after the
  // call: sentinel-filled intPars, inputs and localVars, the words behind the
  // record's unused addresses, and realPars as passed.
  std::vector<int64_t> intPars;
  std::vector<double> inputs, localVars, unusedWords, realParsBefore, realParsAfter;
  bool readOnlyArraysIntact() const;
};
constexpr int64_t kGuardWords = 16;

JacobianCall jacobian(Wall w, std::vector<double>& realPars, int64_t mode, int64_t capacity,
                      int64_t ownVarCount, double valueFill = kSentinel);

}  // namespace wall_test
