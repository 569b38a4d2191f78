#include "tests/reproducibility/model_sweep.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host_standin/standin_control.h"
#include "tests/library/library_definition.h"
#include "tests/library/library_host.h"

namespace vdi_repro {

void Digest::bytes(const void* data, size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    state_ ^= p[i];
    state_ *= 1099511628211ull;
  }
}

std::string Digest::hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
  return text;
}

namespace {

using vdi_host::library;

// The given sizes of the three size cases; a case whose checks refuse it is
// recorded and skipped.
constexpr int64_t kSizeCases[] = {1, 2, 3};
// Parameter sets per size case: the start values, then two sets within 2 % of
// them, each evaluated over the steps below; then more sets within 20 % that
// only preparation mode 2 sees, for the derived parameters' sake.
constexpr int kParameterSets = 3;
constexpr int kDerivationSets = 300;
// Evaluations per parameter set, about 2.2 hours apart from the first start
// flag on: 22 days, so a course of days (start-up, ramp, design days) is
// crossed as well as the hours of the day.
constexpr int kSteps = 240;
constexpr double kFirstTime = 3.6e9;
constexpr double kTimeStep = 7919.0;
// Largest block size and Jacobian length the sweep accepts from a model.
constexpr int64_t kMaxSize = 1000;
constexpr int64_t kMaxJacobian = 100000;
// What the host's arrays hold where a call writes nothing.
constexpr double kSentinel = -7.25e77;
constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;

// A deterministic number in [-1, 1) from two counters.  Only exactly rounded
// operations: the harness itself must give the same inputs in every process,
// whatever the C library picks for its elementary functions.
double wave(int64_t a, int64_t b) {
  const double x = static_cast<double>(a) * 0.6180339887498949 +
                   static_cast<double>(b) * 0.4142135623730951;
  return 2.0 * (x - std::floor(x)) - 1.0;
}

// A value near `start` held within the entry's bounds.
double nearStart(double start, double spread, const vdi_host::Attributes& a, int64_t entry) {
  double v = start + spread;
  const size_t i = static_cast<size_t>(3 * entry);
  const int64_t lowerKind = a.kinds[i + 1], upperKind = a.kinds[i + 2];
  const double lower = a.values[i + 1], upper = a.values[i + 2];
  if (lowerKind == 2 && v < lower) v = lower;
  if (lowerKind == 3 && v <= lower) v = start > lower ? start : lower + std::fabs(spread);
  if (upperKind == 2 && v > upper) v = upper;
  return v;
}

// Where each block's quantities lie in the host arrays.
struct Layout {
  int64_t nBlocks = 0;
  int64_t size[vdi_host::kMaxBlocks] = {};
  // Offsets of each block's part of the host arrays.
  int64_t own[vdi_host::kMaxBlocks] = {}, input[vdi_host::kMaxBlocks] = {},
          discrete[vdi_host::kMaxBlocks] = {}, local[vdi_host::kMaxBlocks] = {},
          state[vdi_host::kMaxBlocks] = {}, real[vdi_host::kMaxBlocks] = {};
  int64_t nOwn = 0, nInput = 0, nDiscrete = 0, nLocal = 0, nState = 0, nReal = 0;
};

Layout layoutOf(const vdi_host::Definition& d, const int64_t* size) {
  Layout l;
  l.nBlocks = d.nBlocks;
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    l.size[b] = size[b];
    l.own[b] = l.nOwn;
    l.input[b] = l.nInput;
    l.discrete[b] = l.nDiscrete;
    l.local[b] = l.nLocal;
    l.state[b] = l.nState;
    l.real[b] = l.nReal;
    l.nOwn += d.nOwnVars[b] * size[b];
    l.nInput += d.nInputs[b] * size[b];
    l.nDiscrete += d.nDiscreteVars[b] * size[b];
    l.nLocal += d.nLocalVars[b] * size[b];
    l.nState += d.nStateVars[b] * size[b];
    l.nReal += d.nRealPars[b] * size[b];
  }
  return l;
}

// The size of each block: 1 for CORE; a block named by two factors joined
// with "_" has arrays of their product; every other block its size parameter
// as it stands after preparation mode 1.  False when a size is out of reach.
bool blockSizes(const vdi_host::Definition& d, const std::vector<int64_t>& intPars,
                int64_t* size) {
  size[0] = 1;
  for (int64_t b = 1; b < d.nBlocks; ++b) size[b] = intPars[static_cast<size_t>(b - 1)];
  for (int64_t b = 1; b < d.nBlocks; ++b) {
    const std::string name = d.blockName(b);
    const size_t join = name.find('_');
    if (join == std::string::npos) continue;
    int64_t product = 1;
    int found = 0;
    for (int64_t f = 1; f < d.nBlocks; ++f) {
      const std::string factor = d.blockName(f);
      if (factor == name.substr(0, join) || factor == name.substr(join + 1)) {
        product *= size[f];
        ++found;
      }
    }
    if (found == 2) size[b] = product;
  }
  for (int64_t b = 0; b < d.nBlocks; ++b) {
    if (size[b] < 0 || size[b] > kMaxSize) return false;
  }
  return true;
}

// A vector of n values, never empty, so that every array has an address.
template <typename T>
std::vector<T> hostArray(int64_t n, T fill) {
  return std::vector<T>(static_cast<size_t>(n > 0 ? n : 1), fill);
}

// One model instance on the stand-in host, with the digest of its calls.
class Instance {
 public:
  Instance(int64_t index, const vdi_host::Definition& d, const vdi_host::Attributes& a,
           ModelSweep& sweep, Digest& digest)
      : index_(index), d_(d), a_(a), sweep_(sweep), digest_(digest) {}

  // Preparation mode 1 with every given size set to `given`; false when a
  // check refuses the sizes or the derived ones are out of reach.
  bool deriveSizes(int64_t given) {
    intPars_ = hostArray<int64_t>(d_.nBlocks - 1, 0);
    const int64_t nGivenSizes = d_.nBlocks - 1 - d_.nDerivedBlocks;
    for (int64_t s = 0; s < nGivenSizes; ++s) intPars_[static_cast<size_t>(s)] = given;
    const int messagesBefore = standinErrorCount();
    prepare(1);
    digest_.words(intPars_);
    int64_t size[vdi_host::kMaxBlocks];
    if (standinErrorCount() != messagesBefore || !blockSizes(d_, intPars_, size)) return false;
    l_ = layoutOf(d_, size);
    return true;
  }

  // The real parameters (the given ones moved within `spread` of their start
  // values by `set` > 0), the variables at their start values, then
  // preparation mode 2.
  void prepareParameters(int set, double spread) {
    realPars_ = hostArray<double>(l_.nReal, kSentinel);
    ownVars_ = hostArray<double>(l_.nOwn, kSentinel);
    inputs_ = hostArray<double>(l_.nInput, kSentinel);
    localVars_ = hostArray<double>(l_.nDiscrete + l_.nLocal, kSentinel);
    stateDerivs_ = hostArray<double>(l_.nState, 0.0);
    residuals_ = hostArray<double>(l_.nOwn, kSentinel);
    int64_t entry = 0;
    for (int64_t b = 0; b < d_.nBlocks; ++b) {
      entry = fillBlockVariables(b, entry);
    }
    for (int64_t b = 0; b < d_.nBlocks; ++b) {
      for (int64_t p = 0; p < d_.nRealPars[b]; ++p, ++entry) {
        const double start = a_.values[static_cast<size_t>(3 * entry)];
        for (int64_t e = 0; e < l_.size[b]; ++e) {
          double v = start;
          if (set > 0 && p < d_.nGivenPars[b]) {
            v = nearStart(start, spread * std::fabs(start) * wave(set * 7919, entry * 31 + e),
                          a_, entry);
          }
          realPars_[static_cast<size_t>(l_.real[b] + p * l_.size[b] + e)] = v;
        }
      }
    }
    prepare(2);
    ++sweep_.derivations;
    digest_.reals(realPars_);
    digest_.words(intPars_);
  }

  // One step of the fixed set: the time, the start flag at the first step,
  // own variables, inputs and state derivatives near their start values;
  // MOD_RES, then MOD_JAC in modes 0, 1 and 2.
  void step(int k) {
    standinSetTime(kFirstTime + k * kTimeStep);
    standinSetStartFlags(k == 0 ? 1 : 0, 0);
    moveVariables(k);
    residuals_.assign(residuals_.size(), kSentinel);
    call([&] {
      int64_t unused = 0;
      library().res(&index_, &unused, &unused, &unused, &unused, &unused, &unused,
                    residuals_.data(), realPars_.data(), intPars_.data(), ownVars_.data(),
                    inputs_.data(), localVars_.data(), stateDerivs_.data());
    });
    ++sweep_.evaluations;
    digest_.reals(residuals_);
    digest_.reals(ownVars_);
    digest_.reals(localVars_);
    jacobian();
  }

 private:
  // Start values of block b's own variables, inputs, discrete variables and
  // locals, whose entries begin at `entry`; returns the next entry.
  int64_t fillBlockVariables(int64_t b, int64_t entry) {
    struct Kind {
      int64_t count;
      std::vector<double>* array;
      int64_t offset;
    };
    const Kind kinds[] = {{d_.nOwnVars[b], &ownVars_, l_.own[b]},
                          {d_.nInputs[b], &inputs_, l_.input[b]},
                          {d_.nDiscreteVars[b], &localVars_, l_.discrete[b]},
                          {d_.nLocalVars[b], &localVars_, l_.nDiscrete + l_.local[b]}};
    for (const Kind& kind : kinds) {
      for (int64_t i = 0; i < kind.count; ++i, ++entry) {
        for (int64_t e = 0; e < l_.size[b]; ++e) {
          (*kind.array)[static_cast<size_t>(kind.offset + i * l_.size[b] + e)] =
              a_.values[static_cast<size_t>(3 * entry)];
        }
      }
    }
    return entry;
  }

  // Own variables and inputs within 5 % (0.1 where the start is 0) of their
  // start values, and the state derivatives near 0.
  void moveVariables(int k) {
    int64_t entry = 0;
    for (int64_t b = 0; b < d_.nBlocks; ++b) {
      const int64_t n[2] = {d_.nOwnVars[b], d_.nInputs[b]};
      std::vector<double>* arrays[2] = {&ownVars_, &inputs_};
      const int64_t offsets[2] = {l_.own[b], l_.input[b]};
      for (int kind = 0; kind < 2; ++kind) {
        for (int64_t i = 0; i < n[kind]; ++i, ++entry) {
          const double start = a_.values[static_cast<size_t>(3 * entry)];
          const double spread = start != 0.0 ? 0.05 * std::fabs(start) : 0.1;
          for (int64_t e = 0; e < l_.size[b]; ++e) {
            (*arrays[kind])[static_cast<size_t>(offsets[kind] + i * l_.size[b] + e)] =
                nearStart(start, spread * wave(k + 1, entry * 31 + e), a_, entry);
          }
        }
      }
      entry += d_.nDiscreteVars[b] + d_.nLocalVars[b];
    }
    for (size_t s = 0; s < stateDerivs_.size(); ++s) {
      stateDerivs_[s] = 0.01 * wave(k + 1, static_cast<int64_t>(s) + 977);
    }
  }

  void jacobian() {
    int64_t count = 0;
    jacobianCall(0, 0, &count);
    digest_.word(count);
    if (count < 0 || count > kMaxJacobian) return;
    for (int64_t mode : {int64_t{1}, int64_t{2}}) {
      int64_t written = kSentinelWord;
      jacobianCall(mode, count, &written);
      digest_.word(written);
      digest_.words(rowCol_);
      digest_.reals(values_);
      if (mode == 2 && written > 0 && written <= count) {
        sweep_.jacobianValues += static_cast<int>(written);
      }
    }
    digest_.reals(localVars_);
  }

  void jacobianCall(int64_t mode, int64_t capacity, int64_t* count) {
    rowCol_ = hostArray<int64_t>(2 * capacity, kSentinelWord);
    values_ = hostArray<double>(2 * capacity, kSentinel);
    call([&] {
      int64_t unused = 0;
      const int64_t ownVarCount = l_.nOwn;
      library().jac(&index_, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                    values_.data(), &unused, realPars_.data(), intPars_.data(), &unused,
                    inputs_.data(), &unused, localVars_.data(), &mode, &capacity, count,
                    rowCol_.data());
    });
  }

  void prepare(int64_t mode) {
    call([&] {
      int64_t unused = 0;
      library().prep(&index_, &mode, &unused, &unused, &unused, intPars_.data(), &unused,
                     realPars_.data());
    });
  }

  // One entry call; whatever it asked of the host and reported goes into the
  // digest, and a throw0 is recorded.
  template <typename Call>
  void call(Call entry) {
    try {
      entry();
    } catch (const StandinThrow0&) {
      ++sweep_.throws;
      digest_.text("throw0");
    }
    for (; calls_ < standinCallCount(); ++calls_) digest_.text(standinCall(calls_));
    for (; messages_ < standinErrorCount(); ++messages_) {
      digest_.bytes(standinErrorText(messages_),
                    static_cast<size_t>(standinErrorLength(messages_)));
      ++sweep_.messages;
    }
  }

  int64_t index_;
  const vdi_host::Definition& d_;
  const vdi_host::Attributes& a_;
  ModelSweep& sweep_;
  Digest& digest_;
  Layout l_;
  std::vector<int64_t> intPars_, rowCol_;
  std::vector<double> realPars_, ownVars_, inputs_, localVars_, stateDerivs_, residuals_,
      values_;
  int calls_ = 0, messages_ = 0;
};

ModelSweep sweepModel(int64_t index, const vdi_host::Definition& d) {
  ModelSweep sweep;
  sweep.index = index;
  sweep.typeName = d.typeName;
  Digest digest;
  const vdi_host::Attributes a = vdi_host::readAttributes(index, 0);
  digest.words(a.kinds);
  digest.reals(a.values);
  for (const int64_t given : kSizeCases) {
    for (int set = 0; set < kParameterSets + kDerivationSets; ++set) {
      standinReset();
      Instance m(index, d, a, sweep, digest);
      if (!m.deriveSizes(given)) {
        ++sweep.refusedSizes;
        break;
      }
      if (set < kParameterSets) {
        m.prepareParameters(set, 0.02);
        for (int k = 0; k < kSteps; ++k) m.step(k);
      } else {
        m.prepareParameters(set, 0.2);
      }
    }
  }
  sweep.digest = digest.hex();
  return sweep;
}

}  // namespace

std::vector<ModelSweep> sweepAllModels() {
  std::vector<ModelSweep> sweeps;
  for (int64_t index = 1; index <= 12; ++index) {
    vdi_host::Definition d;
    if (!d.read(index)) continue;
    sweeps.push_back(sweepModel(index, d));
  }
  return sweeps;
}

std::string reportLine(const ModelSweep& s) {
  char line[256];
  std::snprintf(line, sizeof line,
                "%lld %s %s derivations=%d evaluations=%d jacobian-values=%d refused-sizes=%d "
                "messages=%d throws=%d",
                static_cast<long long>(s.index), s.typeName.c_str(), s.digest.c_str(),
                s.derivations, s.evaluations, s.jacobianValues, s.refusedSizes, s.messages,
                s.throws);
  return line;
}

}  // namespace vdi_repro
