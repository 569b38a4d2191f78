/*
 * Calls MOD_DEF for one model index into fixed-size buffers, checks the counts it returns against
 * those buffers, splits the blank-padded name texts into strings and parses the layout words into
 * link records. Variable names run block by block: each block's non-link variables, then its link
 * names. Parameter names begin with one size name per non-core block, followed by the real
 * parameters. Every name lookup here and in ModelInstance relies on that order.
 */
#include "tools/model_definition.h"

#include "tools/driver_error.h"

namespace vdi_driver {

namespace {

using vdi_host::kMaxBlocks;
using vdi_host::kTextLength;
// Room, in names and in layout words, of the buffers handed to MOD_DEF; larger counts are refused
// after the call.
constexpr int64_t kNameRoom = 2000;
constexpr int64_t kLayoutRoom = 2000;

// Name i takes bytes i*kTextLength up to (i+1)*kTextLength-1 of texts; readDefinition checks count
// against the buffer's room first.
std::vector<std::string> namesFrom(const std::vector<char>& texts, int64_t count) {
  std::vector<std::string> names;
  for (int64_t i = 0; i < count; ++i) {
    names.push_back(vdi_host::trimmedText(&texts[static_cast<size_t>(i * kTextLength)], kTextLength));
  }
  return names;
}

[[noreturn]] void malformed(const ModelDefinition& d, size_t word, const std::string& what) {
  throw DriverError(d.typeName + ": link layout word " + std::to_string(word + 1) + ": " + what);
}

}  // namespace

// Sums the variables and link names of every earlier block. For example, if block 0 has 3
// variables and 1 link, the names of block 1 start at position 4.
int64_t ModelDefinition::firstNameOf(int64_t b) const {
  int64_t first = 0;
  for (int64_t k = 0; k < b; ++k) first += variablesOf(k) + nLinks[k];
  return first;
}

const std::string& ModelDefinition::variableName(int64_t block, int64_t number) const {
  // Both arguments are 1-based, hence the corrections; at() throws std::out_of_range for a
  // position past the names.
  return variableNames.at(static_cast<size_t>(firstNameOf(block - 1) + number - 1));
}

int64_t ModelDefinition::attributeEntries() const {
  int64_t entries = 0;
  // Counts one entry per non-link variable and one per real parameter of each block, whatever the
  // block sizes.
  for (int64_t b = 0; b < nBlocks; ++b) entries += variablesOf(b) + nRealPars[b];
  return entries;
}

const LinkRecord& ModelDefinition::link(const std::string& name) const {
  for (const LinkRecord& l : links) {
    if (l.name == name) return l;
  }
  // Exact match on the trimmed name; if two links share a name, the first wins.
  throw DriverError(typeName + " has no link " + name);
}

bool readDefinition(const HostLibrary& library, int64_t index, ModelDefinition& d) {
  int64_t found = 0;
  char type[kTextLength];
  int64_t layoutLength = 0, nReserved = 0, spare19 = 0, spare20 = 0;
  // Eight per-block count arrays in the order of lists below: own, state, inputs, discrete, local,
  // links, real and given parameters.
  int64_t counts[8][kMaxBlocks] = {};
  std::vector<int64_t> layout(kLayoutRoom, 0);
  std::vector<char> blocks(kMaxBlocks * kTextLength, ' ');
  std::vector<char> variables(kNameRoom * kTextLength, ' ');
  std::vector<char> parameters(kNameRoom * kTextLength, ' ');
  // Reset first, so a found = 0 answer leaves a default definition and no data from an earlier
  // model.
  d = ModelDefinition();
  library.def(&index, &found, &d.version, type, &layoutLength, &d.nBlocks, &d.nDerivedBlocks,
              counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6],
              counts[7], layout.data(), blocks.data(), variables.data(), parameters.data(),
              &nReserved, &spare19, &spare20, kTextLength, kTextLength, kTextLength, kTextLength,
              0);
  if (found == 0) return false;
  d.index = index;
  d.typeName = vdi_host::trimmedText(type, kTextLength);
  // The derived count may be at most nBlocks - 1, the number of non-core blocks.
  if (d.nBlocks < 1 || d.nBlocks > kMaxBlocks || d.nDerivedBlocks < 0 ||
      d.nDerivedBlocks >= d.nBlocks) {
    throw DriverError(d.typeName + ": " + std::to_string(d.nBlocks) + " size blocks with " +
                      std::to_string(d.nDerivedBlocks) + " derived do not fit the host's fields");
  }
  std::vector<int64_t>* lists[8] = {&d.nOwnVars,  &d.nStateVars, &d.nInputs,    &d.nDiscreteVars,
                                    &d.nLocalVars, &d.nLinks,     &d.nRealPars, &d.nGivenPars};
  int64_t nVariables = 0, nParameters = d.nBlocks - 1;
  for (int k = 0; k < 8; ++k) {
    // Takes the first nBlocks entries of each count array; the entries beyond them are ignored.
    lists[k]->assign(counts[k], counts[k] + d.nBlocks);
    for (int64_t c : *lists[k]) {
      if (c < 0 || c > kNameRoom) throw DriverError(d.typeName + ": a block count out of range");
    }
  }
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    nVariables += d.variablesOf(b) + d.nLinks[b];
    nParameters += d.nRealPars[b];
  }
  // An empty layout is refused here; parseLinkLayout then checks its content.
  if (nVariables > kNameRoom || nParameters > kNameRoom || layoutLength < 1 ||
      layoutLength > kLayoutRoom) {
    throw DriverError(d.typeName + ": more names or layout words than the host's fields hold");
  }
  d.blockNames = namesFrom(blocks, d.nBlocks);
  d.variableNames = namesFrom(variables, nVariables);
  d.parameterNames = namesFrom(parameters, nParameters);
  d.layout.assign(layout.begin(), layout.begin() + layoutLength);
  parseLinkLayout(d);
  return true;
}

// Layout grammar: a header of 1, 0 (residual form) or 1, 2, 2, 1 (assignment form); then one
// record per link, made of 3, owner block, type code, member slots and a closing 0; then a final
// 0, which must be the last word. A core link's slot is one number; other links use (block,
// number) pairs. A positive number is a member. A negative number is a flow marker for the member
// before it, and -1 or -2 is followed by a flow variable.
void parseLinkLayout(ModelDefinition& d) {
  const std::vector<int64_t>& w = d.layout;
  // Every read goes through at(), so a truncated layout throws DriverError instead of reading past
  // the vector.
  auto at = [&](size_t i) {
    if (i >= w.size()) malformed(d, i, "the layout ends before its final 0");
    return w[i];
  };
  size_t pos = 0;
  if (at(0) != 1) malformed(d, 0, "the header does not start with 1");
  if (at(1) == 0) {
    d.residualForm = true;
    pos = 2;
  } else if (at(1) == 2 && at(2) == 2 && at(3) == 1) {
    d.residualForm = false;
    pos = 4;
  } else {
    malformed(d, 1, "neither the residual (1, 0) nor the assignment header (1, 2, 2, 1)");
  }
  // Link names in name order, with the block that owns each.
  std::vector<std::pair<std::string, int64_t>> names;
  // Collects link names in name order; link records are matched to them by position, so record i
  // takes the i-th link name.
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    const int64_t first = d.firstNameOf(b) + d.variablesOf(b);
    for (int64_t k = 0; k < d.nLinks[b]; ++k) {
      names.emplace_back(d.variableNames.at(static_cast<size_t>(first + k)), b + 1);
    }
  }
  d.links.clear();
  while (at(pos) != 0) {
    if (at(pos) != 3) malformed(d, pos, "a link record does not start with 3");
    LinkRecord record;
    record.ownerBlock = at(pos + 1);
    record.typeCode = at(pos + 2);
    if (record.ownerBlock < 1 || record.ownerBlock > d.nBlocks) {
      malformed(d, pos + 1, "owner block out of range");
    }
    if (d.links.size() >= names.size()) malformed(d, pos, "more link records than link names");
    record.name = names[d.links.size()].first;
    // The record's owner block must equal the block whose names hold the link name.
    if (names[d.links.size()].second != record.ownerBlock) {
      malformed(d, pos + 1, "link " + record.name + " is owned by another block than its name");
    }
    const bool pairs = record.ownerBlock != 1;  // slots of a block's links are (block, number)
    pos += 3;
    while (at(pos) != 0) {
      int64_t block = 1, number = 0;
      const size_t slot = pos;
      if (pairs) {
        block = at(pos);
        number = at(pos + 1);
        pos += 2;
      } else {
        number = at(pos);
        pos += 1;
      }
      if (number > 0) {
        // A member must be a non-link variable of its block; for example, number 5 in a block with
        // 4 variables is refused.
        if (block < 1 || block > d.nBlocks || number > d.variablesOf(block - 1)) {
          malformed(d, slot, "member " + std::to_string(number) + " of block " +
                                 std::to_string(block) + " is no variable");
        }
        LinkMember m;
        m.block = block;
        m.number = number;
        record.members.push_back(m);
        continue;
      }
      // A pair-form marker must be written as (1, marker). A 0 number only reaches here in a pair
      // with a non-zero block, and is refused.
      if (number < -3 || number == 0 || (pairs && block != 1)) {
        malformed(d, slot, "unknown flow marker " + std::to_string(number));
      }
      // Each member takes at most one marker, and a marker cannot open a record.
      if (record.members.empty() || record.members.back().flowMarker != 0) {
        malformed(d, slot, "a flow marker without a member before it");
      }
      LinkMember& m = record.members.back();
      m.flowMarker = number;
      if (number == -1 || number == -2) {
        int64_t flowBlock = 1, flowNumber = at(pos);
        if (pairs) {
          flowBlock = at(pos);
          flowNumber = at(pos + 1);
        }
        if (flowBlock < 1 || flowBlock > d.nBlocks || flowNumber < 1 ||
            flowNumber > d.variablesOf(flowBlock - 1)) {
          malformed(d, pos, "the flow after a marker is no variable");
        }
        m.flowBlock = flowBlock;
        m.flowNumber = flowNumber;
        // After marker -3 no flow word follows, so pos stays put.
        pos += pairs ? 2 : 1;
      }
    }
    if (record.members.empty()) malformed(d, pos, "link " + record.name + " has no member");
    d.links.push_back(record);
    // Steps past the 0 that closes this record.
    ++pos;
  }
  // pos now points at the final 0, which must be the last word.
  if (pos + 1 != w.size()) malformed(d, pos, "words follow the final 0");
  if (d.links.size() != names.size()) malformed(d, pos, "fewer link records than link names");
}

}  // namespace vdi_driver
