// Loading the library and learning each model's shape: the definition read
// once with room to spare and again with exactly sized, guarded arrays; the
// default attribute tables; and the size checks, learned from the messages the
// model reports for sizes far outside every range.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "host_standin/standin_control.h"
#include "tests/sweep/sweep_harness.h"

namespace vdi_sweep {

namespace {

// Looks up one entry point by name and casts it to the given function type. A missing symbol
// prints its name and aborts, so a library lacking any of the five entries stops the run before
// any model is read.
template <typename Entry>
Entry entry(void* handle, const char* name) {
  void* address = dlsym(handle, name);
  if (address == nullptr) {
    std::fprintf(stderr, "%s missing\n", name);
    std::abort();
  }
  return reinterpret_cast<Entry>(address);
}

// Fills arrays whose positions the library must leave alone. Any other word found there afterwards
// shows a write.
constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;
// How many name fields each name array gets in the roomy read. That read happens before the counts
// are known, so the arrays cannot be sized exactly yet.
constexpr size_t kRoomyNames = 800;

// The message forms the library's size checks use.
const char* const kKnownForms[][2] = {
    {"The value nWDir=", " goes beyond limit. Valid range is nWDir=>1"},
    {"The value nLeak=", " goes beyond limit. Valid range is nLeak=>0"},
    {"The value nCtrl=", " goes beyond limit. Valid range is nCtrl=>0"},
    {"The value nTime=", " goes beyond limit. Valid range is nTime=>0"},
    {"The value nFix=", " goes beyond limit. Valid range is nFix=>0"},
    {"The value nElev=", " goes beyond limit. Valid range is nElev=>1"},
    {"The value nSpec=", " goes beyond limit. Valid range is nSpec=>1"},
    {"The value n=", " goes beyond limit. Valid range is n=>1"},
    {"The value nSpec=", " goes beyond limits. Valid range is 1<=nSpec<=2"},
};

std::string trimmed(const char* text, int64_t length) {
  return vdi_host::trimmedText(text, length);
}

// Parses " goes beyond limit. Valid range is NAME=>K" or
// " goes beyond limits. Valid range is A<=NAME<=B".
bool parseRange(const std::string& name, const std::string& second, int64_t& minimum,
                int64_t& maximum) {
  // Example of the lower-only form: with name "nWDir" and second " goes beyond limit. Valid range
  // is nWDir=>1", minimum is 1 and maximum is INT64_MAX.
  const std::string lower = " goes beyond limit. Valid range is " + name + "=>";
  const std::string both = " goes beyond limits. Valid range is ";
  if (second.compare(0, lower.size(), lower) == 0) {
    minimum = std::strtoll(second.c_str() + lower.size(), nullptr, 10);
    maximum = INT64_MAX;
    return true;
  }
  // Example of the two-sided form: rest is "1<=nSpec<=2" and middle "<=nSpec<=" is found at 1.
  // strtoll stops at the first '<' and gives minimum 1, then reads from 1+9=10 and gives maximum
  // 2.
  if (second.compare(0, both.size(), both) == 0) {
    const std::string rest = second.substr(both.size());
    const std::string middle = "<=" + name + "<=";
    const size_t at = rest.find(middle);
    if (at == std::string::npos) return false;
    minimum = std::strtoll(rest.c_str(), nullptr, 10);
    maximum = std::strtoll(rest.c_str() + at + middle.size(), nullptr, 10);
    return true;
  }
  return false;
}

// The counts array is not initialised; only what the library writes into it is read. nReserved
// starts at -1 so that a value of 0 must come from the library.
struct RawDefinition {
  double version = 0.0;
  std::string typeName;
  int64_t layoutLength = 0, nBlocks = 0, nDerivedBlocks = 0, nReserved = -1;
  int64_t counts[8][vdi_host::kMaxBlocks];
  std::vector<int64_t> layout;
  std::vector<char> blockNames, variableNames, parameterNames;
};

// Layout words are preset to the sentinel and name bytes to '#'. For an index the library does not
// know, discoverModels can then tell whether anything was written.
bool readRoomy(const Entries& library, int64_t index, RawDefinition& d) {
  int64_t found = 0;
  char type[vdi_host::kTextLength];
  d.layout.assign(1000, kSentinelWord);
  d.blockNames.assign(vdi_host::kMaxBlocks * vdi_host::kTextLength, '#');
  d.variableNames.assign(kRoomyNames * vdi_host::kTextLength, '#');
  d.parameterNames.assign(kRoomyNames * vdi_host::kTextLength, '#');
  // These two receive whatever the library puts in those argument positions; their values are
  // never read.
  int64_t spare19 = 0, spare20 = 0;
  const int64_t t = vdi_host::kTextLength;
  library.def(&index, &found, &d.version, type, &d.layoutLength, &d.nBlocks, &d.nDerivedBlocks,
              d.counts[0], d.counts[1], d.counts[2], d.counts[3], d.counts[4], d.counts[5],
              d.counts[6], d.counts[7], d.layout.data(), d.blockNames.data(),
              d.variableNames.data(), d.parameterNames.data(), &d.nReserved, &spare19, &spare20, t,
              t, t, t, 0);
  // A found flag of 0 means an unknown index; typeName is then left empty.
  if (found == 0) return false;
  d.typeName = trimmed(type, t);
  return true;
}

// The definition again, into arrays of exactly the declared sizes with text
// fields of the given element length; checks guards and contents.
void checkExactDefinition(const Entries& library, const ModelShape& m, int64_t textLength,
                          std::vector<std::string>& findings) {
  const std::string where = m.typeName + " MOD_DEF (text length " + std::to_string(textLength) + ")";
  // A zero or negative text length gives empty text buffers. The library still receives the length
  // as given, for example -3.
  const size_t field = textLength > 0 ? static_cast<size_t>(textLength) : 0;
  const size_t blocks = static_cast<size_t>(m.nBlocks);
  Guarded<double> version(1);
  Guarded<char> type(field);
  Guarded<int64_t> layoutLength(1), nBlocks(1), nDerived(1), nReserved(1), found(1);
  Guarded<int64_t> counts[8];
  for (auto& c : counts) c.resize(blocks);
  Guarded<int64_t> layout(static_cast<size_t>(m.layoutLength));
  Guarded<char> blockNames(blocks * field), variableNames(m.variableNames.size() * field),
      parameterNames(m.parameterNames.size() * field);
  // Four sentinel words each; any change in them is reported as a write to positions 19/20.
  Guarded<int64_t> spare19(4), spare20(4);
  spare19.fill(kSentinelWord);
  spare20.fill(kSentinelWord);
  int64_t index = m.index;
  library.def(&index, found.data(), version.data(), type.data(), layoutLength.data(),
              nBlocks.data(), nDerived.data(), counts[0].data(), counts[1].data(),
              counts[2].data(), counts[3].data(), counts[4].data(), counts[5].data(),
              counts[6].data(), counts[7].data(), layout.data(), blockNames.data(),
              variableNames.data(), parameterNames.data(), nReserved.data(), spare19.data(),
              spare20.data(), textLength, textLength, textLength, textLength, 0);
  bool intact = version.guardsIntact() && type.guardsIntact() && layoutLength.guardsIntact() &&
                nBlocks.guardsIntact() && nDerived.guardsIntact() && nReserved.guardsIntact() &&
                found.guardsIntact() && layout.guardsIntact() && blockNames.guardsIntact() &&
                variableNames.guardsIntact() && parameterNames.guardsIntact() &&
                spare19.guardsIntact() && spare20.guardsIntact();
  for (auto& c : counts) intact = intact && c.guardsIntact();
  if (!intact) findings.push_back(where + ": a guard word changed");
  for (size_t i = 0; i < 4; ++i) {
    if (spare19[i] != kSentinelWord || spare20[i] != kSentinelWord) {
      findings.push_back(where + ": positions 19/20 were written");
      break;
    }
  }
  // The exact read must set found to -1, while readRoomy only needs it to be nonzero.
  if (found[0] != -1) findings.push_back(where + ": found flag is not -1");
  // An exact comparison of doubles: the library must store the same double as the literal 2.3002.
  if (version[0] != 2.3002) findings.push_back(where + ": interface version is not 2.3002");
  if (nReserved[0] != 0) findings.push_back(where + ": nReserved is not 0");
  // Texts: each name cut or blank-filled to the field.
  auto expectText = [&](const std::string& text, const char* at, const char* what) {
    for (size_t i = 0; i < field; ++i) {
      const char want = i < text.size() ? text[i] : ' ';
      if (at[i] != want) {
        findings.push_back(where + ": " + what + " \"" + text + "\" not copied to its field");
        return;
      }
    }
  };
  expectText(m.typeName, type.data(), "type name");
  for (size_t b = 0; b < blocks; ++b) expectText(m.blockNames[b], &blockNames[b * field], "block");
  for (size_t v = 0; v < m.variableNames.size(); ++v) {
    expectText(m.variableNames[v], &variableNames[v * field], "variable");
  }
  for (size_t p = 0; p < m.parameterNames.size(); ++p) {
    expectText(m.parameterNames[p], &parameterNames[p * field], "parameter");
  }
  // The layout from this read must match word for word the one kept from the roomy read.
  for (size_t w = 0; w < static_cast<size_t>(m.layoutLength); ++w) {
    if (layout[w] != m.layout[w]) {
      findings.push_back(where + ": link layout differs from the roomy read");
      break;
    }
  }
}

// Each own, input, discrete, local and real-parameter entry of every block takes three words in
// both the kind and the value arrays. Mode 0 receives the kind array in the integer-parameter slot
// and the value array in the real slot.
void learnAttributes(const Entries& library, ModelShape& m, std::vector<std::string>& findings) {
  int64_t entries = 0;
  for (int64_t b = 0; b < m.nBlocks; ++b) {
    entries += m.nOwnVars[b] + m.nInputs[b] + m.nDiscreteVars[b] + m.nLocalVars[b] + m.nRealPars[b];
  }
  const size_t words = static_cast<size_t>(3 * entries);
  Guarded<int64_t> kinds(words);
  Guarded<double> values(words);
  kinds.fill(kSentinelWord);
  values.fill(-4242.0);
  Guarded<int64_t> unused(4);
  int64_t index = m.index, mode = 0;
  // Clears the message record, so standinErrorCount counts only this call's messages.
  standinReset();
  library.prep(&index, &mode, unused.data(), unused.data(), unused.data(), kinds.data(),
               unused.data(), values.data());
  const std::string where = m.typeName + " MOD_PREP 0";
  if (!kinds.guardsIntact() || !values.guardsIntact() || !unused.guardsIntact()) {
    findings.push_back(where + ": a guard word changed");
  }
  if (standinErrorCount() != 0) findings.push_back(where + ": reported a message");
  m.attributes.clear();
  for (int64_t e = 0; e < entries; ++e) {
    const size_t i = static_cast<size_t>(3 * e);
    // The first kind word of an entry must be 1. The second and third give the lower and upper
    // bound kinds, and 0 marks a bound as absent.
    Attribute a{values[i], values[i + 1], values[i + 2], kinds[i + 1], kinds[i + 2]};
    const std::string entry = where + ": attribute entry " + std::to_string(e);
    if (kinds[i] != 1 || !(a.lowerKind == 0 || a.lowerKind == 2 || a.lowerKind == 3) ||
        !(a.upperKind == 0 || a.upperKind == 2)) {
      findings.push_back(entry + " has kinds outside 1, 0/2/3, 0/2");
    }
    // An absent bound must still carry the value 9.0.
    if ((a.lowerKind == 0 && a.lower != 9.0) || (a.upperKind == 0 && a.upper != 9.0)) {
      findings.push_back(entry + " has an absent bound other than 9.0");
    }
    // Bounds are compared only when both are present.
    if (a.lowerKind != 0 && a.upperKind != 0 && a.lower > a.upper) {
      findings.push_back(entry + " has a lower bound above its upper bound");
    }
    m.attributes.push_back(a);
  }
}

// Runs mode 7 with every given size at one extreme; the messages name the
// checked sizes, their order and their valid ranges.
void learnSizeChecks(const Entries& library, ModelShape& m, int64_t extreme,
                     std::vector<std::string>& findings) {
  // Only the first givenSizeCount integer parameters get the extreme value; the rest stay 0. The
  // real parameters of block 0 are all 1.0.
  Guarded<int64_t> intPars(static_cast<size_t>(m.sizeCount()));
  intPars.fill(0);
  for (int64_t s = 0; s < m.givenSizeCount(); ++s) intPars[static_cast<size_t>(s)] = extreme;
  Guarded<double> realPars(static_cast<size_t>(m.nRealPars[0]));
  realPars.fill(1.0);
  Guarded<int64_t> unused(4);
  int64_t index = m.index, mode = 7;
  standinReset();
  library.prep(&index, &mode, unused.data(), unused.data(), unused.data(), intPars.data(),
               unused.data(), realPars.data());
  const std::string where = m.typeName + " MOD_PREP 7 (sizes " + std::to_string(extreme) + ")";
  if (!intPars.guardsIntact() || !realPars.guardsIntact() || !unused.guardsIntact()) {
    findings.push_back(where + ": a guard word changed");
  }
  // A range message must be exactly 400 characters long and start with "The value ". Anything else
  // is reported and skipped.
  for (int e = 0; e < standinErrorCount(); ++e) {
    const std::string text(standinErrorText(e), static_cast<size_t>(standinErrorLength(e)));
    if (text.size() != 400 || text.compare(0, 10, "The value ") != 0) {
      findings.push_back(where + ": message \"" + text + "\" is not a range message");
      continue;
    }
    // first runs up to and including the first '=', and the name lies between the 10-character
    // prefix and that '='. For "The value nWDir=", the name is "nWDir". The next 22 characters are
    // the number field that expectedRangeMessage builds. second is what follows, with trailing
    // blanks trimmed.
    const size_t equals = text.find('=');
    const std::string first = text.substr(0, equals + 1);
    const std::string name = first.substr(10, first.size() - 11);
    std::string second = text.substr(first.size() + 22);
    second.erase(second.find_last_not_of(' ') + 1);
    int64_t position = -1;
    // Given size s belongs to block s+1, since block 0 is skipped. If two blocks share a name, the
    // later one wins.
    for (int64_t s = 0; s < m.givenSizeCount(); ++s) {
      if (m.blockNames[static_cast<size_t>(s + 1)] == name) position = s;
    }
    SizeCheck check{position, 0, 0, first, second};
    bool known = false;
    for (const auto& form : kKnownForms) known = known || (first == form[0] && second == form[1]);
    // A message counts as known only if its block is found, its literals match one of kKnownForms
    // exactly, and its range parses.
    if (position < 0 || !known || !parseRange(name, second, check.minimum, check.maximum)) {
      findings.push_back(where + ": unknown range message \"" + first + "..." + second + "\"");
      continue;
    }
    if (text != expectedRangeMessage(first, extreme, second)) {
      findings.push_back(where + ": range message for " + name + " is not laid out exactly");
    }
    // Only one check is kept per size position. When both extremes report on a size, the check
    // from the first run, INT64_MIN, is the one kept.
    bool seen = false;
    for (const SizeCheck& c : m.sizeChecks) seen = seen || c.position == position;
    if (!seen) m.sizeChecks.push_back(check);
  }
}

}  // namespace

// The static is built once. Later calls return the same entries and ignore their path. The first
// call opens the library, resolves all five entries and runs MOD_INIT exactly once; the handle is
// never closed.
const Entries& loadLibrary(const char* path) {
  static Entries loaded = [path] {
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
      std::abort();
    }
    Entries e{entry<vdi_host::InitEntry>(handle, "MOD_INIT"),
              entry<vdi_host::DefEntry>(handle, "MOD_DEF"),
              entry<vdi_host::PrepEntry>(handle, "MOD_PREP"),
              entry<vdi_host::ResEntry>(handle, "MOD_RES"),
              entry<vdi_host::JacEntry>(handle, "MOD_JAC")};
    e.init();
    return e;
  }();
  return loaded;
}

std::string expectedRangeMessage(const std::string& firstLiteral, int64_t value,
                                 const std::string& secondLiteral) {
  // The decimal digits of the magnitude, worked in unsigned so that the most
  // negative value has its 19 digits.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // The do-while emits at least one digit, so a value of 0 gives "0".
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits.insert(digits.begin(), '-');
  // The number is right-aligned in 22 columns and the whole message is blank-padded or cut to 400.
  // For -5 that is 20 blanks then "-5". For INT64_MIN it is 2 blanks then the sign and 19 digits.
  std::string message = firstLiteral + std::string(22 - digits.size(), ' ') + digits + secondLiteral;
  message.resize(400, ' ');
  return message;
}

std::vector<ModelShape> discoverModels(const Entries& library, std::vector<std::string>& findings) {
  std::vector<ModelShape> models;
  // Indices the library does not know: found is 0 and nothing else is written.
  for (int64_t index : {int64_t{0}, int64_t{13}, int64_t{-1}, int64_t{1} << 32}) {
    RawDefinition d;
    // readRoomy does not set layoutLength on a failed lookup. A change from the sentinel therefore
    // shows a write for an unknown index.
    d.layoutLength = kSentinelWord;
    if (readRoomy(library, index, d)) {
      findings.push_back("MOD_DEF " + std::to_string(index) + ": found an unknown index");
    } else if (d.layoutLength != kSentinelWord || d.layout[0] != kSentinelWord ||
               d.variableNames[0] != '#') {
      findings.push_back("MOD_DEF " + std::to_string(index) + ": wrote for an unknown index");
    }
  }
  // Indices 1 to 12 are probed; any index the library does not know is skipped without a finding.
  for (int64_t index = 1; index <= 12; ++index) {
    RawDefinition d;
    if (!readRoomy(library, index, d)) continue;
    ModelShape m;
    m.index = index;
    m.typeName = d.typeName;
    m.nBlocks = d.nBlocks;
    m.nDerivedBlocks = d.nDerivedBlocks;
    m.layoutLength = d.layoutLength;
    // Counts are checked before they index the per-block arrays, which are sized kMaxBlocks, and
    // the 1000-word roomy layout.
    if (m.nBlocks < 1 || m.nBlocks > vdi_host::kMaxBlocks || m.nDerivedBlocks < 0 ||
        m.nDerivedBlocks >= m.nBlocks || m.layoutLength < 3 || m.layoutLength > 1000) {
      findings.push_back(m.typeName + " MOD_DEF: block or layout counts out of range");
      continue;
    }
    // The order follows the eight count arrays in the MOD_DEF call, so counts[k] lands in
    // targets[k].
    int64_t* const targets[8] = {m.nOwnVars,   m.nStateVars, m.nInputs,    m.nDiscreteVars,
                                 m.nLocalVars, m.nLinks,     m.nRealPars,  m.nGivenPars};
    // Parameter names are one per block after the first plus every block's real parameters.
    // Variable names count links but not state variables.
    int64_t nVariables = 0, nParameters = m.nBlocks - 1;
    for (int k = 0; k < 8; ++k) {
      for (int64_t b = 0; b < m.nBlocks; ++b) targets[k][b] = d.counts[k][b];
    }
    for (int64_t b = 0; b < m.nBlocks; ++b) {
      nVariables += m.nOwnVars[b] + m.nInputs[b] + m.nDiscreteVars[b] + m.nLocalVars[b] +
                    m.nLinks[b];
      nParameters += m.nRealPars[b];
    }
    const int64_t t = vdi_host::kTextLength;
    for (int64_t b = 0; b < m.nBlocks; ++b) {
      m.blockNames.push_back(trimmed(&d.blockNames[static_cast<size_t>(b * t)], t));
    }
    for (int64_t v = 0; v < nVariables; ++v) {
      m.variableNames.push_back(trimmed(&d.variableNames[static_cast<size_t>(v * t)], t));
    }
    for (int64_t p = 0; p < nParameters; ++p) {
      m.parameterNames.push_back(trimmed(&d.parameterNames[static_cast<size_t>(p * t)], t));
    }
    m.layout.assign(d.layout.begin(), d.layout.begin() + m.layoutLength);
    // The residual form is chosen when the layout starts with the words 1, 0.
    m.residualForm = m.layout[0] == 1 && m.layout[1] == 0;
    // The exact read is repeated with several text lengths, including 0 and a negative one, and
    // each is checked separately.
    for (int64_t length : {int64_t{30}, int64_t{45}, int64_t{7}, int64_t{0}, int64_t{-3}}) {
      checkExactDefinition(library, m, length, findings);
    }
    learnAttributes(library, m, findings);
    // A size bounded only from below can be learned only from this run. The INT64_MAX run that
    // follows adds the sizes that also have an upper bound.
    learnSizeChecks(library, m, INT64_MIN, findings);
    learnSizeChecks(library, m, INT64_MAX, findings);
    models.push_back(m);
  }
  // Leaves the message record empty for whatever calls into the library next.
  standinReset();
  return models;
}

}  // namespace vdi_sweep
