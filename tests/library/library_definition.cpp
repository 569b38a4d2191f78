/*
 * Reads a model's definition through MOD_DEF and its default attribute tables through MOD_PREP.
 * Each output buffer is pre-filled with a sentinel, and how much the library wrote is then
 * recovered by scanning for the first sentinel. The count fields, names and layout are meaningful
 * only after read has returned true.
 */
#include "tests/library/library_definition.h"

#include <cmath>

#include "tests/library/library_host.h"

namespace vdi_host {

namespace {
constexpr size_t kMaxNames = 600;
constexpr char kUnwrittenChar = '#';
}  // namespace

bool Definition::read(int64_t index) {
  int64_t found = 0;
  char type[kTextLength];
  // The sentinel fills let countNames and the layout check tell written words and names apart from
  // untouched ones.
  layout.assign(500, kUnwrittenWord);
  blockNames.assign(kMaxBlocks * kTextLength, kUnwrittenChar);
  variableNames.assign(kMaxNames * kTextLength, kUnwrittenChar);
  parameterNames.assign(kMaxNames * kTextLength, kUnwrittenChar);
  int64_t spare19 = 0, spare20 = 0;
  // The four kTextLength arguments give the length of the type name and of one slot in each of the
  // three name areas.
  library().def(&index, &found, &version, type, &layoutLength, &nBlocks, &nDerivedBlocks, nOwnVars,
                nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars,
                layout.data(), blockNames.data(), variableNames.data(), parameterNames.data(),
                &nReserved, &spare19, &spare20, kTextLength, kTextLength, kTextLength, kTextLength,
                0);
  // When the index is not found, typeName keeps its previous value.
  if (found == 0) return false;
  typeName = trimmedText(type, kTextLength);
  return true;
}

int64_t Definition::countNames(const std::vector<char>& texts) const {
  int64_t n = 0;
  // Each slot is kTextLength characters long; counting stops at the first slot that starts with
  // the fill character, or where the buffer has no room for a whole slot.
  while (static_cast<size_t>((n + 1) * kTextLength) <= texts.size() &&
         texts[static_cast<size_t>(n * kTextLength)] != kUnwrittenChar) {
    ++n;
  }
  return n;
}

std::string Definition::name(const std::vector<char>& texts, int64_t i) const {
  return trimmedText(&texts[static_cast<size_t>(i * kTextLength)], kTextLength);
}

Attributes readAttributes(int64_t index, int64_t mode) {
  // 3000 words give room for 1000 triples; the kind table is read up to the first sentinel, and
  // the value table is cut to the same length.
  std::vector<int64_t> kinds(3000, kUnwrittenWord);
  std::vector<double> values(3000, NAN);
  int64_t unused = 0;
  library().prep(&index, &mode, &unused, &unused, &unused, kinds.data(), &unused, values.data());
  Attributes a;
  size_t n = 0;
  while (n < kinds.size() && kinds[n] != kUnwrittenWord) ++n;
  a.kinds.assign(kinds.begin(), kinds.begin() + static_cast<long>(n));
  a.values.assign(values.begin(), values.begin() + static_cast<long>(n));
  return a;
}

}  // namespace vdi_host
