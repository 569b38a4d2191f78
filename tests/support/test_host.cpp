#include "tests/support/test_host.h"

#include <cstring>

#include "frame/host_services.h"

namespace vdi_test {

void useFreshStandinHost() {
  // The reset comes before the binding, so reportedErrors() afterwards sees only messages from
  // this test's calls.
  standinReset();
  vdi::bindHostServices();
}

std::vector<std::string> reportedErrors() {
  std::vector<std::string> errors;
  for (int i = 0; i < standinErrorCount(); ++i) errors.emplace_back(standinErrorText(i));
  return errors;
}

// Only trailing blanks go: "ab  " gives "ab", and an all-blank field gives an empty string.
std::string trimmed(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

namespace {
constexpr int64_t kMaxNames = 600;
constexpr int64_t kMaxLayout = 400;
constexpr char kSentinelChar = '#';
}  // namespace

DefinitionCapture::DefinitionCapture(int64_t typeNameLength_, int64_t nameLength_)
    : typeNameLength(typeNameLength_), nameLength(nameLength_) {}

void DefinitionCapture::call(vdi::DefRoutine* routine) {
  interfaceVersion = -1.0;
  // Eight spare sentinel characters lie past the declared length, so a write beyond typeNameLength
  // shows up as a changed '#'.
  typeName.assign(static_cast<size_t>(typeNameLength) + 8, kSentinelChar);
  layoutLength = nBlocks = nDerivedBlocks = nReserved = kSentinelInt;
  for (auto& row : counts)
    for (auto& c : row) c = kSentinelInt;
  linkLayout.assign(kMaxLayout, kSentinelInt);
  // Room for 16 block names, the same as the 16 block columns of counts.
  blockNames.assign(static_cast<size_t>(nameLength * 16), kSentinelChar);
  variableNamesText.assign(static_cast<size_t>(nameLength * kMaxNames), kSentinelChar);
  parameterNamesText.assign(static_cast<size_t>(nameLength * kMaxNames), kSentinelChar);
  untouched19 = untouched20 = kSentinelInt;
  // Untouched19 and untouched20 are passed as well, so a test can check that they still hold
  // kSentinelInt afterwards.
  routine(&interfaceVersion, &typeName[0], &layoutLength, &nBlocks, &nDerivedBlocks, counts[kOwn],
          counts[kState], counts[kInput], counts[kDiscrete], counts[kLocal], counts[kLink],
          counts[kReal], counts[kGiven], linkLayout.data(), &blockNames[0], &variableNamesText[0],
          &parameterNamesText[0], &nReserved, &untouched19, &untouched20, typeNameLength,
          nameLength, nameLength, nameLength, -77);
}

// Element i spans nameLength characters from i * nameLength; with a width of 30, element 2 is
// characters 60 to 89.
std::string DefinitionCapture::variableName(int64_t i) const {
  return variableNamesText.substr(static_cast<size_t>(i * nameLength), static_cast<size_t>(nameLength));
}
std::string DefinitionCapture::parameterName(int64_t i) const {
  return parameterNamesText.substr(static_cast<size_t>(i * nameLength), static_cast<size_t>(nameLength));
}
std::string DefinitionCapture::blockName(int64_t i) const {
  return blockNames.substr(static_cast<size_t>(i * nameLength), static_cast<size_t>(nameLength));
}
// Returns exactly count names, each trimmed, so an all-blank element becomes an empty string.
std::vector<std::string> DefinitionCapture::variableNames(int64_t count) const {
  std::vector<std::string> names;
  for (int64_t i = 0; i < count; ++i) names.push_back(trimmed(variableName(i)));
  return names;
}
std::vector<std::string> DefinitionCapture::parameterNames(int64_t count) const {
  std::vector<std::string> names;
  for (int64_t i = 0; i < count; ++i) names.push_back(trimmed(parameterName(i)));
  return names;
}
// A layoutLength that is not in 1 .. kMaxLayout-1, such as a sentinel that was never overwritten,
// gives an empty vector.
std::vector<int64_t> DefinitionCapture::layout() const {
  return std::vector<int64_t>(linkLayout.begin(),
                              linkLayout.begin() + (layoutLength > 0 && layoutLength < kMaxLayout
                                                        ? layoutLength
                                                        : 0));
}

}  // namespace vdi_test
