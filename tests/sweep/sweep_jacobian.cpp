// The Jacobian steps of a sweep case: counting, positions and values at the
// mode-0 capacity, then at half of it and in modes outside 0 to 2, with the
// host's throw0 leaving by exception or by a non-local jump.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "tests/sweep/sweep_case.h"

namespace vdi_sweep {
namespace sweep_case {

bool Case::callJacobian(int64_t mode, int64_t capacity, Guarded<int64_t>& rowCol,
                        Guarded<double>& values, int64_t& count, const char* what) {
  const std::string call = "MOD_JAC " + std::to_string(mode) + what;
  int64_t index = m_.index;
  const int64_t ownVarCount = static_cast<int64_t>(ownLayout_.size());
  const std::vector<unsigned char> reals = realPars_.bytes(), ints = intPars_.bytes(),
                                   in = inputs_.bytes();
  const int firstError = standinErrorCount();
  auto jac = [&] {
    lib_.jac(&index, unused_.data(), &ownVarCount, unused_.data(), unused_.data(), unused_.data(),
             unused_.data(), unused_.data(), values.data(), unused_.data(), realPars_.data(),
             intPars_.data(), unused_.data(), inputs_.data(), unused_.data(), locals_.data(), &mode,
             &capacity, &count, rowCol.data());
  };
  // The host's throw0 leaves by exception or, for every other call, by a
  // non-local jump back here.
  const bool returned = src_.percent(50) ? returnsOrJumps(jumpTarget_, jac)
                                         : returnsOrThrows(jac);
  unusedIntact(call);
  if (!rowCol.guardsIntact() || !values.guardsIntact() || !realPars_.guardsIntact() ||
      !intPars_.guardsIntact() || !inputs_.guardsIntact() || !locals_.guardsIntact()) {
    find(call, "a guard word changed");
  }
  if (realPars_.bytes() != reals || intPars_.bytes() != ints || inputs_.bytes() != in) {
    find(call, "changed its parameters or inputs");
  }
  const int errors = standinErrorCount() - firstError;
  if (returned) {
    if (errors != 0) find(call, "reported \"" + std::string(standinErrorText(firstError)) + "\"");
    return true;
  }
  // The one fatal path: the window's derivative scratch is too small.
  ++sweepStats(m_.index).fatalExits;
  const std::string text = errors == 1 ? standinErrorText(firstError) : "";
  const size_t start = sizeof kHeapMessageStart - 1, end = sizeof kHeapMessageEnd - 1;
  if (text.size() <= start + end || text.compare(0, start, kHeapMessageStart) != 0 ||
      text.compare(text.size() - end, end, kHeapMessageEnd) != 0) {
    find(call, "left through throw0 after \"" + text + "\"");
    return false;
  }
  const long long required = std::strtoll(text.c_str() + start, nullptr, 10);
  int64_t nSpec = -1;
  for (int64_t b = 1; b < m_.nBlocks; ++b) {
    if (m_.blockNames[static_cast<size_t>(b)] == "nSpec") nSpec = sizes_[static_cast<size_t>(b)];
  }
  const __int128 need = 25 + static_cast<__int128>(9) * nSpec;
  if (nSpec < 0 || need <= kHeapProvided) {
    find(call, "refused its derivative scratch for nSpec = " + std::to_string(nSpec));
  } else if (need <= INT64_MAX && required != static_cast<long long>(need)) {
    find(call, "fatal message names " + std::to_string(required) + " where 25 + 9 nSpec = " +
                   std::to_string(static_cast<long long>(need)));
  } else if (required <= kHeapProvided) {
    find(call, "fatal message names a need of " + std::to_string(required));
  }
  return false;
}

void Case::jacobian() {
  Guarded<int64_t> noRowCol(0);
  Guarded<double> noValues(0);
  int64_t count0 = kSentinelWord;
  const bool counted = callJacobian(0, 0, noRowCol, noValues, count0, "");
  if (!m_.residualForm) {
    if (count0 != kSentinelWord) find("MOD_JAC 0", "an assignment-form model set jacCount");
    return;
  }
  if (!counted) {
    // A host that ignores the fatal exit and asks for entries anyway: nothing
    // may be written outside the (empty) arrays.
    for (int64_t mode : {int64_t{1}, int64_t{2}}) {
      int64_t count = kSentinelWord;
      callJacobian(mode, 0, noRowCol, noValues, count, " after the fatal count");
    }
    return;
  }
  const int64_t owns = static_cast<int64_t>(ownLayout_.size());
  const int64_t columns = owns + static_cast<int64_t>(inputLayout_.size());
  if (count0 < 0 || count0 > 1000000) {
    find("MOD_JAC 0", "count " + std::to_string(count0));
    return;
  }
  const size_t c0 = static_cast<size_t>(count0);
  std::vector<std::pair<int64_t, int64_t>> positions;
  for (int64_t mode : {int64_t{1}, int64_t{2}}) {
    const std::string call = "MOD_JAC " + std::to_string(mode);
    Guarded<int64_t> rowCol(2 * c0);
    Guarded<double> values(2 * c0);
    rowCol.fill(kSentinelWord);
    values.fill(0.25);
    int64_t count = kSentinelWord;
    const std::vector<unsigned char> localsBefore = locals_.bytes();
    if (!callJacobian(mode, count0, rowCol, values, count, "")) return;
    if (mode == 2) {
      // Again on the same arrays: the same entries, values and locals, bit
      // for bit (the scratch it shares with other calls carries nothing).
      Guarded<int64_t> rowCol2(2 * c0);
      Guarded<double> values2(2 * c0);
      rowCol2.fill(kSentinelWord);
      values2.fill(0.25);
      const std::vector<unsigned char> localsAfter = locals_.bytes();
      locals_.assign(localsBefore);
      int64_t count2 = kSentinelWord;
      if (!callJacobian(mode, count0, rowCol2, values2, count2, " (again)")) return;
      if (count2 != count || rowCol2.bytes() != rowCol.bytes() ||
          values2.bytes() != values.bytes() || locals_.bytes() != localsAfter) {
        find(call, "a second call on the same arrays gave other entries");
      }
    }
    if (mode == 1 && count != count0) {
      find(call, "count " + std::to_string(count) + " where mode 0 counted " +
                     std::to_string(count0));
    }
    if (count < 0 || count > count0) {
      find(call, "count " + std::to_string(count) + " beyond the mode-0 count");
      continue;
    }
    std::vector<std::pair<int64_t, int64_t>> listed;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
      const int64_t row = rowCol[i], column = rowCol[c0 + i];
      if (row < 1 || row > owns || column < 1 || column > columns) {
        find(call, "entry " + std::to_string(i + 1) + " at (" + std::to_string(row) + ", " +
                       std::to_string(column) + ")");
        break;
      }
      listed.emplace_back(row, column);
    }
    if (mode == 1) {
      positions = listed;
      sweepStats(m_.index).jacobianEntries += static_cast<int64_t>(listed.size());
    } else {
      size_t at = 0;
      for (const auto& entry : listed) {
        while (at < positions.size() && positions[at] != entry) ++at;
        if (at == positions.size()) {
          find(call, "entries are not an ordered subsequence of mode 1's");
          break;
        }
        ++at;
      }
      // Each value named by its entry: d(residual)/d(column), or by the
      // column's time derivative in the second half.
      std::vector<Element> named(values.size(), Element{"jacValues (unwritten slot)", -1, false});
      for (size_t i = 0; i < listed.size(); ++i) {
        const std::string entry = std::to_string(listed[i].first) + ", " +
                                  std::to_string(listed[i].second) + ")";
        named[i].name = "jacValues of (" + entry;
        named[c0 + i].name = "jacValues by the time derivative of (" + entry;
      }
      expectFinite(call, values, named, false);
    }
    expectFinite(call, locals_, localLayout_, false);
  }
  // A host that sized its arrays for half the count: nothing beyond them.
  // Now and then its sparse-list search answers any slot at all.
  const int64_t half = count0 / 2;
  const int64_t slots[] = {0, -1, 1, half, half + 1, count0 + 1, INT64_MAX, INT64_MIN};
  for (int64_t mode : {int64_t{1}, int64_t{2}, int64_t{3}}) {
    Guarded<int64_t> rowCol(2 * static_cast<size_t>(half));
    Guarded<double> values(2 * static_cast<size_t>(half));
    int64_t count = kSentinelWord;
    if (src_.percent(30)) standinSearchOverride(slots[src_.below(8)]);
    const bool returned = callJacobian(mode, half, rowCol, values, count, " (half capacity)");
    standinSearchFromList();
    if (!returned) return;
  }
  // Modes outside 0 to 2.
  const int64_t odd[] = {-1, INT64_MIN, INT64_MAX, 7};
  Guarded<int64_t> rowCol(2 * c0);
  Guarded<double> values(2 * c0);
  int64_t count = kSentinelWord;
  if (src_.percent(30)) standinSearchOverride(slots[src_.below(8)]);
  callJacobian(odd[src_.below(4)], count0, rowCol, values, count, " (odd mode)");
  standinSearchFromList();
}

}  // namespace sweep_case
}  // namespace vdi_sweep
