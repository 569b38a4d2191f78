// The grammar of a definition's link layout, checked on the words a definition
// call wrote: the header (1, 0 or 1, 2, 2, 1), one record 3, owner, 99, member
// slots, 0 per link, and a final 0 that is the last of layoutLength words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vdi_test {

// Returns the problems found, empty when the layout is well formed.  words holds
// at least layoutLength words; coreVariables is the number of CORE's non-link
// variables, which a CORE-owned member slot may name.
inline std::vector<std::string> layoutGrammarProblems(const std::vector<int64_t>& words,
                                                      int64_t layoutLength, int64_t nBlocks,
                                                      int64_t declaredLinks,
                                                      int64_t coreVariables) {
  std::vector<std::string> problems;
  auto word = [&](size_t at) -> int64_t {
    return at < words.size() && static_cast<int64_t>(at) < layoutLength ? words[at] : INT64_MIN;
  };
  if (word(0) != 1) problems.push_back("header does not start with 1");
  const bool residualForm = word(1) == 0;
  if (!residualForm && !(word(1) == 2 && word(2) == 2 && word(3) == 1)) {
    problems.push_back("header is neither 1, 0 nor 1, 2, 2, 1");
  }
  size_t at = residualForm ? 2 : 4;
  int64_t links = 0;
  while (word(at) == 3) {
    const int64_t owner = word(at + 1);
    if (owner < 1 || owner > nBlocks) problems.push_back("owner block out of range");
    if (word(at + 2) != 99) problems.push_back("link type code is not 99");
    at += 3;
    int64_t members = 0;
    while (word(at) != 0 && word(at) != INT64_MIN) {
      if (owner == 1) {
        const int64_t slot = word(at);
        if (slot == -1 || slot == -2) {
          if (members == 0) problems.push_back("flow marker before any member");
          ++at;
          if (word(at) < 1 || word(at) > coreVariables) problems.push_back("flow variable out of range");
        } else if (slot == -3) {
          if (members == 0) problems.push_back("no-flow marker before any member");
        } else if (slot < 1 || slot > coreVariables) {
          problems.push_back("member slot out of range");
        } else {
          ++members;
        }
        ++at;
      } else {
        if (word(at) < 1 || word(at) > nBlocks) problems.push_back("member block out of range");
        at += 2;  // block number, then number or marker
        ++members;
      }
    }
    if (members == 0) problems.push_back("link without members");
    ++at;
    ++links;
  }
  if (links != declaredLinks) problems.push_back("number of link records differs from nLinks");
  if (word(at) != 0) problems.push_back("no final 0");
  if (static_cast<int64_t>(at) + 1 != layoutLength) {
    problems.push_back("layoutLength is not the number of words");
  }
  return problems;
}

}  // namespace vdi_test
