/*
 * Builds the argument lists a host hands to the wall models' preparation, residual and Jacobian
 * routines, choosing the one-sided or two-sided routine set from the Wall value. Every array a
 * routine is not meant to fill starts as sentinels. The Jacobian call also snapshots realPars
 * before and after, so guardIntact and readOnlyArraysIntact can later report any write outside the
 * list.
 */
#include "tests/envelope/wall_host.h"

#include <cstring>

#include "models/envelope/walls.h"

namespace wall_test {

vdi::PrepRoutine* prepOf(Wall w) {
  return w == Wall::OneSided ? vdi::VDIWALLSYM_PREP : vdi::VDIWALL_PREP;
}
vdi::ResRoutine* resOf(Wall w) {
  return w == Wall::OneSided ? vdi::VDIWALLSYM_RES : vdi::VDIWALL_RES;
}
vdi::JacRoutine* jacOf(Wall w) {
  return w == Wall::OneSided ? vdi::VDIWALLSYM_JAC : vdi::VDIWALL_JAC;
}

void prepare(Wall w, int64_t mode, int64_t* intPars, double* realPars) {
  double untouched[3] = {kSentinel, kSentinel, kSentinel};
  prepOf(w)(&mode, &untouched[0], &untouched[1], &untouched[2], intPars, &untouched[2], realPars);
}

Evaluation evaluate(Wall w, std::vector<double>& realPars, const std::vector<double>& own,
                    const std::vector<double>& inputs, double dTdt) {
  Evaluation e;
  // One slot beyond ownCount: the two-sided wall gets 4 slots, and the fourth stays kSentinel
  // unless the routine writes past its own count.
  e.residuals.assign(static_cast<size_t>(ownCount(w) + 1), kSentinel);
  e.localVars.assign(4, kSentinel);
  std::vector<double> ownVars = own;
  std::vector<double> inputVars = inputs;
  std::vector<double> stateDerivs = {dTdt, kSentinel};
  std::vector<int64_t> intPars = {kSentinelWord, kSentinelWord};
  double untouched[6] = {};
  resOf(w)(&untouched[0], &untouched[1], &untouched[2], &untouched[3], &untouched[4], &untouched[5],
           e.residuals.data(), realPars.data(), intPars.data(), ownVars.data(), inputVars.data(),
           e.localVars.data(), stateDerivs.data());
  return e;
}

bool JacobianCall::guardIntact() const {
  // The guard begins right after the 2 x capacity list words. With capacity 9 and kGuardWords 16,
  // words 18 to 33 are checked.
  for (size_t i = static_cast<size_t>(2 * capacity); i < rowCol.size(); ++i) {
    // The negated equality makes a NaN in the guard count as a write.
    if (rowCol[i] != kSentinelWord || !(values[i] == kSentinel)) return false;
  }
  return true;
}

bool JacobianCall::readOnlyArraysIntact() const {
  for (int64_t word : intPars) {
    if (word != kSentinelWord) return false;
  }
  for (const std::vector<double>* array : {&inputs, &localVars, &unusedWords}) {
    for (double value : *array) {
      if (!(value == kSentinel)) return false;
    }
  }
  // memcmp compares bit patterns, so NaN parameters still match themselves, but 0.0 and -0.0
  // differ.
  return realParsAfter.size() == realParsBefore.size() &&
         std::memcmp(realParsAfter.data(), realParsBefore.data(),
                     realParsBefore.size() * sizeof(double)) == 0;
}

JacobianCall jacobian(Wall w, std::vector<double>& realPars, int64_t mode, int64_t capacity,
                      int64_t ownVarCount, double valueFill) {
  JacobianCall call;
  call.capacity = capacity;
  const size_t words = static_cast<size_t>(2 * capacity + kGuardWords);
  call.rowCol.assign(words, kSentinelWord);
  call.values.assign(words, kSentinel);
  // Only the list words take valueFill; the guard keeps kSentinel, so guardIntact still works when
  // the fill is 0.0.
  for (size_t i = 0; i < static_cast<size_t>(2 * capacity); ++i) call.values[i] = valueFill;
  call.intPars = {kSentinelWord, kSentinelWord};
  call.inputs = {kSentinel, kSentinel, kSentinel};
  call.localVars = {kSentinel, kSentinel};
  call.unusedWords.assign(9, kSentinel);
  call.realParsBefore = realPars;
  double* unused = call.unusedWords.data();
  jacOf(w)(&unused[0], &ownVarCount, &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
           call.values.data(), &unused[6], realPars.data(), call.intPars.data(), &unused[7],
           call.inputs.data(), &unused[8], call.localVars.data(), &mode, &call.capacity,
           &call.count, call.rowCol.data());
  // This copy is compared against realParsBefore in readOnlyArraysIntact.
  call.realParsAfter = realPars;
  return call;
}

}  // namespace wall_test
