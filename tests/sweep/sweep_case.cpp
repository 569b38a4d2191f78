// One sweep case: sizes, preparation in every mode, evaluation and the
// Jacobian in every mode and at full and half capacity, each call checked for
// guard words, host messages, unwritten or changed arrays and non-finite
// outputs.
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "host_standin/standin_control.h"
#include "tests/sweep/sweep_harness.h"
#include "tests/sweep/sweep_values.h"

namespace vdi_sweep {

namespace {

constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;
// A NaN with a payload that no arithmetic produces: marks an unwritten output.
constexpr uint64_t kUnwrittenBits = 0x7FF8DEADBEEF0042ull;
constexpr int64_t kHeapProvided = 1000;
const char* const kFixedMessages[] = {"Capacity <= 0", "Resistance <= 0",
                                      "nPanes must be larger or equal to 1"};
const char kHeapMessageStart[] = "Insufficient heap size for derivatives: requierd ";
const char kHeapMessageEnd[] = ", provided 1000";

double unwritten() {
  double d;
  std::memcpy(&d, &kUnwrittenBits, sizeof d);
  return d;
}
bool isUnwritten(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits == kUnwrittenBits;
}

std::string show(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Runs a call into the library with throw0 leaving by a jump to target; false
// when it did.
template <typename Call>
bool returnsOrJumps(jmp_buf& target, Call call) {
  standinThrowByLongjmp(&target);
  const bool returned = setjmp(target) == 0 ? (call(), true) : false;
  standinThrowByLongjmp(nullptr);
  return returned;
}

// The same with throw0 leaving by exception.
template <typename Call>
bool returnsOrThrows(Call call) {
  try {
    call();
    return true;
  } catch (const StandinThrow0&) {
    return false;
  }
}

// One element of a host array: its name and its attribute entry (-1: none).
struct Element {
  std::string name;
  int64_t attribute;
  bool derived;  // a derived real parameter
};

class Case : public CaseView {
 public:
  Case(const Entries& library, const ModelShape& m, Source& source, const SweepOptions& options,
       std::vector<std::string>& findings)
      : lib_(library), m_(m), src_(source), options_(options), findings_(findings) {}

  void run(bool verbose);
  double parameter(const std::string& name, int64_t i) const override {
    const std::string wanted = i == 0 ? name : name + "[" + std::to_string(i + 1) + "]";
    for (size_t k = 0; k < realLayout_.size(); ++k) {
      if (realLayout_[k].name == wanted || (i == 0 && realLayout_[k].name == name + "[1]")) {
        return realPars_[k];
      }
    }
    return std::nan("");
  }
  int64_t size(const std::string& blockName) const override {
    for (size_t b = 0; b < m_.blockNames.size(); ++b) {
      if (m_.blockNames[b] == blockName) return sizes_[b];
    }
    return 0;
  }

 private:
  // --- setup
  bool chooseSizes();
  void describeArrays();
  int64_t elements(int64_t block) const {
    const int64_t s = sizes_[static_cast<size_t>(block)];
    return s > 0 ? s : 0;
  }
  void fill(Guarded<double>& array, const std::vector<Element>& layout);
  // True when every size passes its check.
  bool sizesValid() const {
    for (const SizeCheck& c : m_.sizeChecks) {
      const int64_t v = sizes_[static_cast<size_t>(c.position + 1)];
      if (v < c.minimum || v > c.maximum) return false;
    }
    return true;
  }
  // --- calls
  void prepare(int64_t mode, bool sized);
  void evaluate();
  void jacobian();
  bool callJacobian(int64_t mode, int64_t capacity, Guarded<int64_t>& rowCol,
                    Guarded<double>& values, int64_t& count, const char* what);
  // --- checks
  void find(const std::string& call, const std::string& what) {
    findings_.push_back(m_.typeName + " " + call + ": " + what);
  }
  void expectMessages(const std::string& call, int firstError, bool fixedAllowed);
  void expectFinite(const std::string& call, const Guarded<double>& array,
                    const std::vector<Element>& layout, bool onlyDerived);
  bool excepted(const std::string& call, const std::string& output) const;
  bool unusedIntact(const std::string& call);
  std::string describe() const;

  const Entries& lib_;
  const ModelShape& m_;
  Source& src_;
  const SweepOptions& options_;
  std::vector<std::string>& findings_;

  bool inBounds_ = false;     // every size valid, every value finite and within bounds
  bool drewWithin_ = false;   // the case drew within bounds
  bool allocatable_ = true;   // every block fits the host's allocation cap
  std::vector<int64_t> sizes_;  // per block; CORE is 1
  Guarded<int64_t> intPars_;
  Guarded<double> realPars_, ownVars_, inputs_, locals_, stateDerivs_, residuals_;
  std::vector<Element> realLayout_, ownLayout_, inputLayout_, localLayout_, rateLayout_,
      residualLayout_;
  Guarded<int64_t> unused_;
  jmp_buf jumpTarget_;
  double time_ = 0.0;
  int64_t flag2_ = 0, flag3_ = 0;
  std::string drawn_;  // what the case drew, for the report
};

bool Case::unusedIntact(const std::string& call) {
  bool ok = unused_.guardsIntact();
  for (size_t i = 0; i < unused_.size(); ++i) ok = ok && unused_[i] == kSentinelWord;
  if (!ok) find(call, "an untouched argument position was written");
  unused_.fill(kSentinelWord);
  return ok;
}

// The given sizes, then the derived ones from mode 1; false when the case
// stops (mode 1 failed its checks so badly that nothing more is sound).
bool Case::chooseSizes() {
  const int64_t n = m_.sizeCount();
  intPars_.resize(static_cast<size_t>(n));
  intPars_.fill(kSentinelWord);
  for (int64_t s = 0; s < m_.givenSizeCount(); ++s) {
    int64_t minimum = 0, maximum = INT64_MAX;
    for (const SizeCheck& c : m_.sizeChecks) {
      if (c.position == s) minimum = c.minimum, maximum = c.maximum;
    }
    intPars_[static_cast<size_t>(s)] = inBounds_ ? drawValidSize(minimum, maximum, src_)
                                                 : drawAnySize(minimum, maximum, src_);
  }
  const std::vector<unsigned char> given = intPars_.bytes();
  prepare(1, false);
  sizes_.assign(static_cast<size_t>(m_.nBlocks), 1);
  for (int64_t s = 0; s < n; ++s) sizes_[static_cast<size_t>(s + 1)] = intPars_[static_cast<size_t>(s)];
  // Given sizes stay; derived ones follow their names: a product is named by
  // its two factors joined with "_", a constant by a word.
  for (int64_t s = 0; s < n; ++s) {
    const size_t at = static_cast<size_t>(s);
    int64_t before;
    std::memcpy(&before, &given[at * 8], 8);
    if (s < m_.givenSizeCount()) {
      if (intPars_[at] != before) find("MOD_PREP 1", "changed the given size " + m_.blockNames[at + 1]);
      continue;
    }
    const std::string& name = m_.blockNames[at + 1];
    int64_t want = kSentinelWord;
    bool known = true;
    if (name == "months") {
      want = 12;
    } else if (name == "Three") {
      want = 3;
    } else if (name.find('_') != std::string::npos) {
      const std::string a = name.substr(0, name.find('_')), b = name.substr(name.find('_') + 1);
      int64_t fa = kSentinelWord, fb = kSentinelWord;
      for (int64_t t = 0; t < m_.givenSizeCount(); ++t) {
        if (m_.blockNames[static_cast<size_t>(t + 1)] == a) fa = intPars_[static_cast<size_t>(t)];
        if (m_.blockNames[static_cast<size_t>(t + 1)] == b) fb = intPars_[static_cast<size_t>(t)];
      }
      if (fa == kSentinelWord || fb == kSentinelWord || __builtin_mul_overflow(fa, fb, &want)) {
        known = false;
      }
    } else {
      known = false;
    }
    if (intPars_[at] == kSentinelWord) {
      find("MOD_PREP 1", "left the derived size " + name + " unwritten");
    } else if (known && intPars_[at] != want) {
      find("MOD_PREP 1", "derived size " + name + " = " + std::to_string(intPars_[at]) +
                             ", expected " + std::to_string(want));
    }
  }
  int64_t total = 0;
  for (int64_t b = 1; b < m_.nBlocks; ++b) {
    const int64_t e = elements(b);
    if (e > options_.blockCap) allocatable_ = false;
    total += e > options_.blockCap ? 0 : e;
  }
  (void)total;
  return true;
}

void Case::describeArrays() {
  // Offsets of each block's names and attribute entries.
  std::vector<int64_t> nameAt(static_cast<size_t>(m_.nBlocks)), attrAt(nameAt), parAt(nameAt);
  int64_t names = 0, attrs = 0, pars = 0;
  for (int64_t b = 0; b < m_.nBlocks; ++b) {
    nameAt[static_cast<size_t>(b)] = names;
    attrAt[static_cast<size_t>(b)] = attrs;
    parAt[static_cast<size_t>(b)] = pars;
    const int64_t vars = m_.nOwnVars[b] + m_.nInputs[b] + m_.nDiscreteVars[b] + m_.nLocalVars[b];
    names += vars + m_.nLinks[b];
    attrs += vars;
    pars += m_.nRealPars[b];
  }
  const int64_t variableEntries = attrs;
  auto add = [&](std::vector<Element>& layout, int64_t b, int64_t first, int64_t count,
                 bool isParameter) {
    const size_t bb = static_cast<size_t>(b);
    for (int64_t v = first; v < first + count; ++v) {
      Element e;
      if (isParameter) {
        e.name = m_.parameterNames[static_cast<size_t>(m_.sizeCount() + parAt[bb] + v)];
        e.attribute = variableEntries + parAt[bb] + v;
        e.derived = v >= m_.nGivenPars[b];
      } else {
        e.name = m_.variableNames[static_cast<size_t>(nameAt[bb] + v)];
        e.attribute = attrAt[bb] + v;
        e.derived = false;
      }
      const int64_t n = elements(b);
      for (int64_t i = 0; i < n; ++i) {
        Element one = e;
        if (b > 0) one.name += "[" + std::to_string(i + 1) + "]";
        layout.push_back(one);
      }
    }
  };
  for (int64_t b = 0; b < m_.nBlocks; ++b) {
    add(realLayout_, b, 0, m_.nRealPars[b], true);
    add(ownLayout_, b, 0, m_.nOwnVars[b], false);
    add(inputLayout_, b, m_.nOwnVars[b], m_.nInputs[b], false);
  }
  for (int64_t b = 0; b < m_.nBlocks; ++b) {
    add(localLayout_, b, m_.nOwnVars[b] + m_.nInputs[b], m_.nDiscreteVars[b], false);
  }
  for (int64_t b = 0; b < m_.nBlocks; ++b) {
    add(localLayout_, b, m_.nOwnVars[b] + m_.nInputs[b] + m_.nDiscreteVars[b], m_.nLocalVars[b],
        false);
  }
  for (int64_t b = 0; b < m_.nBlocks; ++b) {
    add(rateLayout_, b, 0, m_.nStateVars[b], false);
  }
  for (Element& e : rateLayout_) e.name = "d" + e.name + "/dt", e.attribute = -1;
  residualLayout_ = ownLayout_;
  for (Element& e : residualLayout_) e.name = "residual of " + e.name, e.attribute = -1;
}

void Case::fill(Guarded<double>& array, const std::vector<Element>& layout) {
  array.resize(layout.size());
  for (size_t i = 0; i < layout.size(); ++i) {
    const Element& e = layout[i];
    Attribute a = e.attribute >= 0 ? m_.attributes[static_cast<size_t>(e.attribute)]
                                   : Attribute{0.0, 9.0, 9.0, 0, 0};
    array[i] = inBounds_ ? drawWithin(a, src_) : drawAny(a, src_);
  }
}

bool Case::excepted(const std::string& call, const std::string& output) const {
  const std::string base = output.substr(0, output.find('['));
  for (int i = 0; i < options_.exceptionCount; ++i) {
    const NonFiniteException& x = options_.exceptions[i];
    if (m_.typeName == x.typeName && call == x.call &&
        (base == x.output || output == x.output || std::string(x.output) == "*") &&
        (x.applies == nullptr || x.applies(*this))) {
      return true;
    }
  }
  return false;
}

void Case::expectFinite(const std::string& call, const Guarded<double>& array,
                        const std::vector<Element>& layout, bool onlyDerived) {
  if (!inBounds_) return;
  int shown = 0, more = 0;
  for (size_t i = 0; i < layout.size(); ++i) {
    if (onlyDerived && !layout[i].derived) continue;
    if (!std::isfinite(array[i]) && !isUnwritten(array[i]) && !excepted(call, layout[i].name)) {
      if (++shown <= 3) {
        find(call, layout[i].name + " = " + show(array[i]) + " for finite inputs within bounds");
      } else {
        ++more;
      }
    }
  }
  if (more > 0) find(call, std::to_string(more) + " more non-finite outputs");
}

// The range messages the size checks owe for the sizes in intPars, in check
// order and laid out exactly; then, where allowed, fixed messages only.
void Case::expectMessages(const std::string& call, int firstError, bool fixedAllowed) {
  std::vector<std::string> expected;
  for (const SizeCheck& c : m_.sizeChecks) {
    const int64_t v = intPars_[static_cast<size_t>(c.position)];
    if (v < c.minimum || v > c.maximum) {
      expected.push_back(expectedRangeMessage(c.firstLiteral, v, c.secondLiteral));
    }
  }
  size_t next = 0;
  for (int e = firstError; e < standinErrorCount(); ++e) {
    const std::string text(standinErrorText(e), static_cast<size_t>(standinErrorLength(e)));
    if (next < expected.size()) {
      if (text != expected[next]) {
        find(call, "message \"" + text.substr(0, 80) + "\" where \"" +
                       expected[next].substr(0, 80) + "\" was due");
      }
      ++next;
      continue;
    }
    bool fixed = false;
    for (const char* f : kFixedMessages) fixed = fixed || text == f;
    if (!fixed || !fixedAllowed) find(call, "unexpected message \"" + text.substr(0, 100) + "\"");
  }
  sweepStats(m_.index).rangeMessages += static_cast<int64_t>(next);
  if (next < expected.size()) {
    find(call, std::to_string(expected.size() - next) + " range message(s) missing");
  }
}

void Case::prepare(int64_t mode, bool sized) {
  const std::string call = "MOD_PREP " + std::to_string(mode);
  int64_t index = m_.index;
  const int firstError = standinErrorCount();
  if (mode == 0 || mode == 3) {
    const size_t words = static_cast<size_t>(3 * m_.attributeCount());
    Guarded<int64_t> kinds(words);
    Guarded<double> values(words);
    for (size_t i = 0; i < words; ++i) kinds[i] = static_cast<int64_t>(src_.bits());
    lib_.prep(&index, &mode, unused_.data(), unused_.data(), unused_.data(), kinds.data(),
              unused_.data(), values.data());
    unusedIntact(call);
    if (!kinds.guardsIntact() || !values.guardsIntact()) find(call, "a guard word changed");
    for (size_t e = 0; e < m_.attributes.size(); ++e) {
      const Attribute& a = m_.attributes[e];
      if (kinds[3 * e] != 1 || kinds[3 * e + 1] != a.lowerKind || kinds[3 * e + 2] != a.upperKind ||
          std::memcmp(&values[3 * e], &a.start, 8) != 0 || values[3 * e + 1] != a.lower ||
          values[3 * e + 2] != a.upper) {
        find(call, "attribute entry " + std::to_string(e) + " differs from the first mode-0 table");
        break;
      }
    }
    if (standinErrorCount() != firstError) find(call, "reported a message");
    return;
  }
  // Without sized arrays only CORE's scalars are there: a mode that writes no
  // real parameter must not reach beyond them.
  Guarded<double> coreOnly(static_cast<size_t>(m_.nRealPars[0]));
  Guarded<double>& reals = sized ? realPars_ : coreOnly;
  if (!sized) coreOnly.fill(1.0);
  const std::vector<unsigned char> intBefore = intPars_.bytes(), realBefore = reals.bytes();
  try {
    lib_.prep(&index, &mode, unused_.data(), unused_.data(), unused_.data(), intPars_.data(),
              unused_.data(), reals.data());
  } catch (const StandinThrow0&) {
    find(call, "left through throw0");
  }
  unusedIntact(call);
  if (!intPars_.guardsIntact() || !reals.guardsIntact()) find(call, "a guard word changed");
  expectMessages(call, firstError, mode == 2);
  if (mode != 1 && intPars_.bytes() != intBefore) find(call, "changed intPars");
  if (mode != 2 && reals.bytes() != realBefore) find(call, "changed realPars");
  if (mode == 2) {
    for (size_t i = 0; i < realLayout_.size(); ++i) {
      if (!realLayout_[i].derived && std::memcmp(&realPars_[i], &realBefore[8 * i], 8) != 0) {
        find(call, "changed the given parameter " + realLayout_[i].name);
        break;
      }
    }
    // A model that reports its derived values as bad (a fixed message) has
    // told the host; non-finite values are then no finding.
    bool reported = false;
    for (int e = firstError; e < standinErrorCount(); ++e) {
      reported = reported || standinErrorLength(e) != 400;
    }
    if (!reported) expectFinite(call, realPars_, realLayout_, true);
  }
}

void Case::evaluate() {
  const std::string call = "MOD_RES";
  fill(ownVars_, ownLayout_);
  fill(inputs_, inputLayout_);
  fill(locals_, localLayout_);
  fill(stateDerivs_, rateLayout_);
  residuals_.resize(residualLayout_.size());
  residuals_.fill(unwritten());
  time_ = drawTime(inBounds_, src_);
  flag2_ = static_cast<int64_t>(src_.below(4)) - 1;
  flag3_ = static_cast<int64_t>(src_.below(4)) - 1;
  standinSetTime(time_);
  standinSetStartFlags(flag2_, flag3_);
  standinSetEventResult(inBounds_ ? 1.0 - 2.0 * src_.unit()
                                  : drawAny(Attribute{0.0, 9.0, 9.0, 0, 0}, src_));
  std::ostringstream d;
  d << "time " << show(time_) << ", start flags " << flag2_ << " " << flag3_ << "\n";
  auto list = [&](const char* what, const Guarded<double>& a, const std::vector<Element>& l) {
    d << what << ":";
    for (size_t i = 0; i < l.size() && i < 400; ++i) d << " " << l[i].name << "=" << show(a[i]);
    d << "\n";
  };
  list("realPars", realPars_, realLayout_);
  list("ownVars", ownVars_, ownLayout_);
  list("inputs", inputs_, inputLayout_);
  list("locals", locals_, localLayout_);
  list("stateDerivs", stateDerivs_, rateLayout_);
  drawn_ += d.str();

  const std::vector<unsigned char> reals = realPars_.bytes(), ints = intPars_.bytes(),
                                   own = ownVars_.bytes(), in = inputs_.bytes(),
                                   rates = stateDerivs_.bytes();
  int64_t index = m_.index;
  const int firstError = standinErrorCount();
  ++sweepStats(m_.index).evaluations;
  if (inBounds_) ++sweepStats(m_.index).withinBounds;
  try {
    lib_.res(&index, unused_.data(), unused_.data(), unused_.data(), unused_.data(), unused_.data(),
             unused_.data(), residuals_.data(), realPars_.data(), intPars_.data(), ownVars_.data(),
             inputs_.data(), locals_.data(), stateDerivs_.data());
  } catch (const StandinThrow0&) {
    find(call, "left through throw0");
  }
  unusedIntact(call);
  if (!residuals_.guardsIntact() || !realPars_.guardsIntact() || !intPars_.guardsIntact() ||
      !ownVars_.guardsIntact() || !inputs_.guardsIntact() || !locals_.guardsIntact() ||
      !stateDerivs_.guardsIntact()) {
    find(call, "a guard word changed");
  }
  if (realPars_.bytes() != reals || intPars_.bytes() != ints) find(call, "changed its parameters");
  if (inputs_.bytes() != in || stateDerivs_.bytes() != rates) find(call, "changed its inputs");
  for (int e = firstError; e < standinErrorCount(); ++e) {
    const std::string text(standinErrorText(e), static_cast<size_t>(standinErrorLength(e)));
    if (text != "Integration time must be non-negative") {
      find(call, "unexpected message \"" + text.substr(0, 100) + "\"");
    } else if (time_ >= 0.0 && std::isfinite(time_)) {
      find(call, "refused the time " + show(time_));
    }
  }
  if (m_.residualForm) {
    if (ownVars_.bytes() != own) find(call, "changed its own variables");
    for (size_t i = 0; i < residuals_.size(); ++i) {
      if (isUnwritten(residuals_[i]) && sizesValid()) {
        find(call, residualLayout_[i].name + " left unwritten");
        break;
      }
    }
    expectFinite(call, residuals_, residualLayout_, false);
  } else {
    for (size_t i = 0; i < residuals_.size(); ++i) {
      if (!isUnwritten(residuals_[i])) {
        find(call, "an assignment-form model wrote a residual");
        break;
      }
    }
    expectFinite(call, ownVars_, ownLayout_, false);
  }
  expectFinite(call, locals_, localLayout_, false);
}

// One MOD_JAC call; false when it left through throw0.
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
    if (!callJacobian(mode, count0, rowCol, values, count, "")) return;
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

std::string Case::describe() const {
  std::ostringstream d;
  d << "  case of " << m_.typeName << (drewWithin_ ? " (within bounds)" : " (anything)")
    << ", sizes:";
  for (int64_t b = 1; b < m_.nBlocks; ++b) {
    d << " " << m_.blockNames[static_cast<size_t>(b)] << "=" << sizes_[static_cast<size_t>(b)];
  }
  d << "\n" << drawn_;
  return d.str();
}

void Case::run(bool verbose) {
  const size_t firstFinding = findings_.size();
  standinReset();
  // The site pressure the moist-air procedures read from the host's store.
  standinGlobPut(101325, 101325.0);
  unused_.resize(4);
  unused_.fill(kSentinelWord);
  inBounds_ = drewWithin_ = src_.percent(50);
  chooseSizes();
  ++sweepStats(m_.index).cases;
  if (!allocatable_) ++sweepStats(m_.index).unallocatable;
  prepare(0, false);
  prepare(3, false);
  // Mode 7, and one more mode outside 0 to 3: the checks and nothing else.
  const int64_t otherModes[] = {4, -1, INT64_MIN, INT64_MAX, 99};
  const int64_t other = otherModes[src_.below(5)];
  if (!allocatable_) {
    prepare(7, false);
    prepare(other, false);
    // The window's Jacobian must refuse such a band count before it touches
    // an array.
    if (m_.typeName == "VDIWIND6") {
      Guarded<int64_t> noRowCol(0);
      Guarded<double> noValues(0);
      realPars_.resize(static_cast<size_t>(m_.nRealPars[0]));
      realPars_.fill(1.0);
      int64_t count = kSentinelWord;
      if (callJacobian(0, 0, noRowCol, noValues, count, " (unallocatable nSpec)")) {
        find("MOD_JAC 0", "counted for an nSpec beyond its scratch");
      }
    }
  } else {
    describeArrays();
    fill(realPars_, realLayout_);
    prepare(7, true);
    prepare(other, true);
    prepare(2, true);
    // Evaluation and Jacobian are held to finite outputs only when the derived
    // parameters, too, came out finite and within their bounds.
    for (size_t i = 0; i < realLayout_.size() && inBounds_; ++i) {
      const Attribute& a = m_.attributes[static_cast<size_t>(realLayout_[i].attribute)];
      if (!withinBounds(a, realPars_[i])) inBounds_ = false;
    }
    if (!inBounds_) standinGlobPut(101325, 101325.0);
    evaluate();
    jacobian();
  }
  if (verbose || findings_.size() != firstFinding) findings_.push_back(describe());
}

}  // namespace

SweepStats& sweepStats(int64_t modelIndex) {
  static SweepStats stats[13];
  return stats[modelIndex >= 1 && modelIndex <= 12 ? modelIndex : 0];
}

void runCase(const Entries& library, const ModelShape& model, Source& source,
             const SweepOptions& options, std::vector<std::string>& findings, bool verbose) {
  Case c(library, model, source, options, findings);
  c.run(verbose);
}

}  // namespace vdi_sweep
