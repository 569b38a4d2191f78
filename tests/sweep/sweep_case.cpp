// One sweep case: sizes, preparation in every mode and evaluation, each call
// checked for guard words, host messages, unwritten or changed arrays and
// non-finite outputs.  The Jacobian steps are in sweep_jacobian.cpp.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/sweep/sweep_case.h"
#include "tests/sweep/sweep_values.h"

namespace vdi_sweep {
namespace sweep_case {

// Unused_ is passed for every argument position that a call must leave alone; each word must still
// hold kSentinelWord. It is refilled even after a finding, so the next call starts again from
// sentinels.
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
      // When several checks name the same position, the last one's limits are used; a size with no
      // check is drawn from 0 .. INT64_MAX.
      if (c.position == s) minimum = c.minimum, maximum = c.maximum;
    }
    intPars_[static_cast<size_t>(s)] = inBounds_ ? drawValidSize(minimum, maximum, src_)
                                                 : drawAnySize(minimum, maximum, src_);
  }
  // The given sizes are saved before mode 1 runs, because mode 1 may write only the derived
  // positions.
  const std::vector<unsigned char> given = intPars_.bytes();
  prepare(1, false);
  // Sizes_ is indexed by block: block 0 has one element, and block b takes size position b-1 as it
  // stands after mode 1, derived sizes included.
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
    // Derived sizes are expected by name: "months" is 12, "Three" is 3, and "nx_ny" with given
    // sizes nx=4 and ny=5 is 20. Any other name, a missing factor or an overflowing product leaves
    // only the check that the size was written.
    if (name == "months") {
      want = 12;
    } else if (name == "Three") {
      want = 3;
    } else if (name.find('_') != std::string::npos) {
      // A name with more than one '_' splits at the first, so the second factor keeps its own
      // underscores.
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
  // A block with more elements than options_.blockCap makes the case unallocatable, and run() then
  // skips every call that needs sized arrays.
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
  // Name offsets count each block's link names, but attribute offsets do not, since links have no
  // attribute entry.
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
        // Parameter names begin with the size names, so with two sizes, block 0's first parameter
        // is parameterNames[2]. Parameter attribute entries follow all the variable entries.
        e.name = m_.parameterNames[static_cast<size_t>(m_.sizeCount() + parAt[bb] + v)];
        e.attribute = variableEntries + parAt[bb] + v;
        e.derived = v >= m_.nGivenPars[b];
      } else {
        e.name = m_.variableNames[static_cast<size_t>(nameAt[bb] + v)];
        e.attribute = attrAt[bb] + v;
        e.derived = false;
      }
      const int64_t n = elements(b);
      // Each variable repeats once per element of its block: a variable T in a block of 3 gives
      // T[1], T[2], T[3] before the next variable. Block 0 names get no index.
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
  // The locals array holds every block's discrete variables before any block's local variables,
  // hence the two separate passes.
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
  // Rates and residuals have no attribute entry (-1), so fill() draws them from the default
  // attribute.
  for (Element& e : rateLayout_) e.name = "d" + e.name + "/dt", e.attribute = -1;
  residualLayout_ = ownLayout_;
  for (Element& e : residualLayout_) e.name = "residual of " + e.name, e.attribute = -1;
}

void Case::fill(Guarded<double>& array, const std::vector<Element>& layout) {
  array.resize(layout.size());
  for (size_t i = 0; i < layout.size(); ++i) {
    const Element& e = layout[i];
    // The default attribute has start 0 and both bound kinds 0.
    Attribute a = e.attribute >= 0 ? m_.attributes[static_cast<size_t>(e.attribute)]
                                   : Attribute{0.0, 9.0, 9.0, 0, 0};
    array[i] = inBounds_ ? drawWithin(a, src_) : drawAny(a, src_);
  }
}

bool Case::excepted(const std::string& call, const std::string& output) const {
  // An exception matches on the full output name, on its base before '[' (so "T" covers "T[3]"),
  // or on "*", and then only if its optional predicate accepts this case.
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
  // Outside bounds any output is allowed, and a value still holding the unwritten marker is left
  // to other checks.
  if (!inBounds_) return;
  int shown = 0, more = 0;
  for (size_t i = 0; i < layout.size(); ++i) {
    if (onlyDerived && !layout[i].derived) continue;
    if (!std::isfinite(array[i]) && !isUnwritten(array[i]) && !excepted(call, layout[i].name)) {
      // Only the first three bad outputs are named; with five, three findings are followed by "2
      // more non-finite outputs".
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
    // Messages are matched in order, and a mismatch still uses up its expected slot, so one wrong
    // text does not shift every later comparison.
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
    // After the range messages, only the texts in kFixedMessages are accepted, and only where
    // fixedAllowed is set (mode 2).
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
    // Modes 0 and 3 write three kinds and three values per attribute: start, lower bound, upper
    // bound.
    const size_t words = static_cast<size_t>(3 * m_.attributeCount());
    Guarded<int64_t> kinds(words);
    Guarded<double> values(words);
    // Random kinds make it unlikely that an entry the model leaves unwritten matches by chance.
    for (size_t i = 0; i < words; ++i) kinds[i] = static_cast<int64_t>(src_.bits());
    lib_.prep(&index, &mode, unused_.data(), unused_.data(), unused_.data(), kinds.data(),
              unused_.data(), values.data());
    unusedIntact(call);
    if (!kinds.guardsIntact() || !values.guardsIntact()) find(call, "a guard word changed");
    for (size_t e = 0; e < m_.attributes.size(); ++e) {
      const Attribute& a = m_.attributes[e];
      // The start is compared bitwise, so a NaN or -0.0 start must come back with the very same
      // bits. Only the first differing entry is reported.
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
  // Only CORE's real parameters exist here, filled with 1.0; the guards catch any write or read
  // beyond them.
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
  // Only mode 1 may change intPars and only mode 2 realPars; both are compared bitwise with the
  // snapshots taken before the call.
  if (mode != 1 && intPars_.bytes() != intBefore) find(call, "changed intPars");
  if (mode != 2 && reals.bytes() != realBefore) find(call, "changed realPars");
  if (mode == 2) {
    for (size_t i = 0; i < realLayout_.size(); ++i) {
      // Mode 2 may write only the derived parameters; the given ones must keep their bits.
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
  // Both start flags are drawn from -1 .. 2.
  flag2_ = static_cast<int64_t>(src_.below(4)) - 1;
  flag3_ = static_cast<int64_t>(src_.below(4)) - 1;
  standinSetTime(time_);
  standinSetStartFlags(flag2_, flag3_);
  // Within bounds the event result lies in (-1, 1].
  standinSetEventResult(inBounds_ ? 1.0 - 2.0 * src_.unit()
                                  : drawAny(Attribute{0.0, 9.0, 9.0, 0, 0}, src_));
  std::ostringstream d;
  d << "time " << show(time_) << ", start flags " << flag2_ << " " << flag3_ << "\n";
  auto list = [&](const char* what, const Guarded<double>& a, const std::vector<Element>& l) {
    d << what << ":";
    // At most 400 elements per array are recorded for describe().
    for (size_t i = 0; i < l.size() && i < 400; ++i) d << " " << l[i].name << "=" << show(a[i]);
    d << "\n";
  };
  list("realPars", realPars_, realLayout_);
  list("ownVars", ownVars_, ownLayout_);
  list("inputs", inputs_, inputLayout_);
  list("locals", locals_, localLayout_);
  list("stateDerivs", stateDerivs_, rateLayout_);
  drawn_ += d.str();

  // These snapshots are taken before either evaluation and serve both the repeat check and the
  // unchanged-argument checks.
  const std::vector<unsigned char> reals = realPars_.bytes(), ints = intPars_.bytes(),
                                   own = ownVars_.bytes(), in = inputs_.bytes(),
                                   rates = stateDerivs_.bytes(), loc = locals_.bytes(),
                                   res = residuals_.bytes();
  int64_t index = m_.index;
  const int firstError = standinErrorCount();
  ++sweepStats(m_.index).evaluations;
  if (inBounds_) ++sweepStats(m_.index).withinBounds;
  auto evaluateOnce = [&] {
    try {
      lib_.res(&index, unused_.data(), unused_.data(), unused_.data(), unused_.data(),
               unused_.data(), unused_.data(), residuals_.data(), realPars_.data(),
               intPars_.data(), ownVars_.data(), inputs_.data(), locals_.data(),
               stateDerivs_.data());
    } catch (const StandinThrow0&) {
      find(call, "left through throw0");
    }
  };
  // Counting time reads before the call shows whether this evaluation read the time at all.
  const int timeReads = standinCallsOf("DLL_INFOFLOAT");
  evaluateOnce();
  // A model that reads the simulation time refuses a negative one.
  bool refused = false;
  for (int e = firstError; e < standinErrorCount(); ++e) {
    refused = refused || std::strcmp(standinErrorText(e), "Integration time must be non-negative") == 0;
  }
  // A negative time counts as taken only when the model read the time and did not report the
  // refusal message.
  if (standinCallsOf("DLL_INFOFLOAT") > timeReads && time_ < 0.0 && !refused) {
    find(call, "took the negative time " + show(time_));
  }
  // The same call again on the same arrays gives the same bits: nothing that
  // one evaluation leaves outside the host's arrays changes the next.
  {
    const std::vector<unsigned char> own1 = ownVars_.bytes(), loc1 = locals_.bytes(),
                                     res1 = residuals_.bytes();
    // Own variables, locals and residuals are put back to their values before the first call.
    // Parameters and inputs are not restored, since they must not change anyway, which is checked
    // below.
    ownVars_.assign(own);
    locals_.assign(loc);
    residuals_.assign(res);
    evaluateOnce();
    if (ownVars_.bytes() != own1 || locals_.bytes() != loc1 || residuals_.bytes() != res1) {
      find(call, "a second evaluation of the same arrays gave other values");
    }
  }
  // These checks cover both evaluations together.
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
    // The negative-time message is the only one accepted, and only for a time that is negative or
    // not finite.
    if (text != "Integration time must be non-negative") {
      find(call, "unexpected message \"" + text.substr(0, 100) + "\"");
    } else if (time_ >= 0.0 && std::isfinite(time_)) {
      find(call, "refused the time " + show(time_));
    }
  }
  // In residual form the own variables are inputs and the residuals are the outputs; a residual
  // left unwritten is a finding only when sizesValid() holds.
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
    // In assignment form the residuals must keep the unwritten marker, and the own variables are
    // the outputs.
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
  // Half of the cases draw every value within bounds; drewWithin_ keeps the draw for describe()
  // even after inBounds_ is cleared later.
  inBounds_ = drewWithin_ = src_.percent(50);
  chooseSizes();
  ++sweepStats(m_.index).cases;
  if (!allocatable_) ++sweepStats(m_.index).unallocatable;
  // Modes 0 and 3 both need only the attribute arrays and are compared with the model's attribute
  // table.
  prepare(0, false);
  prepare(3, false);
  // Mode 7, and one more mode outside 0 to 3: the checks and nothing else.
  const int64_t otherModes[] = {4, -1, INT64_MIN, INT64_MAX, 99};
  // The other mode is one of five values outside 0 to 3, extremes of int64 included.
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
      // With empty row, column and value arrays, a true result from callJacobian is reported as a
      // count made for an nSpec beyond the scratch.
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
  // The case description is added when a finding arose in this case, or whenever verbose is set.
  if (verbose || findings_.size() != firstFinding) findings_.push_back(describe());
}

}  // namespace sweep_case

SweepStats& sweepStats(int64_t modelIndex) {
  // One slot for each model index 1 .. 12; any other index shares slot 0. The counts persist
  // across cases for the whole process.
  static SweepStats stats[13];
  return stats[modelIndex >= 1 && modelIndex <= 12 ? modelIndex : 0];
}

void runCase(const Entries& library, const ModelShape& model, Source& source,
             const SweepOptions& options, std::vector<std::string>& findings, bool verbose) {
  sweep_case::Case c(library, model, source, options, findings);
  c.run(verbose);
}

}  // namespace vdi_sweep
