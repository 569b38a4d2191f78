// The definition listing: every model that MOD_DEF knows, readable for a
// person.  The definition printer and the day driver's --describe print it.
#include "tools/definition_listing.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vdi_driver {

namespace {

using vdi_host::DefEntry;
using vdi_host::kMaxBlocks;
using vdi_host::kTextLength;
// The capacity of the variable and parameter name buffers, in names of kTextLength characters
// each.
constexpr int64_t kMaxNames = 600;
// The capacity of the layout buffer in words; printing stops here even when layoutLength is
// larger.
constexpr int64_t kMaxLayout = 400;

// Follows the order of the eight per-block count arrays passed to MOD_DEF, counts[0] to counts[7].
const char* const kCountNames[8] = {"own variables", "states",          "inputs",
                                    "discrete vars", "locals",          "links",
                                    "real params",   "given real params"};

// Names are fixed-width fields of kTextLength characters, packed back to back: name i starts at i
// * kTextLength. Each is trimmed and numbered from 1.
void printList(const char* title, const std::vector<char>& text, int64_t count) {
  std::printf("  %s (%lld):\n", title, static_cast<long long>(count));
  for (int64_t i = 0; i < count; ++i) {
    std::printf("    %3lld  %s\n", static_cast<long long>(i + 1),
                vdi_host::trimmedText(&text[static_cast<size_t>(i * kTextLength)], kTextLength).c_str());
  }
}

void printModel(DefEntry modDef, int64_t index) {
  int64_t found = 0;
  double version = 0.0;
  char typeName[kTextLength];
  int64_t layoutLength = 0, nBlocks = 0, nDerived = 0, nReserved = 0;
  int64_t counts[8][kMaxBlocks] = {};
  std::vector<int64_t> layout(kMaxLayout, 0);
  // The buffers are filled with blanks, so any field MOD_DEF leaves unwritten trims to an empty
  // name.
  std::vector<char> blocks(kMaxBlocks * kTextLength, ' ');
  std::vector<char> variables(kMaxNames * kTextLength, ' ');
  std::vector<char> parameters(kMaxNames * kTextLength, ' ');
  // These receive two outputs of MOD_DEF that the listing does not print.
  int64_t spare19 = 0, spare20 = 0;
  modDef(&index, &found, &version, typeName, &layoutLength, &nBlocks, &nDerived, counts[0],
         counts[1], counts[2], counts[3], counts[4], counts[5], counts[6], counts[7], layout.data(),
         blocks.data(), variables.data(), parameters.data(), &nReserved, &spare19, &spare20,
         kTextLength, kTextLength, kTextLength, kTextLength, 0);
  // MOD_DEF reports through found whether the index names a model; with 0 nothing else is printed.
  if (found == 0) {
    std::printf("model %lld: not in the library\n\n", static_cast<long long>(index));
    return;
  }
  std::printf("model %lld: %s  (interface version %.4f)\n", static_cast<long long>(index),
              vdi_host::trimmedText(typeName, kTextLength).c_str(), version);
  std::printf("  blocks: %lld, of which derived: %lld\n", static_cast<long long>(nBlocks),
              static_cast<long long>(nDerived));
  // The parameter list is taken to hold nBlocks - 1 names besides each block's real parameters,
  // which the loop adds.
  int64_t nVariables = 0, nParameters = nBlocks - 1;
  // The loop is also bounded by kMaxBlocks, the width of each counts row.
  for (int64_t b = 0; b < nBlocks && b < kMaxBlocks; ++b) {
    std::printf("  block %lld %-12s", static_cast<long long>(b + 1),
                vdi_host::trimmedText(&blocks[static_cast<size_t>(b * kTextLength)], kTextLength).c_str());
    for (int k = 0; k < 8; ++k) {
      std::printf(" %s %lld%s", kCountNames[k], static_cast<long long>(counts[k][b]),
                  k < 7 ? "," : "\n");
    }
    // Variable names are counted from own variables, inputs, discrete variables, locals and links.
    // States (counts[1]) and given real parameters (counts[7]) are not added.
    nVariables += counts[0][b] + counts[2][b] + counts[3][b] + counts[4][b] + counts[5][b];
    nParameters += counts[6][b];
  }
  printList("variables", variables, nVariables);
  printList("parameters", parameters, nParameters);
  std::printf("  link layout (%lld words):", static_cast<long long>(layoutLength));
  for (int64_t w = 0; w < layoutLength && w < kMaxLayout; ++w) {
    std::printf(" %lld", static_cast<long long>(layout[static_cast<size_t>(w)]));
  }
  std::printf("\n\n");
}

}  // namespace

void printDefinitions(vdi_host::DefEntry modDef, const char* path) {
  std::printf("%s\n\n", path);
  // Tries each index from 1 to 12, the same range LibraryModels reads.
  for (int64_t index = 1; index <= 12; ++index) printModel(modDef, index);
}

}  // namespace vdi_driver
